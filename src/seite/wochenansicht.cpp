#include "seite/wochenansicht.h"

#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "dokument/ueberschneidungstext.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "model/zeile.h"
#include "seite/wochenzugang.h"
#include "zeichnung/farbkontrast.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDate>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace horalo {

namespace {

// Raises `f` to the size of `kleinste`, so 8 pt against 9 pt becomes 9 pt. A QFont has its size in
// points or in pixels and reports -1 for the other, so sizes are compared in the same unit; fonts
// with different units leave `f` as it is.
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

QFont fett(QFont f)
{
    f.setBold(true);
    return f;
}

datum heute_datum()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

const std::vector<terminbezug> keine;

}  // namespace

Wochenansicht::Wochenansicht(const Stundenplan& plan, QItemSelectionModel* wahl, QWidget* parent)
    : QWidget(parent, Qt::Window), plan_(plan), wahl_(wahl)
{
    // Another timetable or another semester opens on its own present week;
    // connected first, so the redraw that follows finds it.
    connect(&plan_, &Stundenplan::tabelleGekommen, this, [this] { montag_.reset(); });
    connect(&plan_, &Stundenplan::semesterGeaendert, this, [this] { montag_.reset(); });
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
    // Esc and Ctrl+W close it, as they close a document's window.
    for (const QKeySequence& taste : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* zu = new QShortcut(taste, this);
        zu->setContext(Qt::WindowShortcut);
        connect(zu, &QShortcut::activated, this, &QWidget::close);
    }
    leisteEinrichten();
}

void Wochenansicht::leisteEinrichten()
{
    leiste_ = new QWidget(this);
    leiste_->setObjectName(QStringLiteral("wochenleiste"));
    leiste_->setAccessibleName(QStringLiteral("Woche wählen"));
    // The window paints only its drawing; the bar its own ground.
    leiste_->setAutoFillBackground(true);
    auto* reihe = new QHBoxLayout(leiste_);
    reihe->setContentsMargins(6, 4, 6, 0);
    zurueck_ = new QToolButton(leiste_);
    zurueck_->setObjectName(QStringLiteral("vorigeWoche"));
    zurueck_->setArrowType(Qt::LeftArrow);
    zurueck_->setToolTip(QStringLiteral("Vorige Woche (Bild auf)"));
    zurueck_->setAccessibleName(QStringLiteral("Vorige Woche"));
    vor_ = new QToolButton(leiste_);
    vor_->setObjectName(QStringLiteral("naechsteWoche"));
    vor_->setArrowType(Qt::RightArrow);
    vor_->setToolTip(QStringLiteral("Nächste Woche (Bild ab)"));
    vor_->setAccessibleName(QStringLiteral("Nächste Woche"));
    kopf_ = new QLabel(leiste_);
    kopf_->setObjectName(QStringLiteral("wochenkopf"));
    kopf_->setFont(fett(kopf_->font()));
    kopf_->setAlignment(Qt::AlignCenter);
    // As wide as the longest heading where the bar has room, so the arrows
    // stay where they are; narrower, the heading is cut rather than run
    // under the arrows.
    const QFontMetrics kopfmass(kopf_->font());
    kopf_->setMaximumWidth(
        kopfmass.horizontalAdvance(QStringLiteral("KW 53 · 28. Dezember 2026 – 3. Januar 2027 · B-Woche")) + 8);
    kopf_->setMinimumWidth(kopfmass.horizontalAdvance(QStringLiteral("KW 53…")) + 8);
    kopf_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kopf_->installEventFilter(this);
    heute_ = new QPushButton(QStringLiteral("&Heute"), leiste_);
    heute_->setObjectName(QStringLiteral("heute"));
    kalenderwoche_ = new QCheckBox(QStringLiteral("&Kalenderwoche"), leiste_);
    kalenderwoche_->setObjectName(QStringLiteral("kalenderwoche"));
    kalenderwoche_->setToolTip(QStringLiteral("Eine Woche des Semesters mit ihren Terminen statt der Wochenübersicht"));
    // The week keeps the keyboard: the arrows move between its boxes, Tab
    // reaches the bar.
    for (QWidget* w : std::initializer_list<QWidget*>{zurueck_, vor_, heute_, kalenderwoche_})
        w->setFocusPolicy(Qt::TabFocus);
    reihe->addWidget(kalenderwoche_);
    reihe->addSpacing(12);
    reihe->addWidget(zurueck_);
    reihe->addWidget(kopf_, 100);
    reihe->addWidget(vor_);
    reihe->addWidget(heute_);
    reihe->addStretch(1);
    connect(zurueck_, &QToolButton::clicked, this, [this] { blaettern(-1); });
    connect(vor_, &QToolButton::clicked, this, [this] { blaettern(1); });
    connect(heute_, &QPushButton::clicked, this, &Wochenansicht::heuteZeigen);
    connect(kalenderwoche_, &QCheckBox::toggled, this, &Wochenansicht::echteWocheZeigen);
    for (const auto& [taste, wochen] : {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, 1}}) {
        auto* blatt = new QShortcut(QKeySequence(taste), this);
        blatt->setContext(Qt::WindowShortcut);
        connect(blatt, &QShortcut::activated, this, [this, w = wochen] {
            if (echteWoche())
                blaettern(w);
        });
    }
    leiste_->hide();
}

