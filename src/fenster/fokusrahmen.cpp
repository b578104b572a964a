#include "fenster/fokusrahmen.h"

#include <QPainter>
#include <QStyleOption>

namespace horalo {

void Fokusrahmen::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    // Two pixels wide, three inside the edge, clear of the bevel and the text.
    const QRect rahmen = option->rect.adjusted(3, 3, -4, -4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(rahmen);
    painter->drawRect(rahmen.adjusted(1, 1, -1, -1));
    QPen striche(Qt::black, 1, Qt::CustomDashLine);
    striche.setDashPattern({2, 2});
    painter->setPen(striche);
    painter->drawRect(rahmen);
    painter->drawRect(rahmen.adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace horalo
