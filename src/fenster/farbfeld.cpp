/*
 * Fills a widget with a colour value and schedules a repaint when a new value differs.
 */
#include "fenster/farbfeld.h"

#include "dokument/kodierung.h"

#include <QPainter>

namespace horalo {

Farbfeld::Farbfeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Farbfeld::setFarbe(std::int32_t farbe)
{
    if (farbe == farbe_)
        return;
    farbe_ = farbe;
    update();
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
