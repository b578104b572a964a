#include "fenster/eingabeformular.h"

#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "dokument/ueberschneidungstext.h"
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
#include <QShortcut>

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
    // Return in a field adds, as the button does.
    for (QLineEdit* feld : {felder_.beginn, felder_.dauer, felder_.vorlesung, felder_.typ,
                            felder_.trennzeichen, felder_.hoersaal})
        connect(feld, &QLineEdit::returnPressed, this, &Eingabeformular::hinzufuegen);
    // Entf in the list deletes its selected line, as the button does.
    auto* entfernen = new QShortcut(QKeySequence::Delete, felder_.liste, nullptr, nullptr, Qt::WidgetShortcut);
    connect(entfernen, &QShortcut::activated, this, &Eingabeformular::loeschen);
    // The note about a default goes at the next edit of its fields.
    for (QLineEdit* feld : {felder_.beginn, felder_.dauer})
        connect(feld, &QLineEdit::textChanged, this, [this] { vorgabeHinweisen(QString()); });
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

plantype Eingabeformular::eingabe(QString* hinweis) const
{
    plantype e;
    e.Tag = nach1252(felder_.tag->currentText());
    const QString beginnFeld = felder_.beginn->text();
    QStringList vorgaben;
    if (!beginnText_.isNull() && beginnFeld == beginnText_) {
        e.Beginn = beginnMinuten_;
    } else {
        const eingabezeit beginn = beginn_eingabe(nach1252(beginnFeld));
        e.Beginn = beginn.minuten;
        if (beginn.vorgabe)
            vorgaben << QStringLiteral("„%1“ ist keine Uhrzeit – %2:%3 eingesetzt")
                            .arg(beginnFeld)
                            .arg(e.Beginn / 60)
                            .arg(e.Beginn % 60, 2, 10, QLatin1Char('0'));
    }
    const eingabezeit dauer = dauer_eingabe(text1252(felder_.dauer));
    e.Dauer = dauer.minuten;
    if (dauer.vorgabe)
        vorgaben << QStringLiteral("„%1“ ist keine Dauer – %2 min eingesetzt").arg(felder_.dauer->text()).arg(e.Dauer);
    if (hinweis)
        *hinweis = vorgaben.join(QStringLiteral("; "));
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
    QString hinweis;
    const std::optional<int> i = plan_.hinzufuegen(eingabe(&hinweis));
    if (!i) {
        fragen_.fehler(voll_meldung());
        return;
    }
    zeigenNachBefehl(*i);
    // After the fields show the entry, which would take it away again.
    vorgabeHinweisen(mitUeberschneidung(hinweis, *i));
}

QString Eingabeformular::mitUeberschneidung(const QString& hinweis, int i) const
{
    const std::optional<semesterlage> s = semester_aus(plan_.tabelle().semester);
    const ueberschneidungsliste je = ueberschneidungen_je(plan_.tabelle(), s ? &*s : nullptr);
    const QString mit = i >= 0 && std::size_t(i) < je.eintraege.size()
                            ? ueberschneidung_hinweis(plan_.tabelle(), je.eintraege[std::size_t(i)])
                            : QString();
    if (mit.isEmpty())
        return hinweis;
    return hinweis.isEmpty() ? mit : hinweis + QStringLiteral("; ") + mit;
}

void Eingabeformular::aendern()
{
    const int i = auswahl();
    if (i < 0)
        return;
    QString hinweis;
    if (const std::optional<int> neu = plan_.aendern(i, eingabe(&hinweis))) {
        zeigenNachBefehl(*neu);
        vorgabeHinweisen(mitUeberschneidung(hinweis, *neu));
    }
}

void Eingabeformular::vorgabeHinweisen(const QString& text)
{
    if (!felder_.vorgabe)
        return;
    // The fields carry it too, for a screen reader that comes back to them.
    for (QLineEdit* feld : {felder_.beginn, felder_.dauer})
        feld->setAccessibleDescription(text.isEmpty() ? QString() : text);
    if (text.isEmpty())
        felder_.vorgabe->verbergen();
    else
        felder_.vorgabe->bleibendZeigen(text);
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
