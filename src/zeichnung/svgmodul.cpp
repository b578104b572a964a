// The SVG writer module behind zeichnung/svgmodul.h.

#include "zeichnung/svgmodul.h"

#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

extern "C" __attribute__((visibility("default"))) bool horalo_svg_schreiben_1(
    QIODevice* ziel, QSize pixel, const QString& titel, const QString& beschreibung,
    const std::function<void(QPainter&)>& malen)
{
    static_assert(std::is_same_v<decltype(&horalo_svg_schreiben_1), horalo::svg_schreiber_t>);
    QSvgGenerator svg;
    svg.setOutputDevice(ziel);
    svg.setSize(pixel);
    svg.setViewBox(QRect(QPoint(0, 0), pixel));
    svg.setResolution(96);
    svg.setTitle(titel);
    svg.setDescription(beschreibung);
    QPainter p;
    if (!p.begin(&svg))
        return false;
    malen(p);
    return p.end();
}
