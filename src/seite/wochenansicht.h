#pragma once
// The week window: the week page as the PDF and the printer get it, scaled to
// the window, redrawn whenever the table or its title changes.

#include "export/seite.h"
#include "seite/seitenmaler.h"

#include <QWidget>

namespace horalo {

class Wochenansicht : public QWidget {
    Q_OBJECT

public:
    explicit Wochenansicht(QWidget* parent = nullptr);

    // The window's size when it first opens: the page at about its own size.
    static QSize standardgroesse() { return {880, 640}; }

    // Lays out the page of `t` and `titel` (created now) and repaints; the
    // page keeps what it shows, not the table.
    void zeigen(const plantabelle& t, const QString& titel);

    const seite& aktuelleSeite() const { return seite_; }
    // Page points to the window's pixels, as the page is painted now.
    QTransform abbildung() const;

signals:
    // A double click on the box of plan[eintrag].
    void eintragDoppelklick(int eintrag);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    seite seite_;
    Seitenmaler maler_;
};

}  // namespace horalo
