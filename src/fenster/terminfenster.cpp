#include "fenster/terminfenster.h"

#include "dokument/kodierung.h"
#include "dokument/semester.h"
#include "dokument/stundenplan.h"
#include "fenster/eintragsliste.h"
#include "fenster/fragen.h"
#include "model/zeile.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalo {

namespace {

QDateEdit* datumsfeld(const QString& name, const QString& gesprochen, QWidget* eltern)
{
    auto* feld = new QDateEdit(eltern);
    feld->setObjectName(name);
    feld->setAccessibleName(gesprochen);
    feld->setCalendarPopup(true);
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    feld->setDate(QDate::currentDate());
    return feld;
}

QLineEdit* textfeld(const QString& name, const QString& gesprochen, const QString& vorgabe, QWidget* eltern)
{
    auto* feld = new QLineEdit(vorgabe, eltern);
    feld->setObjectName(name);
    feld->setAccessibleName(gesprochen);
    feld->setMaxLength(2047);
    return feld;
}

QPushButton* knopf(const QString& text, const QString& name, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

}  // namespace

Terminfenster::Terminfenster(Stundenplan& plan, Fragen& fragen, QWidget* parent)
    : QDialog(parent), plan_(plan), fragen_(fragen)
{
    setObjectName(QStringLiteral("terminfenster"));
    setWindowTitle(QStringLiteral("Termine"));

    auto* ueber = new QLabel(QStringLiteral("&Termine:"), this);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("terminListe"));
    liste_->setAccessibleName(QStringLiteral("Termine"));
    liste_->setFont(listenschrift());
    ueber->setBuddy(liste_);