int Wochenansicht::leistenhoehe() const
{
    return leiste_ && !leiste_->isHidden() ? leiste_->sizeHint().height() : 0;
}

QWidget* Wochenansicht::leiste() const
{
    return leiste_ && !leiste_->isHidden() ? leiste_ : nullptr;
}

void Wochenansicht::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    if (leiste_)
        leiste_->setGeometry(0, 0, width(), leiste_->sizeHint().height());
}

void Wochenansicht::leisteAktualisieren()
{
    const bool zeigen = hatSemester();
    if (leiste_->isHidden() == zeigen) {
        leiste_->setVisible(zeigen);
        leiste_->setGeometry(0, 0, width(), leiste_->sizeHint().height());
        angeordnet_ = false;
    }
    const bool echt = echteWoche();
    {
        const QSignalBlocker still(kalenderwoche_);
        kalenderwoche_->setChecked(echt);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{zurueck_, vor_, heute_})
        w->setEnabled(echt);
    kopfEinpassen();
}

void Wochenansicht::kopfEinpassen()
{
    const QString ganz = wochenkopf();
    const QString text =
        QFontMetrics(kopf_->font()).elidedText(ganz, Qt::ElideRight, std::max(0, kopf_->contentsRect().width()));
    kopf_->setText(text);
    kopf_->setToolTip(text == ganz ? QString() : ganz);
    kopf_->setAccessibleName(ganz);
}

bool Wochenansicht::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == kopf_ && ereignis->type() == QEvent::Resize)
        kopfEinpassen();
    return QWidget::eventFilter(objekt, ereignis);
}

QString Wochenansicht::wochenkopf() const
{
    return echteWoche() ? von1252(wochentitel(zeichnung_.woche())) : QString();
}

void Wochenansicht::echteWocheZeigen(bool echt)
{
    schlicht_ = !echt;
    zeigen(plan_.tabelle(), plan_.titel());
}

void Wochenansicht::wocheZeigen(const datum& tag)
{
    if (!gueltig(tag))
        return;
    montag_ = wochenmontag(tag);
    schlicht_ = false;
    zeigen(plan_.tabelle(), plan_.titel());
}

void Wochenansicht::blaettern(int wochen)
{
    if (!montag_)
        return;
    const datum neu = aus_tagnummer(tagnummer(*montag_) + 7 * std::int64_t{wochen});
    if (gueltig(neu))
        wocheZeigen(neu);
}

void Wochenansicht::heuteZeigen()
{
    wocheZeigen(heute_datum());
}

void Wochenansicht::aktualisieren()
{
    zeigen(plan_.tabelle(), plan_.titel());
    const QModelIndexList zeilen = wahl_ ? wahl_->selectedIndexes() : QModelIndexList();
    auswahlSetzen(zeilen.isEmpty() ? -1 : zeilen.first().row());
}

