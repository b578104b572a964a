#include "fenster/eingabeformular.h"

#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "fenster/eingabefilter.h"
#include "fenster/eintragsliste.h"
#include "fenster/farbfeld.h"
#include "fenster/fragen.h"
#include "model/eingabezeit.h"
#include "model/zahltext.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>

namespace horalo {

namespace {

std::string text1252(const QLineEdit* feld)
{
    return nach1252(feld->text());
}

// The week choice's lines, in the order of wochenart.
constexpr wochenart wochenarten[] = {wochenart::jede, wochenart::A, wochenart::B};

}  // namespace

Eingabeformular::Eingabeformular(Stundenplan& plan, Eintragsliste& liste,
                                 const eingabefelder& felder, Fragen& fragen, QObject* parent)
    : QObject(parent), plan_(plan), liste_(liste), felder_(felder), fragen_(fragen)
{
    for (QLineEdit* feld : {felder_.beginn, felder_.dauer, felder_.vorlesung, felder_.typ,
                            felder_.trennzeichen, felder_.hoersaal})
        startfelder_.append({feld, feld->text()});
    startfarbe_ = felder_.farbe->farbe();

    connect(felder_.liste->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection&, const QItemSelection& abgewaehlt) {
                if (programmwahl_ || plan_.aendertSich())
                    return;
                // The user cannot clear the selection (a Ctrl+click on the
                // selected line, a click below the lines): the line stays
                // selected and the fields as they are, so Change and Delete
                // still have their line.
                if (auswahl() < 0 && !abgewaehlt.isEmpty()) {
                    auswaehlen(abgewaehlt.indexes().first().row());
                    return;
                }
                auswahlZeigen();
            });
    connect(felder_.hinzufuegen, &QPushButton::clicked, this, &Eingabeformular::hinzufuegen);
    connect(felder_.aendern, &QPushButton::clicked, this, &Eingabeformular::aendern);
    connect(felder_.loeschen, &QPushButton::clicked, this, &Eingabeformular::loeschen);
    connect(felder_.textfarbe, &QPushButton::clicked, this, &Eingabeformular::textfarbeWaehlen);

    // A timetable replaced as a whole shows its first entry, as after Open.
    connect(&plan_, &Stundenplan::tabelleGekommen, this,
            [this] { zeigenNachBefehl(plan_.anzahl() > 0 ? 0 : -1); });
    connect(felder_.titel, &QLineEdit::textChanged, &plan_, &Stundenplan::titelSetzen);
    connect(&plan_, &Stundenplan::titelGeaendert, this, [this](const QString& titel) {
        // The program's own text, as a file held it.
        if (felder_.titel->text() != titel)
            programmtext_setzen(felder_.titel, titel);
    });
}

void Eingabeformular::zuruecksetzen()
{
    felder_.tag->setCurrentIndex(0);
    felder_.woche->setCurrentIndex(0);
    for (const auto& [feld, text] : startfelder_)
        programmtext_setzen(feld, text);
    felder_.farbe->setFarbe(startfarbe_);
    beginnText_ = QString();
}

void Eingabeformular::eintragZeigen(int i)
{
    if (i >= 0 && i < liste_.rowCount())
        zeigenNachBefehl(i);
}

int Eingabeformular::auswahl() const
{
    const QModelIndexList zeilen = felder_.liste->selectionModel()->selectedIndexes();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

void Eingabeformular::auswaehlen(int i)
{
    QScopedValueRollback<bool> programm(programmwahl_, true);
    QItemSelectionModel* wahl = felder_.liste->selectionModel();
    if (i < 0 || i >= liste_.rowCount()) {
        wahl->clear();
        return;
    }
    const QModelIndex zeile = liste_.index(i);
    wahl->setCurrentIndex(zeile, QItemSelectionModel::ClearAndSelect);
    felder_.liste->scrollTo(zeile);
}

plantype Eingabeformular::eingabe() const
{
    plantype e;
    e.Tag = nach1252(felder_.tag->currentText());
    const QString beginnFeld = felder_.beginn->text();
    e.Beginn = !beginnText_.isNull() && beginnFeld == beginnText_ ? beginnMinuten_
                                                                  : beginn_eingabe(nach1252(beginnFeld)).minuten;
    e.Dauer = dauer_eingabe(text1252(felder_.dauer)).minuten;
    e.Vorlesung = text1252(felder_.vorlesung);
    e.Typ = text1252(felder_.typ);
    e.Hoersaal = text1252(felder_.hoersaal);
    e.Trennzeichen = text1252(felder_.trennzeichen);
    e.Farbe = felder_.farbe->farbe();
    e.Woche = wochenarten[std::clamp(felder_.woche->currentIndex(), 0, 2)];
    return e;
}

void Eingabeformular::zeigenNachBefehl(int i)
{
    auswaehlen(i);
    auswahlZeigen();
}

void Eingabeformular::hinzufuegen()
{
    const std::optional<int> i = plan_.hinzufuegen(eingabe());
    if (!i) {
        fragen_.fehler(voll_meldung());
        return;
    }
    zeigenNachBefehl(*i);
}

void Eingabeformular::aendern()
{
    const int i = auswahl();
    if (i < 0)
        return;
    if (const std::optional<int> neu = plan_.aendern(i, eingabe()))
        zeigenNachBefehl(*neu);
}

void Eingabeformular::loeschen()
{
    const int i = auswahl();
    if (i < 0)
        return;
    plan_.loeschen(i);
    zeigenNachBefehl(i < plan_.anzahl() ? i : i - 1);
}

void Eingabeformular::auswahlZeigen()
{
    const int i = auswahl();
    const plantype* e = liste_.eintrag(i);
    if (!e)
        return;
    felder_.tag->setCurrentIndex(tagindex(e->Tag));
    felder_.farbe->setFarbe(e->Farbe);
    felder_.woche->setCurrentIndex(static_cast<int>(
        std::find(std::begin(wochenarten), std::end(wochenarten), e->Woche) - std::begin(wochenarten)));
    // The program's own texts: what the file held goes back as it was.
    beginnText_ = QString::fromStdString(zahl_zu_text(minuten_zu_hhmm(e->Beginn)));
    beginnMinuten_ = e->Beginn;
    programmtext_setzen(felder_.beginn, beginnText_);
    programmtext_setzen(felder_.dauer, QString::fromStdString(zahl_zu_text(e->Dauer)));
    programmtext_setzen(felder_.trennzeichen, von1252(e->Trennzeichen));
    programmtext_setzen(felder_.vorlesung, von1252(e->Vorlesung));
    programmtext_setzen(felder_.typ, von1252(e->Typ));
    programmtext_setzen(felder_.hoersaal, von1252(e->Hoersaal));
    // Long texts show from their start, not scrolled to their end.
    for (QLineEdit* feld : {felder_.beginn, felder_.dauer, felder_.trennzeichen, felder_.vorlesung,
                            felder_.typ, felder_.hoersaal})
        feld->setCursorPosition(0);
    emit auswahlGezeigt(i);
}

void Eingabeformular::textfarbeWaehlen()
{
    if (const std::optional<QColor> farbe = fragen_.farbeWaehlen(farbe_zu_qcolor(felder_.farbe->farbe())))
        felder_.farbe->setFarbe(qcolor_zu_farbe(*farbe));
}

}  // namespace horalo
