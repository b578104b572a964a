#include "seite/wochenansicht.h"

#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "model/zeile.h"
#include "seite/wochenzugang.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace horalo {

namespace {


// The page's grey of the quarter hours.
const QColor viertelgrau = QColor::fromRgbF(0.75f, 0.75f, 0.75f);

// Room for the selection's frame and its inner line inside a box.
constexpr int textrand = 5;

QFont mit_mindestens(QFont f, const QFont& kleinste)
{
    if (f.pointSizeF() > 0 && kleinste.pointSizeF() > 0 && f.pointSizeF() < kleinste.pointSizeF())
        f.setPointSizeF(kleinste.pointSizeF());
    else if (f.pixelSize() > 0 && kleinste.pixelSize() > 0 && f.pixelSize() < kleinste.pixelSize())
        f.setPixelSize(kleinste.pixelSize());
    return f;
}

QFont kleinste_schrift()
{
    return QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
}

// A file's texts may hold tabs or other control characters, which a line
// on screen cannot show.
QString einzeilig(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

// Breaks `text` into lines of `breite` pixels, at most `hoechstens`; the
// last of them takes the rest and ends in "…" where that does not fit.
QStringList umbrechen(const QString& text, const QFont& f, int breite, int hoechstens)
{
    QStringList zeilen;
    if (text.isEmpty() || hoechstens <= 0)
        return zeilen;
    QTextLayout satz(text, f);
    QTextOption art;
    art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(art);
    satz.beginLayout();
    for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
        z.setLineWidth(std::max(1, breite));
        if (zeilen.size() == hoechstens - 1) {
            const QString rest = text.mid(z.textStart()).trimmed();
            zeilen << QFontMetrics(f).elidedText(rest, Qt::ElideRight, breite);
            break;
        }
        zeilen << text.mid(z.textStart(), z.textLength()).trimmed();
    }
    satz.endLayout();
    return zeilen;
}

// WCAG's relative luminance.
double leuchtdichte(const QColor& c)
{
    const auto kanal = [](int wert) {
        const double v = wert / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

// The entry's colour for its texts on the box's white, darkened in the same
// hue until it reads (4.5:1): a yellow lecture stays yellowish but legible.
QColor lesbar_auf_weiss(QColor c)
{
    while (1.05 / (leuchtdichte(c) + 0.05) < 4.5)
        c = QColor(c.red() * 9 / 10, c.green() * 9 / 10, c.blue() * 9 / 10);
    return c;
}

QFont fett(QFont f)
{
    f.setBold(true);
    return f;
}

}  // namespace

Wochenansicht::Wochenansicht(const Stundenplan& plan, QItemSelectionModel* wahl, QWidget* parent)
    : QWidget(parent, Qt::Window), plan_(plan), wahl_(wahl)
{
    connect(&plan_, &Stundenplan::inhaltGeaendert, this, [this] {
        if (isVisible())
            aktualisieren();
    });
    // The list's selection shows in the week, whoever made it.
    if (wahl_)
        connect(wahl_, &QItemSelectionModel::selectionChanged, this, [this] {
            const QModelIndexList zeilen = wahl_->selectedIndexes();
            auswahlSetzen(zeilen.isEmpty() ? -1 : zeilen.first().row());
        });
    wochenzugang_einrichten();
    setObjectName(QStringLiteral("Wochenansicht"));
    setWindowTitle(QStringLiteral("Wochenansicht"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(standardgroesse());
    raster_ = wochenraster_beschreiben(tabelle_);
}

void Wochenansicht::aktualisieren()
{
    zeigen(plan_.tabelle(), plan_.titel());
    const QModelIndexList zeilen = wahl_ ? wahl_->selectedIndexes() : QModelIndexList();
    auswahlSetzen(zeilen.isEmpty() ? -1 : zeilen.first().row());
}

void Wochenansicht::zeigen(const plantabelle& t, const QString& titel)
{
    tabelle_ = t;
    titel_ = titel;
    vermerk_ = von1252(erstellvermerk(zeitstempel()));
    raster_ = wochenraster_beschreiben(t);
    kaestenGueltig_ = false;
    if (auswahl_ >= t.anzahl)
        auswahl_ = -1;
    const int gewaehlt = kastenVon(auswahl_);
    fokus_ = gewaehlt >= 0 ? gewaehlt : std::min(fokus_, kastenzahl() - 1);
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Wochenansicht")
                                   : QStringLiteral("Wochenansicht – ") + titel);
    update();
    // The boxes are other ones now: a screen reader asks for them anew.
    zugangMelden(-1, QAccessible::ObjectReorder);
}

void Wochenansicht::auswahlSetzen(int eintrag)
{
    if (eintrag < 0 || eintrag >= tabelle_.anzahl)
        eintrag = -1;
    if (eintrag == auswahl_)
        return;
    auswahl_ = eintrag;
    // Arrow keys go on from the entry chosen, wherever it was chosen.
    const int k = kastenVon(eintrag);
    if (k >= 0) {
        fokusSetzen(k);
        zugangMelden(k, QAccessible::Selection);
    }
    update();
}

int Wochenansicht::kastenVon(int eintrag) const
{
    for (std::size_t k = 0; k < raster_.kaesten.size(); ++k)
        if (raster_.kaesten[k].eintrag == eintrag)
            return int(k);
    return -1;
}

int Wochenansicht::eintrag(int k) const
{
    return k >= 0 && k < kastenzahl() ? raster_.kaesten[std::size_t(k)].eintrag : -1;
}

QFont Wochenansicht::schrift() const
{
    return mit_mindestens(font(), kleinste_schrift());
}

Wochenansicht::Anordnung Wochenansicht::anordnung() const
{
    const QFont f = schrift();
    QFont titelschrift = fett(f);
    titelschrift.setPointSizeF(f.pointSizeF() * 1.25);
    const QFontMetrics fm(f), tm(titelschrift), vm(kleinste_schrift());
    const int m = std::max(4, fm.height() / 2);
    const QRect r = rect();
    Anordnung a;
    a.titel = QRect(m, m, r.width() - 2 * m, tm.height());
    a.stundenspalte = fm.horizontalAdvance(QStringLiteral("00:00")) + m;
    a.vermerk = QRect(m, r.height() - m - vm.height(), r.width() - 2 * m, vm.height());
    const int links = m + a.stundenspalte, rechts = r.width() - m;
    a.kopf = QRect(links, a.titel.bottom() + 1 + m / 2, std::max(0, rechts - links), fm.height() + m / 2);
    const int oben = a.kopf.bottom() + 1;
    // The last hour's label stands half a line below the grid's bottom line;
    // the note keeps clear of both.
    const int unten = a.vermerk.top() - std::max(m, fm.height() / 2 + 2);
    a.stunden = QRect(links, oben, std::max(0, rechts - links), std::max(0, unten - oben));
    return a;
}

QRect Wochenansicht::stundenflaeche() const
{
    return anordnung().stunden;
}

QRect Wochenansicht::vermerkflaeche() const
{
    return anordnung().vermerk;
}

// The grid's lines fall on whole pixels; the last one on the area's last row
// and column.
QRect Wochenansicht::kastenrahmen(const Anordnung& a, const rasterkasten& k) const
{
    const rechteck flaeche{double(a.stunden.left()), double(a.stunden.top()),
                           double(std::max(0, a.stunden.width() - 1)),
                           double(std::max(0, a.stunden.height() - 1))};
    const rechteck r = im_bereich(flaeche, k.lage);
    const QPoint oben_links(int(std::lround(r.links)), int(std::lround(r.oben)));
    const QPoint unten_rechts(int(std::lround(r.rechts())), int(std::lround(r.unten())));
    return QRect(oben_links, unten_rechts - QPoint(1, 1)).normalized();
}

QRect Wochenansicht::rahmen(int k) const
{
    if (k < 0 || k >= kastenzahl())
        return {};
    return kastenrahmen(anordnung(), raster_.kaesten[std::size_t(k)]);
}

const std::vector<Wochenansicht::Kasten>& Wochenansicht::kaesten() const
{
    const QFont f = schrift();
    if (!kaestenGueltig_ || kaestenGroesse_ != size() || kaestenSchrift_ != f) {
        kaesten_ = kaestenSetzen();
        kaestenGroesse_ = size();
        kaestenSchrift_ = f;
        kaestenGueltig_ = true;
    }
    return kaesten_;
}

std::vector<Wochenansicht::Kasten> Wochenansicht::kaestenSetzen() const
{
    const Anordnung a = anordnung();
    const QFont f = schrift(), titelschrift = fett(f);
    const int zeilenhoehe = std::max(QFontMetrics(f).lineSpacing(), QFontMetrics(titelschrift).lineSpacing());
    std::vector<Kasten> liste;
    liste.reserve(raster_.kaesten.size());
    for (const rasterkasten& rk : raster_.kaesten) {
        const plantype& e = tabelle_.plan[std::size_t(rk.eintrag)];
        Kasten k;
        k.eintrag = rk.eintrag;
        k.rahmen = kastenrahmen(a, rk);
        const int breite = k.rahmen.width() - 2 * textrand;
        const int platz = std::max(1, (k.rahmen.height() - 2 * (textrand - 2)) / zeilenhoehe);
        const QString titel = einzeilig(von1252(e.Vorlesung)).trimmed();
        const QString art =
            einzeilig(von1252(typ_mit_woche(e) + " " + e.Trennzeichen + " " + e.Hoersaal)).simplified();
        const int titel_ganz = int(umbrechen(titel, titelschrift, breite, INT_MAX).size());
        const int art_ganz = int(umbrechen(art, f, breite, INT_MAX).size());
        // The lecture first; the kind and room keep a line where two fit.
        int fuer_art = 0;
        if (titel_ganz + art_ganz <= platz)
            fuer_art = art_ganz;
        else if (titel_ganz == 0)
            fuer_art = platz;
        else if (platz >= 2)
            fuer_art = std::min(art_ganz, platz / 2);
        k.zeilen = umbrechen(titel, titelschrift, breite, platz - fuer_art);
        k.titelzeilen = int(k.zeilen.size());
        k.zeilen += umbrechen(art, f, breite, fuer_art);
        liste.push_back(std::move(k));
    }
    return liste;
}

int Wochenansicht::kastenBei(QPoint ort) const
{
    const Anordnung a = anordnung();
    for (int k = kastenzahl() - 1; k >= 0; --k)
        if (kastenrahmen(a, raster_.kaesten[std::size_t(k)]).contains(ort))
            return k;
    return -1;
}

QString Wochenansicht::ansage(int k) const
{
    const int i = eintrag(k);
    return i >= 0 ? eintrag_ansage(tabelle_.plan[std::size_t(i)]) : QString();
}

void Wochenansicht::kastenWaehlen(int k)
{
    if (k < 0 || k >= kastenzahl())
        return;
    fokusSetzen(k);
    emit eintragGewaehlt(eintrag(k));
}

void Wochenansicht::fokusSetzen(int k)
{
    if (k < 0 || k >= kastenzahl())
        return;
    fokus_ = k;
    update();
    if (hasFocus())
        zugangMelden(k, QAccessible::Focus);
}

void Wochenansicht::zugangMelden(int k, int art) const
{
    QAccessibleEvent ereignis(const_cast<Wochenansicht*>(this), QAccessible::Event(art));
    if (k >= 0)
        ereignis.setChild(k);
    QAccessible::updateAccessibility(&ereignis);
}

int Wochenansicht::nachbar(int von, int taste) const
{
    const auto& ks = raster_.kaesten;
    const rasterkasten& a = ks[std::size_t(von)];
    // Within a day the boxes follow each other from top to bottom.
    if (taste == Qt::Key_Up)
        return von > 0 && ks[std::size_t(von - 1)].tag == a.tag ? von - 1 : von;
    if (taste == Qt::Key_Down)
        return von + 1 < kastenzahl() && ks[std::size_t(von + 1)].tag == a.tag ? von + 1 : von;
    // Across: the box of the next day with boxes nearest in time.
    const int schritt = taste == Qt::Key_Left ? -1 : 1;
    const double mitte = a.lage.oben + a.lage.hoehe / 2;
    for (int tag = a.tag + schritt; tag >= 0 && tag < raster_.tage; tag += schritt) {
        int bester = -1;
        double abstand = 0;
        for (int k = 0; k < kastenzahl(); ++k) {
            const rasterkasten& b = ks[std::size_t(k)];
            const double d = std::abs(b.lage.oben + b.lage.hoehe / 2 - mitte);
            if (b.tag == tag && (bester < 0 || d < abstand)) {
                bester = k;
                abstand = d;
            }
        }
        if (bester >= 0)
            return bester;
    }
    return von;
}

void Wochenansicht::keyPressEvent(QKeyEvent* ereignis)
{
    const int taste = ereignis->key();
    const bool pfeil = taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_Left
                       || taste == Qt::Key_Right;
    if (kastenzahl() == 0 || !(pfeil || taste == Qt::Key_Home || taste == Qt::Key_End
                               || taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        if (fokus_ >= 0)
            kastenWaehlen(fokus_);
    } else if (taste == Qt::Key_Home) {
        fokusSetzen(0);
    } else if (taste == Qt::Key_End) {
        fokusSetzen(kastenzahl() - 1);
    } else {
        fokusSetzen(fokus_ < 0 ? 0 : nachbar(fokus_, taste));
    }
    ereignis->accept();
}

void Wochenansicht::focusInEvent(QFocusEvent* ereignis)
{
    QWidget::focusInEvent(ereignis);
    if (fokus_ < 0 && kastenzahl() > 0)
        fokus_ = std::max(0, kastenVon(auswahl_));
    if (fokus_ >= 0)
        zugangMelden(fokus_, QAccessible::Focus);
    update();
}

void Wochenansicht::focusOutEvent(QFocusEvent* ereignis)
{
    QWidget::focusOutEvent(ereignis);
    update();
}

void Wochenansicht::mousePressEvent(QMouseEvent* ereignis)
{
    const int k = ereignis->button() == Qt::LeftButton ? kastenBei(ereignis->position().toPoint()) : -1;
    if (k >= 0)
        kastenWaehlen(k);
    else
        QWidget::mousePressEvent(ereignis);
}

bool Wochenansicht::event(QEvent* ereignis)
{
    // The window is its one focusable widget: Qt looks for the focus among
    // a window's children only, and the keys would reach it unfocused.
    if (ereignis->type() == QEvent::WindowActivate && !hasFocus())
        setFocus(Qt::ActiveWindowFocusReason);
    if (ereignis->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const int k = kastenBei(hilfe->pos());
        if (k >= 0) {
            QToolTip::showText(hilfe->globalPos(), von1252(zeile(tabelle_.plan[std::size_t(eintrag(k))])),
                               this, rahmen(k));
        } else {
            QToolTip::hideText();
            ereignis->ignore();
        }
        return true;
    }
    return QWidget::event(ereignis);
}

void Wochenansicht::paintEvent(QPaintEvent*)
{
    const Anordnung a = anordnung();
    const QFont f = schrift();
    const QFontMetrics fm(f);
    QPainter p(this);
    // Paper, as the page is.
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);

    QFont titelschrift = fett(f);
    titelschrift.setPointSizeF(f.pointSizeF() * 1.25);
    p.setFont(titelschrift);
    p.drawText(a.titel, Qt::AlignCenter,
               QFontMetrics(titelschrift).elidedText(einzeilig(titel_), Qt::ElideRight, a.titel.width()));
    p.setFont(kleinste_schrift());
    p.drawText(a.vermerk, Qt::AlignRight | Qt::AlignVCenter, vermerk_);

    const QRect& s = a.stunden;
    const auto spalte = [&](int tag) {
        return s.left() + int(std::lround(tag * (s.width() - 1) / double(raster_.tage)));
    };
    const int stunden = std::max(1, raster_.bis_stunde - raster_.von_stunde);
    const auto zeile_bei = [&](double h) {
        return s.top() + int(std::lround((h - raster_.von_stunde) * (s.height() - 1) / stunden));
    };

    p.setFont(f);
    for (int tag = 0; tag < raster_.tage; ++tag) {
        const QRect kopf(spalte(tag), a.kopf.top(), spalte(tag + 1) - spalte(tag), a.kopf.height());
        const QString name = QString::fromLatin1(tagesname(tag));
        // "Mo" where "Montag" does not fit.
        p.drawText(kopf, Qt::AlignCenter,
                   fm.horizontalAdvance(name) <= kopf.width() ? name : name.left(2));
    }
    const double stundenhoehe = double(s.height() - 1) / stunden;
    if (stundenhoehe / 4 >= 4) {
        p.setPen(viertelgrau);
        for (int h = raster_.von_stunde; h < raster_.bis_stunde; ++h)
            for (const double viertel : {0.25, 0.5, 0.75})
                p.drawLine(s.left(), zeile_bei(h + viertel), s.right(), zeile_bei(h + viertel));
    }
    p.setPen(Qt::black);
    for (int tag = 0; tag <= raster_.tage; ++tag)
        p.drawLine(spalte(tag), a.kopf.top(), spalte(tag), s.bottom());
    // Every hour gets its line; the labels leave out hours where they would
    // run into each other.
    int schritt = 1;
    while (schritt < stunden && stundenhoehe * schritt < fm.height())
        ++schritt;
    for (int h = raster_.von_stunde; h <= raster_.bis_stunde; ++h) {
        const int y = zeile_bei(h);
        p.drawLine(s.left(), y, s.right(), y);
        if ((h - raster_.von_stunde) % schritt == 0)
            p.drawText(QRect(s.left() - a.stundenspalte, y - fm.height() / 2, a.stundenspalte - fm.height() / 4,
                             fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1:00").arg(h));
    }

    const std::vector<Kasten>& liste = kaesten();
    const QFont titelzeile = fett(f);
    const int zeilenhoehe = std::max(fm.lineSpacing(), QFontMetrics(titelzeile).lineSpacing());
    for (const Kasten& k : liste) {
        const plantype& e = tabelle_.plan[std::size_t(k.eintrag)];
        const QColor farbe = farbe_zu_qcolor(e.Farbe);
        p.save();
        p.setClipRect(k.rahmen);
        p.fillRect(k.rahmen, Qt::white);
        p.setPen(farbe);
        p.drawRect(k.rahmen.adjusted(0, 0, -1, -1));
        p.setPen(lesbar_auf_weiss(farbe));
        int y = k.rahmen.top() + textrand - 2;
        for (int z = 0; z < k.zeilen.size(); ++z) {
            p.setFont(z < k.titelzeilen ? titelzeile : f);
            p.drawText(QRect(k.rahmen.left() + textrand, y, k.rahmen.width() - 2 * textrand, zeilenhoehe),
                       Qt::AlignLeft | Qt::AlignVCenter, k.zeilen[z]);
            y += zeilenhoehe;
        }
        p.restore();
    }

    // The marks last, so no neighbour's frame covers them.
    const int gewaehlt = kastenVon(auswahl_);
    if (gewaehlt >= 0) {
        const QRectF r = liste[std::size_t(gewaehlt)].rahmen;
        p.setPen(QPen(palette().color(QPalette::Highlight), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -2.5, -2.5));
        // A second line of the opposite lightness, so the mark shows beside
        // a frame of the highlight's own colour too.
        const QColor hl = palette().color(QPalette::Highlight);
        p.setPen(QPen(leuchtdichte(hl) > 0.3 ? Qt::black : Qt::white, 1));
        p.drawRect(r.adjusted(3.5, 3.5, -4.5, -4.5));
    }
    if (hasFocus() && fokus_ >= 0 && fokus_ < int(liste.size())) {
        const int innen = fokus_ == gewaehlt ? 5 : 2;
        const QRect r = liste[std::size_t(fokus_)].rahmen.adjusted(innen, innen, -innen - 1, -innen - 1);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

}  // namespace horalo