void Wochenansicht::zeigen(const plantabelle& t, const QString& titel)
{
    const QString vermerk = von1252(erstellvermerk(zeitstempel()));
    quelle_ = t;
    semester_ = semester_aus(t.semester);
    mit_.clear();
    if (semester_ && !schlicht_) {
        if (!montag_) {
            // The present week, within the semester's weeks and its sittings'.
            datum erster = semester_->von, letzter = semester_->bis;
            if (!t.termine.empty()) {
                erster = std::min(erster, t.termine.front().Datum);
                letzter = std::max(letzter, t.termine.back().Datum);
            }
            const datum heute = heute_datum();
            montag_ = wochenmontag(heute < erster ? erster : letzter < heute ? letzter : heute);
        }
        zeichnung_.setzen(t, woche_berechnen(t, *semester_, *montag_), titel, vermerk);
        // Within one week the boxes' own table says what meets; each side
        // named as the timetable has it.
        const plantabelle& w = zeichnung_.tabelle();
        const ueberschneidungsliste je = ueberschneidungen_je(w, nullptr);
        for (int i = 0; i < w.anzahl; ++i) {
            std::vector<terminbezug> andere;
            for (const terminbezug& b : je.eintraege[std::size_t(i)]) {
                const wochentermin h = zeichnung_.herkunft(b.index);
                andere.push_back(h.termin >= 0 ? terminbezug{true, h.termin} : terminbezug{false, h.eintrag});
            }
            std::sort(andere.begin(), andere.end());
            mit_.push_back(std::move(andere));
        }
    } else {
        zeichnung_.setzen(t, titel, vermerk);
        const semesterlage* s = semester_ ? &*semester_ : nullptr;
        mit_ = ueberschneidungen_je(t, s).eintraege;
    }
    std::vector<bool> markiert;
    for (const auto& andere : mit_)
        markiert.push_back(!andere.empty());
    zeichnung_.ueberschneidungenSetzen(std::move(markiert));
    angeordnet_ = false;
    leisteAktualisieren();
    if (auswahl_ >= t.anzahl)
        auswahl_ = -1;
    const int gewaehlt = kastenVon(auswahl_);
    fokus_ = gewaehlt >= 0 ? gewaehlt : std::min(fokus_, kastenzahl() - 1);
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Wochenansicht")
                                   : QStringLiteral("Wochenansicht – ") + titel);
    update();
    // The boxes are other ones now: a screen reader asks for them anew,
    // and for the list's name where another week's heading is in it.
    zugangMelden(-1, QAccessible::ObjectReorder);
    if (wochenkopf() != gemeldeterKopf_) {
        gemeldeterKopf_ = wochenkopf();
        zugangMelden(-1, QAccessible::NameChanged);
    }
}

void Wochenansicht::auswahlSetzen(int eintrag)
{
    if (eintrag < 0 || eintrag >= quelle_.anzahl)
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
    if (eintrag < 0)
        return -1;
    const auto& kaesten = zeichnung_.raster().kaesten;
    for (std::size_t k = 0; k < kaesten.size(); ++k)
        if (zeichnung_.herkunft(kaesten[k].eintrag).eintrag == eintrag)
            return int(k);
    return -1;
}

wochentermin Wochenansicht::herkunft(int k) const
{
    return k >= 0 && k < kastenzahl() ? zeichnung_.herkunft(zeichnung_.raster().kaesten[std::size_t(k)].eintrag)
                                      : wochentermin{};
}

int Wochenansicht::eintrag(int k) const
{
    return herkunft(k).eintrag;
}

const std::vector<terminbezug>& Wochenansicht::ueberschneidungen(int k) const
{
    if (k < 0 || k >= kastenzahl())
        return keine;
    const int i = zeichnung_.raster().kaesten[std::size_t(k)].eintrag;
    return i >= 0 && std::size_t(i) < mit_.size() ? mit_[std::size_t(i)] : keine;
}

QFont Wochenansicht::schrift() const
{
    return mit_mindestens(font(), kleinste_schrift());
}

const Wochenzeichnung& Wochenansicht::angeordnet() const
{
    const QFont f = schrift();
    if (!angeordnet_ || angeordnetGroesse_ != size() || angeordnetSchrift_ != f) {
        Zeichenvorgabe v;
        v.flaeche = rect().adjusted(0, leistenhoehe(), 0, 0);
        v.schrift = f;
        // A box's text shrinks down to the desktop's smallest readable size.
        v.kleinste = kleinste_schrift();
        if (!(v.kleinste.pointSizeF() > 0 && v.kleinste.pointSizeF() < f.pointSizeF()))
            v.kleinste = f;
        v.titelschrift = fett(f);
        v.titelschrift.setPointSizeF(f.pointSizeF() * 1.25);
        v.vermerkschrift = kleinste_schrift();
        zeichnung_.anordnen(v, this);
        angeordnetGroesse_ = size();
        angeordnetSchrift_ = f;
        angeordnet_ = true;
    }
    return zeichnung_;
}

QRect Wochenansicht::stundenflaeche() const
{
    return angeordnet().stundenflaeche();
}

QRect Wochenansicht::vermerkflaeche() const
{
    return angeordnet().vermerkflaeche();
}

const std::vector<Tagesname>& Wochenansicht::tagesnamen() const
{
    return angeordnet().tagesnamen();
}

QRect Wochenansicht::rahmen(int k) const
{
    if (k < 0 || k >= kastenzahl())
        return {};
    return angeordnet().kaesten()[std::size_t(k)].rahmen;
}

const std::vector<Wochenansicht::Kasten>& Wochenansicht::kaesten() const
{
    return angeordnet().kaesten();
}

int Wochenansicht::kastenBei(QPoint ort) const
{
    const std::vector<Kasten>& liste = kaesten();
    for (int k = int(liste.size()) - 1; k >= 0; --k)
        if (liste[std::size_t(k)].rahmen.contains(ort))
            return k;
    return -1;
}