    datum_ = datumsfeld(QStringLiteral("datumFeld"), QStringLiteral("Datum"), this);
    beginn_ = textfeld(QStringLiteral("beginnFeld"), QStringLiteral("Beginn"), QStringLiteral("815"), this);
    beginn_->setToolTip(QStringLiteral("von (hhmm z.B. 1315 anstatt 13:15)"));
    dauer_ = textfeld(QStringLiteral("dauerFeld"), QStringLiteral("Dauer (min)"), QStringLiteral("90"), this);
    vorlesung_ = textfeld(QStringLiteral("vorlesungFeld"), QStringLiteral("Vorlesung"), QStringLiteral("Vorlesung"), this);
    typ_ = textfeld(QStringLiteral("typFeld"), QStringLiteral("Typ"), QStringLiteral("Klausur"), this);
    trennzeichen_ = textfeld(QStringLiteral("trennzeichenFeld"), QStringLiteral("Trennzeichen"), QStringLiteral("/"), this);
    hoersaal_ = textfeld(QStringLiteral("hoersaalFeld"), QStringLiteral("Hörsaal"), QStringLiteral("Hörsaal"), this);
    farbe_knopf_ = knopf(QStringLiteral("Text&farbe"), QStringLiteral("textfarbeKnopf"), this);

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("&Datum"), datum_);
    felder->addRow(QStringLiteral("&Beginn"), beginn_);
    felder->addRow(QStringLiteral("D&auer"), dauer_);
    felder->addRow(QStringLiteral("&Vorlesung"), vorlesung_);
    felder->addRow(QStringLiteral("T&yp"), typ_);
    felder->addRow(QStringLiteral("T&rennzeichen"), trennzeichen_);
    felder->addRow(QStringLiteral("&Hörsaal"), hoersaal_);
    felder->addRow(QString(), farbe_knopf_);

    auto* hinzu = knopf(QStringLiteral("H&inzufügen"), QStringLiteral("hinzufuegenKnopf"), this);
    aendern_ = knopf(QStringLiteral("Ä&ndern"), QStringLiteral("aendernKnopf"), this);
    loeschen_ = knopf(QStringLiteral("&Löschen"), QStringLiteral("loeschenKnopf"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hinzu);
    knoepfe->addWidget(aendern_);
    knoepfe->addWidget(loeschen_);

    // The weekly entry selected in the main window.
    auto* gruppe = new QGroupBox(QStringLiteral("Ausgewählter Eintrag"), this);
    gruppe->setObjectName(QStringLiteral("eintragsGruppe"));
    eintragszeile_ = new QLabel(gruppe);
    eintragszeile_->setObjectName(QStringLiteral("eintragsZeile"));
    eintragszeile_->setFont(listenschrift());
    ausfall_ = new QListWidget(gruppe);
    ausfall_->setObjectName(QStringLiteral("ausfallListe"));
    ausfall_->setAccessibleName(QStringLiteral("Fällt aus am"));
    ausfallDatum_ = datumsfeld(QStringLiteral("ausfallDatum"), QStringLiteral("Fällt aus am"), gruppe);
    ausfallHinzu_ = knopf(QStringLiteral("Fällt a&us"), QStringLiteral("ausfallHinzufuegen"), gruppe);
    ausfallWeg_ = knopf(QStringLiteral("Findet &statt"), QStringLiteral("ausfallEntfernen"), gruppe);
    abAn_ = new QCheckBox(QStringLiteral("&Erster Tag"), gruppe);
    abAn_->setObjectName(QStringLiteral("abAn"));
    ab_ = datumsfeld(QStringLiteral("abFeld"), QStringLiteral("Erster Tag"), gruppe);
    bisAn_ = new QCheckBox(QStringLiteral("Letzter Ta&g"), gruppe);
    bisAn_->setObjectName(QStringLiteral("bisAn"));
    bis_ = datumsfeld(QStringLiteral("bisFeld"), QStringLiteral("Letzter Tag"), gruppe);
    spanne_ = knopf(QStringLiteral("Überneh&men"), QStringLiteral("spanneUebernehmen"), gruppe);

    auto* ausfallzeile = new QHBoxLayout;
    ausfallzeile->addWidget(ausfallDatum_);
    ausfallzeile->addWidget(ausfallHinzu_);
    ausfallzeile->addWidget(ausfallWeg_);
    auto* spannenzeile = new QHBoxLayout;
    spannenzeile->addWidget(abAn_);
    spannenzeile->addWidget(ab_);
    spannenzeile->addWidget(bisAn_);
    spannenzeile->addWidget(bis_);
    spannenzeile->addWidget(spanne_);
    auto* innen = new QVBoxLayout(gruppe);
    innen->addWidget(eintragszeile_);
    innen->addWidget(ausfall_);
    innen->addLayout(ausfallzeile);
    innen->addLayout(spannenzeile);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(ueber);
    spalte->addWidget(liste_, 2);
    spalte->addLayout(felder);
    spalte->addLayout(knoepfe);
    spalte->addWidget(gruppe, 1);

    connect(hinzu, &QPushButton::clicked, this, &Terminfenster::hinzufuegen);
    connect(aendern_, &QPushButton::clicked, this, &Terminfenster::aendern);
    connect(loeschen_, &QPushButton::clicked, this, &Terminfenster::loeschen);
    connect(farbe_knopf_, &QPushButton::clicked, this, &Terminfenster::farbeWaehlen);
    connect(ausfallHinzu_, &QPushButton::clicked, this, &Terminfenster::ausfallHinzufuegen);
    connect(ausfallWeg_, &QPushButton::clicked, this, &Terminfenster::ausfallEntfernen);
    connect(spanne_, &QPushButton::clicked, this, &Terminfenster::spanneUebernehmen);
    connect(liste_, &QListWidget::currentRowChanged, this, &Terminfenster::terminGewaehlt);
    connect(abAn_, &QCheckBox::toggled, ab_, &QWidget::setEnabled);
    connect(bisAn_, &QCheckBox::toggled, bis_, &QWidget::setEnabled);
    // Every change of the document shows, Open and New too.
    connect(&plan_, &Stundenplan::inhaltGeaendert, this, [this] {
        listeFuellen();
        eintragsteilFuellen();
    });
    connect(&plan_, &Stundenplan::tabelleGekommen, this, [this] {
        eintrag_ = -1;
        listeFuellen();
        eintragsteilFuellen();
    });
    listeFuellen();
    eintragsteilFuellen();
    resize(640, 620);
}

int Terminfenster::gewaehlt() const
{
    const int i = liste_->currentRow();
    return plan_.termin(i) ? i : -1;
}

void Terminfenster::listeFuellen()
{
    const int vorher = liste_->currentRow();
    const QSignalBlocker ruhig(liste_);
    liste_->clear();
    for (const termintype& s : plan_.termine()) {
        auto* z = new QListWidgetItem(von1252(terminzeile(s)), liste_);
        if (s.Farbe != 0)
            z->setForeground(farbe_zu_qcolor(s.Farbe));
    }
    if (vorher >= 0 && vorher < liste_->count())
        liste_->setCurrentRow(vorher);
    aendern_->setEnabled(gewaehlt() >= 0);
    loeschen_->setEnabled(gewaehlt() >= 0);
}

void Terminfenster::eintragSetzen(int eintrag)
{
    eintrag_ = plan_.eintrag(eintrag) ? eintrag : -1;
    eintragsteilFuellen();
}

