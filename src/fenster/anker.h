#pragma once
// Keeps each control at fixed distances to the edges of its container that it
// is anchored to: anchored left and right it stretches with the window,
// anchored only right or only bottom it moves with that edge.

#include <QLayout>
#include <QList>
#include <QRect>

namespace horalo {

class Ankerlayout : public QLayout {
public:
    // `entwurf` is the container's size for which the controls' current
    // geometries were laid out.
    Ankerlayout(QWidget* behaelter, QSize entwurf);
    ~Ankerlayout() override;

    // Anchors `w` with its current geometry to `kanten`.
    void verankern(QWidget* w, Qt::Edges kanten);

    // Items added the plain way are anchored left and top.
    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Anker {
        QLayoutItem* item;
        Qt::Edges kanten;
        QRect entwurf;
    };

    QSize entwurf_;
    QList<Anker> anker_;
};

}  // namespace horalo
