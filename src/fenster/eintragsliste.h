#pragma once
// The entry list: a model whose lines stand for the table's entries, and the
// painter that draws each line from its entry.

#include "dokument/stundenplan.h"
#include "kalender/ueberschneidung.h"
#include "model/plan.h"

#include <vector>

#include <QAbstractItemDelegate>
#include <QAbstractListModel>

class QPainter;

namespace horalo {

// Line i shows plan[i] of the timetable, which announces each of its
// changes before and after it happens, as Qt's item models must.
class Eintragsliste : public QAbstractListModel {
    Q_OBJECT

public:
    explicit Eintragsliste(const Stundenplan& plan, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The entry behind line `zeile`, or nullptr outside the list.
    const plantype* eintrag(int zeile) const { return plan_.eintrag(zeile); }
    // What the entry of line `zeile` clashes with in the timetable (its
    // semester counted where it has one); empty for none. Its tool tip and
    // spoken name say so, and its line carries a mark.
    const std::vector<terminbezug>& ueberschneidungen(int zeile) const;

private:
    const Stundenplan& plan_;
    // Worked out again on the first question after a change.
    mutable std::vector<std::vector<terminbezug>> mit_;
    mutable bool veraltet_ = true;
};

// Paints one line on a surface already set to the list's font, with the
// brush in the background colour and the pen in the text colour (normal or
// highlighted): fills the rectangle, switches to the entry's own colour unless
// that is black (made readable on the background), and writes the line's text
// from the top left corner.
void zeile_malen(QPainter& flaeche, const QRect& rechteck, const plantype& eintrag);
// The clash mark behind a line's text: a small triangle in the clash colour.
void ueberschneidung_malen(QPainter& flaeche, const QRect& rechteck, const plantype& eintrag);

inline constexpr int zeilenhoehe = 16;

// The list's typeface: a Windows font's metric twin where it is installed.
QFont listenschrift();

class Zeilenmaler : public QAbstractItemDelegate {
    Q_OBJECT

public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace horalo
