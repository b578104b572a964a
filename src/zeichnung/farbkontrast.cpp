#include "zeichnung/farbkontrast.h"

#include <cmath>

namespace horalo {

namespace {

double kanal(float wert)
{
    return wert <= 0.04045f ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}

double leuchtdichte(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * kanal(rgb.redF()) + 0.7152 * kanal(rgb.greenF()) + 0.0722 * kanal(rgb.blueF());
}

}  // namespace

double kontrast(const QColor& a, const QColor& b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lesbar(const QColor& farbe, const QColor& grund, double mindestens)
{
    if (kontrast(farbe, grund) >= mindestens)
        return farbe;
    float h = 0, s = 0, l = 0, a = 0;
    farbe.toHsl().getHslF(&h, &s, &l, &a);
    // One step is one level of an 8-bit channel; the first lightness that
    // reaches the contrast on each side, the nearer one wins.
    constexpr int stufen = 255;
    const int eigene = int(std::lround(l * stufen));
    QColor beste;
    int besterAbstand = stufen + 1;
    for (const int richtung : {+1, -1})
        for (int stufe = eigene + richtung; stufe >= 0 && stufe <= stufen; stufe += richtung) {
            const QColor c = QColor::fromHslF(h, s, float(stufe) / stufen, a);
            if (kontrast(c, grund) >= mindestens) {
                if (std::abs(stufe - eigene) < besterAbstand) {
                    besterAbstand = std::abs(stufe - eigene);
                    beste = c;
                }
                break;
            }
        }
    if (beste.isValid())
        return beste.toRgb();
    // No lightness reaches it (only for a contrast above what white or black
    // has): the end that comes closest.
    const QColor weiss(Qt::white), schwarz(Qt::black);
    return kontrast(weiss, grund) >= kontrast(schwarz, grund) ? weiss : schwarz;
}

}  // namespace horalo
