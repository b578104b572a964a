#include "fenster/eintragsliste.h"

#include "dokument/kodierung.h"
#include "dokument/ueberschneidungstext.h"
#include "zeichnung/wochenzeichnung.h"
#include "fenster/farbfeld.h"
#include "zeichnung/farbkontrast.h"
#include "model/zeile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace horalo {

Eintragsliste::Eintragsliste(const Stundenplan& plan, QObject* parent)
    : QAbstractListModel(parent), plan_(plan)
{
    connect(&plan, &Stundenplan::eintragKommt, this,
            [this](int i) { beginInsertRows(QModelIndex(), i, i); });
    connect(&plan, &Stundenplan::eintragGekommen, this, [this] { endInsertRows(); });
    connect(&plan, &Stundenplan::eintragGeht, this,
            [this](int i) { beginRemoveRows(QModelIndex(), i, i); });
    connect(&plan, &Stundenplan::eintragGegangen, this, [this] { endRemoveRows(); });
    connect(&plan, &Stundenplan::tabelleKommt, this, [this] { beginResetModel(); });
    connect(&plan, &Stundenplan::tabelleGekommen, this, [this] { endResetModel(); });
    // One entry's change can start or end another's clash: every line's
    // mark is asked again.
    connect(&plan, &Stundenplan::inhaltGeaendert, this, [this] {
        veraltet_ = true;
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::ToolTipRole, Qt::AccessibleTextRole});
    });
    connect(&plan, &Stundenplan::eintragKommt, this, [this] { veraltet_ = true; });
    connect(&plan, &Stundenplan::eintragGeht, this, [this] { veraltet_ = true; });
    connect(&plan, &Stundenplan::tabelleKommt, this, [this] { veraltet_ = true; });
}

const std::vector<terminbezug>& Eintragsliste::ueberschneidungen(int zeile) const
{
    static const std::vector<terminbezug> keine;
    if (veraltet_ && !plan_.aendertSich()) {
        const std::optional<semesterlage> s = semester_aus(plan_.tabelle().semester);
        mit_ = ueberschneidungen_je(plan_.tabelle(), s ? &*s : nullptr).eintraege;
        veraltet_ = false;
    }
    return !veraltet_ && zeile >= 0 && std::size_t(zeile) < mit_.size() ? mit_[std::size_t(zeile)] : keine;
}

int Eintragsliste::rowCount(const QModelIndex& parent) const
{
    // Lines have no children: a valid parent is itself a line, so it reports none.
    return parent.isValid() ? 0 : plan_.anzahl();
}

QVariant Eintragsliste::data(const QModelIndex& index, int role) const
{
    const plantype* e = eintrag(index.row());
    if (!e || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return von1252(zeile(*e));
    case Qt::AccessibleTextRole: {
        const QString mit = ueberschneidung_mit(plan_.tabelle(), ueberschneidungen(index.row()));
        return von1252(zeile(*e)) + (mit.isEmpty() ? QString() : QStringLiteral(", Überschneidung mit ") + mit);
    }
    case Qt::ToolTipRole: {
        const QString hinweis = ueberschneidung_hinweis(plan_.tabelle(), ueberschneidungen(index.row()));
        return hinweis.isEmpty() ? QVariant() : QVariant(hinweis);
    }
    default:
        return {};
    }
}

Qt::ItemFlags Eintragsliste::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void zeile_malen(QPainter& flaeche, const QRect& rechteck, const plantype& eintrag)
{
    flaeche.fillRect(rechteck, flaeche.brush());
    // Blue on a dark list, yellow on a white one: drawn lighter or darker in
    // its own hue until it can be read; the entry keeps its colour.
    if (eintrag.Farbe != 0)
        flaeche.setPen(lesbar(farbe_zu_qcolor(eintrag.Farbe), flaeche.brush().color(), kontrast_liste));
    const QFontMetrics fm(flaeche.font());
    // drawText wants the baseline: with top 32 and ascent 12 it is 44, so the text starts at the
    // rectangle's top.
    flaeche.drawText(rechteck.left(), rechteck.top() + fm.ascent(), von1252(zeile(eintrag)));
}

void ueberschneidung_malen(QPainter& flaeche, const QRect& rechteck, const plantype& eintrag)
{
    const QFontMetrics fm(flaeche.font());
    const int seite = std::max(6, fm.ascent() * 2 / 3);
    // Behind the text, or at the line's right end where the text reaches it.
    const int x = std::min(rechteck.left() + fm.horizontalAdvance(von1252(zeile(eintrag))) + seite / 2,
                           rechteck.right() - seite);
    const int mitte = rechteck.top() + rechteck.height() / 2;
    const QPoint ecken[3] = {{x, mitte + seite / 2}, {x + seite, mitte + seite / 2}, {x + seite / 2, mitte - seite / 2}};
    flaeche.save();
    flaeche.setPen(Qt::NoPen);
    flaeche.setBrush(ueberschneidungsfarbe(flaeche.brush().color().lightness() < 128));
    flaeche.drawPolygon(ecken, 3);
    flaeche.restore();
}

void Zeilenmaler::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    const auto* liste = qobject_cast<const Eintragsliste*>(index.model());
    const plantype* e = liste ? liste->eintrag(index.row()) : nullptr;
    if (!e)
        return;

    // The selection keeps its colour when the list loses the focus, as the
    // classic list box does.
    const QPalette::ColorGroup gruppe =
        option.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
    const bool ausgewaehlt = option.state & QStyle::State_Selected;

    painter->save();
    painter->setFont(option.font);
    painter->setBrush(option.palette.brush(gruppe, ausgewaehlt ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(gruppe, ausgewaehlt ? QPalette::HighlightedText : QPalette::Text));
    zeile_malen(*painter, option.rect, *e);
    if (!liste->ueberschneidungen(index.row()).empty()) {
        // Within the part of the line that shows: a long line's end is off the list.
        const auto* ansicht = qobject_cast<const QAbstractItemView*>(option.widget);
        ueberschneidung_malen(*painter, ansicht ? option.rect.intersected(ansicht->viewport()->rect()) : option.rect, *e);
    }
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(option);
        fokus.backgroundColor =
            option.palette.color(gruppe, ausgewaehlt ? QPalette::Highlight : QPalette::Base);
        QStyle* stil = option.widget ? option.widget->style() : QApplication::style();
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, painter, option.widget);
    }
}

QSize Zeilenmaler::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics fm(option.font);
    // The height ignores the font: a text 100 pixels wide gives 102 by 16.
    return {fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2, zeilenhoehe};
}

QFont listenschrift()
{
    QFont schrift;
#ifdef Q_OS_WIN
    schrift.setFamilies({QStringLiteral("Courier New")});
#else
    schrift.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
#endif
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    schrift.setPixelSize(13);
    return schrift;
}

}  // namespace horalo
