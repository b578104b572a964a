#include "fenster/farbfeld.h"

#include "dokument/kodierung.h"
#include "model/farbname.h"

#include <QPainter>

#include <string>

namespace horalo {

Farbfeld::Farbfeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    benennen();
}

void Farbfeld::setFarbe(std::int32_t farbe)
{
    if (farbe == farbe_)
        return;
    farbe_ = farbe;
    benennen();
    update();
}

void Farbfeld::benennen()
{
    // A screen reader says the colour, not only that there is one.
    const std::string_view wort = farbname(farbe_);
    setAccessibleName(QStringLiteral("Textfarbe: ") + von1252(std::string(wort)));
}

void Farbfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), farbe_zu_qcolor(farbe_));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // The pen adds a pixel right and below: 40 by 20 needs 39 by 19.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace horalo