QString Wochenansicht::ansage(int k) const
{
    if (k < 0 || k >= kastenzahl())
        return {};
    const int i = zeichnung_.raster().kaesten[std::size_t(k)].eintrag;
    const plantype& e = zeichnung_.tabelle().plan[std::size_t(i)];
    QString text = echteWoche() ? eintrag_ansage(e, herkunft(k).tag, herkunft(k).termin >= 0) : eintrag_ansage(e);
    const QString mit = ueberschneidung_mit(quelle_, ueberschneidungen(k));
    if (!mit.isEmpty())
        text += QStringLiteral(", Überschneidung mit ") + mit;
    return text;
}

void Wochenansicht::kastenWaehlen(int k)
{
    if (k < 0 || k >= kastenzahl())
        return;
    fokusSetzen(k);
    if (eintrag(k) >= 0)
        emit eintragGewaehlt(eintrag(k));
}

void Wochenansicht::fokusSetzen(int k)
{
    if (k < 0 || k >= kastenzahl())
        return;
    fokus_ = k;
    update();
    // Without the keyboard focus nothing is announced; focusInEvent() reports the box once the
    // focus arrives.
    if (hasFocus())
        zugangMelden(k, QAccessible::Focus);
}

void Wochenansicht::zugangMelden(int k, int art) const
{
    // A `k` of -1 reports on the widget itself; otherwise the box number serves as the accessible
    // child's index. The event's constructor takes a non-const object, hence the cast.
    QAccessibleEvent ereignis(const_cast<Wochenansicht*>(this), QAccessible::Event(art));
    if (k >= 0)
        ereignis.setChild(k);
    QAccessible::updateAccessibility(&ereignis);
}

int Wochenansicht::nachbar(int von, int taste) const
{
    const wochenraster& raster = zeichnung_.raster();
    const auto& ks = raster.kaesten;
    const rasterkasten& a = ks[std::size_t(von)];
    // Within a day the boxes follow each other from top to bottom.
    if (taste == Qt::Key_Up)
        return von > 0 && ks[std::size_t(von - 1)].tag == a.tag ? von - 1 : von;
    if (taste == Qt::Key_Down)
        return von + 1 < kastenzahl() && ks[std::size_t(von + 1)].tag == a.tag ? von + 1 : von;
    // Across: the box of the next day with boxes nearest in time.
    const int schritt = taste == Qt::Key_Left ? -1 : 1;
    const double mitte = a.lage.oben + a.lage.hoehe / 2;
    for (int tag = a.tag + schritt; tag >= 0 && tag < raster.tage; tag += schritt) {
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
    // Without boxes all keys go to the base class, so the code below can count on box 0 being
    // there.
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
    // Entering for the first time starts at the selected entry's box, or at the first box when
    // kastenVon() gives -1.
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
            const wochentermin h = herkunft(k);
            QString text = h.termin >= 0 && h.termin < int(quelle_.termine.size())
                               ? von1252(terminzeile(quelle_.termine[std::size_t(h.termin)]))
                               : von1252(zeile(quelle_.plan[std::size_t(h.eintrag)]));
            const QString hinweis = ueberschneidung_hinweis(quelle_, ueberschneidungen(k));
            if (!hinweis.isEmpty())
                text += u'\n' + hinweis;
            QToolTip::showText(hilfe->globalPos(), text, this, rahmen(k));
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
    const Wochenzeichnung& w = angeordnet();
    QPainter p(this);
    w.malen(p);

    // The marks last, so no neighbour's frame covers them.
    const std::vector<Kasten>& liste = w.kaesten();
    const int gewaehlt = kastenVon(auswahl_);
    if (gewaehlt >= 0) {
        const QRectF r = liste[std::size_t(gewaehlt)].rahmen;
        const QColor hl = palette().color(QPalette::Highlight);
        p.setPen(QPen(hl, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1.5, 1.5, -2.5, -2.5));
        // A second line of the opposite lightness, so the mark shows beside
        // a frame of the highlight's own colour too.
        p.setPen(QPen(kontrast(hl, Qt::black) > kontrast(hl, Qt::white) ? Qt::black : Qt::white, 1));
        p.drawRect(r.adjusted(3.5, 3.5, -4.5, -4.5));
    }
    if (hasFocus() && fokus_ >= 0 && fokus_ < int(liste.size())) {
        // Two pixels of black inside one of white: on any box, under any
        // scheme's highlight, the frame shows.
        const int innen = fokus_ == gewaehlt ? 5 : 2;
        const QRect r = liste[std::size_t(fokus_)].rahmen.adjusted(innen, innen, -innen, -innen);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        p.drawRect(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

}  // namespace horalo
