/*
 * Converts between packed colour values and QColor, and paints the swatch that shows such a value;
 * setFarbe stores it and schedules the repaint.
 */
#include "ui/farbfeld.h"

#include <QPainter>

namespace horalo {

QColor farbe_zu_qcolor(std::int32_t farbe)
{
    const auto bits = static_cast<std::uint32_t>(farbe);
    // For example, 0x000080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::int32_t qcolor_zu_farbe(const QColor& farbe)
{
    const QColor rgb = farbe.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rgb.red())
                                     | static_cast<std::uint32_t>(rgb.green()) << 8
                                     | static_cast<std::uint32_t>(rgb.blue()) << 16);
}

Farbfeld::Farbfeld(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent must cover the whole widget.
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
    // A one-pixel outline extends one pixel past the rectangle's size: at width 20, drawing with
    // 19 covers columns 0 to 19.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace horalo