void Terminfenster::eintragsteilFuellen()
{
    const plantype* e = plan_.eintrag(eintrag_);
    if (!e)
        eintrag_ = -1;
    eintragszeile_->setText(e ? von1252(zeile(*e)) : QStringLiteral("Kein Eintrag gewählt."));
    ausfall_->clear();
    if (e)
        for (const datum& d : e->Ausfall)
            ausfall_->addItem(QStringLiteral("fällt aus am ") + QString::fromStdString(datum_anzeige(d)));
    for (QWidget* w : std::initializer_list<QWidget*>{ausfall_, ausfallDatum_, ausfallHinzu_, ausfallWeg_, abAn_, bisAn_, spanne_})
        w->setEnabled(e != nullptr);
    const QSignalBlocker a(abAn_), b(bisAn_);
    abAn_->setChecked(e && e->Ab);
    bisAn_->setChecked(e && e->Bis);
    if (e && e->Ab)
        ab_->setDate(als_qdate(*e->Ab));
    if (e && e->Bis)
        bis_->setDate(als_qdate(*e->Bis));
    ab_->setEnabled(abAn_->isChecked());
    bis_->setEnabled(bisAn_->isChecked());
}

void Terminfenster::terminGewaehlt()
{
    const termintype* s = plan_.termin(gewaehlt());
    aendern_->setEnabled(s != nullptr);
    loeschen_->setEnabled(s != nullptr);
    if (!s)
        return;
    datum_->setDate(als_qdate(s->Datum));
    beginn_->setText(QString::number(minuten_zu_hhmm(s->Beginn)));
    dauer_->setText(QString::number(s->Dauer));
    vorlesung_->setText(von1252(s->Vorlesung));
    typ_->setText(von1252(s->Typ));
    trennzeichen_->setText(von1252(s->Trennzeichen));
    hoersaal_->setText(von1252(s->Hoersaal));
    farbe_ = s->Farbe;
}

termintype Terminfenster::ausFeldern() const
{
    termintype s;
    s.Datum = aus_qdate(datum_->date());
    s.Beginn = beginn_aus_text(nach1252(beginn_->text()));
    s.Dauer = dauer_aus_text(nach1252(dauer_->text()));
    s.Vorlesung = nach1252(vorlesung_->text());
    s.Typ = nach1252(typ_->text());
    s.Trennzeichen = nach1252(trennzeichen_->text());
    s.Hoersaal = nach1252(hoersaal_->text());
    s.Farbe = farbe_;
    return s;
}

void Terminfenster::hinzufuegen()
{
    const std::optional<int> i = plan_.terminHinzufuegen(ausFeldern());
    if (!i) {
        fragen_.fehler(termine_voll_meldung());
        return;
    }
    liste_->setCurrentRow(*i);
}

void Terminfenster::aendern()
{
    if (const std::optional<int> i = plan_.terminAendern(gewaehlt(), ausFeldern()))
        liste_->setCurrentRow(*i);
}

void Terminfenster::loeschen()
{
    const int i = gewaehlt();
    if (i >= 0)
        plan_.terminLoeschen(i);
}

void Terminfenster::farbeWaehlen()
{
    if (const std::optional<QColor> f = fragen_.farbeWaehlen(farbe_zu_qcolor(farbe_)))
        farbe_ = qcolor_zu_farbe(*f);
}

void Terminfenster::ausfallHinzufuegen()
{
    const plantype* e = plan_.eintrag(eintrag_);
    if (!e)
        return;
    std::vector<datum> ausfall = e->Ausfall;
    ausfall.push_back(aus_qdate(ausfallDatum_->date()));
    if (static_cast<int>(e->Ausfall.size()) >= ausfallgrenze)
        fragen_.fehler(QStringLiteral("Ein Eintrag hat höchstens %1 Ausfalltage.").arg(ausfallgrenze));
    else
        plan_.eintragsdatenSetzen(eintrag_, e->Ab, e->Bis, ausfall);
}

void Terminfenster::ausfallEntfernen()
{
    const plantype* e = plan_.eintrag(eintrag_);
    const int zeile = ausfall_->currentRow();
    if (!e || zeile < 0 || zeile >= static_cast<int>(e->Ausfall.size()))
        return;
    std::vector<datum> ausfall = e->Ausfall;
    ausfall.erase(ausfall.begin() + zeile);
    plan_.eintragsdatenSetzen(eintrag_, e->Ab, e->Bis, ausfall);
}

void Terminfenster::spanneUebernehmen()
{
    const plantype* e = plan_.eintrag(eintrag_);
    if (!e)
        return;
    std::optional<datum> ab, bis;
    if (abAn_->isChecked())
        ab = aus_qdate(ab_->date());
    if (bisAn_->isChecked())
        bis = aus_qdate(bis_->date());
    if (ab && bis && *bis < *ab) {
        fragen_.fehler(QStringLiteral("Der letzte Tag liegt vor dem ersten."));
        return;
    }
    plan_.eintragsdatenSetzen(eintrag_, ab, bis, e->Ausfall);
}

}  // namespace horalo
