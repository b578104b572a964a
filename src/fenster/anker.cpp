#include "fenster/anker.h"

#include <QWidget>

#include <algorithm>

namespace horalo {

namespace {

// One axis: where the control starts and how long it is, for a container of
// length `jetzt` that was designed with length `entwurf`.
std::pair<int, int> achse(int anfang, int laenge, int entwurf, int jetzt, bool vorn, bool hinten)
{
    const int abstandHinten = entwurf - (anfang + laenge);
    if (vorn && hinten)
        return {anfang, std::max(0, jetzt - anfang - abstandHinten)};
    if (hinten)
        return {jetzt - abstandHinten - laenge, laenge};
    if (vorn)
        return {anfang, laenge};
    // Anchored to neither edge: the control keeps its relative place.
    return {anfang + (jetzt - entwurf) / 2, laenge};
}

}  // namespace

Ankerlayout::Ankerlayout(QWidget* behaelter, QSize entwurf) : QLayout(behaelter), entwurf_(entwurf)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

Ankerlayout::~Ankerlayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void Ankerlayout::verankern(QWidget* w, Qt::Edges kanten)
{
    addChildWidget(w);
    anker_.append({new QWidgetItem(w), kanten, w->geometry()});
    invalidate();
}

void Ankerlayout::addItem(QLayoutItem* item)
{
    anker_.append({item, Qt::LeftEdge | Qt::TopEdge, item->geometry()});
    invalidate();
}

int Ankerlayout::count() const
{
    return static_cast<int>(anker_.size());
}

QLayoutItem* Ankerlayout::itemAt(int index) const
{
    return index >= 0 && index < anker_.size() ? anker_[index].item : nullptr;
}

QLayoutItem* Ankerlayout::takeAt(int index)
{
    if (index < 0 || index >= anker_.size())
        return nullptr;
    QLayoutItem* item = anker_.takeAt(index).item;
    invalidate();
    return item;
}

QSize Ankerlayout::sizeHint() const
{
    return entwurf_;
}

QSize Ankerlayout::minimumSize() const
{
    // The window sets its own minimum; controls may shrink to nothing.
    return {0, 0};
}

void Ankerlayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Anker& a : anker_) {
        const auto [x, breite] = achse(a.entwurf.x(), a.entwurf.width(), entwurf_.width(),
                                       rect.width(), a.kanten & Qt::LeftEdge,
                                       a.kanten & Qt::RightEdge);
        const auto [y, hoehe] = achse(a.entwurf.y(), a.entwurf.height(), entwurf_.height(),
                                      rect.height(), a.kanten & Qt::TopEdge,
                                      a.kanten & Qt::BottomEdge);
        // Placed directly: QWidgetItem would clamp to size hints and policies.
        // A control's maximum size still holds: it gives way where the
        // controls around it come close, and grows no further than set.
        if (QWidget* w = a.item->widget())
            w->setGeometry(rect.x() + x, rect.y() + y, std::min(breite, w->maximumWidth()),
                           std::min(hoehe, w->maximumHeight()));
        else
            a.item->setGeometry(QRect(rect.x() + x, rect.y() + y, breite, hoehe));
    }
}

}  // namespace horalo
