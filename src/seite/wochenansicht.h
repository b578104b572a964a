#pragma once
// The week window: the week's drawing (zeichnung/) on screen at the
// desktop's font size, redrawn whenever the document's table or title
// changes while it shows, with the list's selection, the keyboard's focus and
// a screen reader's view on top. Esc and Ctrl+W close it.

#include "kalender/ueberschneidung.h"
#include "kalender/wochentermine.h"
#include "model/plan.h"
#include "zeichnung/wochenzeichnung.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QItemSelectionModel;
class QLabel;
class QPushButton;
class QToolButton;

namespace horalo {

class Stundenplan;

class Wochenansicht : public QWidget {
    Q_OBJECT

public:
    // Follows `plan` as the entry list does, and marks the entry `wahl` (the
    // list's selection, row i for plan[i]; none without one) selects.
    explicit Wochenansicht(const Stundenplan& plan, QItemSelectionModel* wahl = nullptr,
                           QWidget* parent = nullptr);

    // The window's size when it first opens.
    static QSize standardgroesse() { return {880, 640}; }

    // Lays out the document's week anew, with the creation note made now,
    // and marks the selected entry.
    void aktualisieren();
    // Marks the box of plan[eintrag], the entry selected in the list; -1 for none.
    void auswahlSetzen(int eintrag);
    int auswahl() const { return auswahl_; }

    // While the timetable has a lecture period, a bar on top chooses between
    // the plain week and a calendar week of the semester (the default then),
    // and leafs through the weeks: Bild auf and Bild ab, "Heute".
    bool hatSemester() const { return semester_.has_value(); }
    bool echteWoche() const { return zeichnung_.echteWoche(); }
    void echteWocheZeigen(bool echt);
    // The calendar week holding `tag`; `wochen` weeks on; the present one.
    void wocheZeigen(const datum& tag);
    void blaettern(int wochen);
    void heuteZeigen();
    // The week shown and its heading: "KW 46 · 9.–15. November 2026 ·
    // B-Woche" (empty in the plain week).
    const kalenderwoche& woche() const { return zeichnung_.woche(); }
    QString wochenkopf() const;
    // Where box k comes from: plan[eintrag] or termine[termin] of the
    // timetable, on its date in a calendar week.
    wochentermin herkunft(int k) const;
    // The bar while it shows, else nullptr: for the screen reader, after the boxes.
    QWidget* leiste() const;
    // What box k clashes with, in the timetable; empty for none.
    const std::vector<terminbezug>& ueberschneidungen(int k) const;

    // One box as it shows at the window's present size, in day and time order.
    using Kasten = Wochenkasten;
    // Laid out once for a table, a size and a font: painting, a click and the
    // screen reader ask for them again and again.
    const std::vector<Kasten>& kaesten() const;
    int kastenzahl() const { return int(zeichnung_.raster().kaesten.size()); }
    // Box k's frame in widget pixels, and its entry's index in the table
    // (-1 for a dated sitting).
    QRect rahmen(int k) const;
    int eintrag(int k) const;
    // The box under `ort` in widget pixels (an index into kaesten()), or -1.
    int kastenBei(QPoint ort) const;
    // The box that has the keyboard focus within the window, or -1.
    int fokus() const { return fokus_; }
    // What a screen reader says of box k: "Montag, 8:15 bis 9:45, Analysis I,
    // Vorlesung, Audimax".
    QString ansage(int k) const;
    // What a click on box k does: it takes the focus and its entry is chosen.
    void kastenWaehlen(int k);
    // The text of the boxes and the hour labels: the application's font, but
    // never below the smallest readable size.
    QFont schrift() const;
    // The hours shown, from the first to the last hour line.
    int vonStunde() const { return zeichnung_.raster().von_stunde; }
    int bisStunde() const { return zeichnung_.raster().bis_stunde; }
    // The hour area in widget pixels, and where the creation note stands.
    QRect stundenflaeche() const;
    QRect vermerkflaeche() const;
    // A calendar week's holidays and lecture-free days, named in their columns.
    const std::vector<Tagesname>& tagesnamen() const;

signals:
    // The user chose plan[eintrag]: a click on its box, or Return on it.
    void eintragGewaehlt(int eintrag);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Shows the week of `t` with `titel`; the window keeps a copy, so that
    // the boxes laid out stay those of the table they were laid out for.
    void zeigen(const plantabelle& t, const QString& titel);

    const Stundenplan& plan_;
    QItemSelectionModel* wahl_;

    // The bar over the week and where the drawing begins below it.
    void leisteEinrichten();
    int leistenhoehe() const;
    void leisteAktualisieren();
    // The heading as it fits its label, whole in its tool tip.
    void kopfEinpassen();
    QWidget* leiste_ = nullptr;
    QToolButton* zurueck_ = nullptr;
    QToolButton* vor_ = nullptr;
    QLabel* kopf_ = nullptr;
    QPushButton* heute_ = nullptr;
    QCheckBox* kalenderwoche_ = nullptr;

    plantabelle quelle_;  // the timetable the boxes were made from
    std::optional<semesterlage> semester_;
    bool schlicht_ = false;          // the user chose the plain week
    std::optional<datum> montag_;    // the calendar week chosen
    std::vector<std::vector<terminbezug>> mit_;  // by the drawing's entries
    QString gemeldeterKopf_;  // the heading a screen reader was told last

    // The drawing laid out for the window's present size and font.
    const Wochenzeichnung& angeordnet() const;
    // The box of plan[eintrag] in kaesten() order, or -1.
    int kastenVon(int eintrag) const;
    void fokusSetzen(int k);
    // The box the arrow key `taste` leads to from box `von`.
    int nachbar(int von, int taste) const;
    void zugangMelden(int k, int art) const;

    int auswahl_ = -1;  // an entry of the table
    int fokus_ = -1;    // a box

    mutable Wochenzeichnung zeichnung_;
    mutable QSize angeordnetGroesse_;
    mutable QFont angeordnetSchrift_;
    mutable bool angeordnet_ = false;
};

}  // namespace horalo
