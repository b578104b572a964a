#pragma once
// The entry form: the title and the fields below the list, and the commands
// on them (Hinzufügen, Ändern, Löschen, Textfarbe, a line chosen in the list).
// It changes the timetable only through the document, and shows what the
// list's selection chooses.

#include "model/plan.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace horalo {

class Eintragsliste;
class Farbfeld;
class Fragen;
class Hinweiszeile;
class Stundenplan;

// The form's controls, which the window builds and lays out.
struct eingabefelder {
    QLineEdit* titel = nullptr;
    QListView* liste = nullptr;
    QComboBox* tag = nullptr;
    QLineEdit* beginn = nullptr;
    QLineEdit* dauer = nullptr;
    QLineEdit* vorlesung = nullptr;
    QLineEdit* typ = nullptr;
    QLineEdit* trennzeichen = nullptr;
    QLineEdit* hoersaal = nullptr;
    Farbfeld* farbe = nullptr;
    QComboBox* woche = nullptr;
    QPushButton* hinzufuegen = nullptr;
    QPushButton* aendern = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* textfarbe = nullptr;
    // Where the form says that a begin or duration text gave the default.
    Hinweiszeile* vorgabe = nullptr;
};

class Eingabeformular : public QObject {
    Q_OBJECT

public:
    // `liste` is the model of `felder.liste`; the fields' present texts are
    // what New goes back to.
    Eingabeformular(Stundenplan& plan, Eintragsliste& liste, const eingabefelder& felder,
                    Fragen& fragen, QObject* parent = nullptr);

    // The line selected in the list, or -1.
    int auswahl() const;

public slots:
    void hinzufuegen();
    void aendern();
    void loeschen();
    void textfarbeWaehlen();
    // Shows the selected line's entry in the fields.
    void auswahlZeigen();
    // Selects line i and shows it in the fields, as a click on the line does;
    // nothing for a line that is not there.
    void eintragZeigen(int i);
    // The fields as the form started them, for New.
    void zuruecksetzen();

signals:
    // Show selection has written plan[zeile] into the fields.
    void auswahlGezeigt(int zeile);

private:
    // The one way the program selects a line (none for -1): the list's
    // selection handler does not take it for the user's choice. While the
    // document changes, its own moves of the selection are passed over too.
    void auswaehlen(int i);
    // After the program changed the table: selects line i and shows it.
    void zeigenNachBefehl(int i);
    // The entry the fields describe, as Add and Change store it; with
    // `hinweis`, what of it the default took the place of, as the note says
    // it ("„abc“ ist keine Uhrzeit – 8:15 eingesetzt"), else empty.
    plantype eingabe(QString* hinweis = nullptr) const;
    // Shows the note at the fields, or takes it away when `text` is empty.
    void vorgabeHinweisen(const QString& text);
    // `hinweis` and, after it, what plan[i] clashes with.
    QString mitUeberschneidung(const QString& hinweis, int i) const;

    Stundenplan& plan_;
    Eintragsliste& liste_;
    eingabefelder felder_;
    Fragen& fragen_;
    bool programmwahl_ = false;
    // The begin field's text as Show selection wrote it, and the minutes it
    // came from: while the field holds just that text, Change and Add take
    // those minutes. The hhmm text of a begin late in the 32-bit range is
    // beyond it and would read as no number (and so as 8:15).
    QString beginnText_;
    std::int32_t beginnMinuten_ = 0;
    // The fields' texts and the colour as the form starts them, for New.
    QList<QPair<QLineEdit*, QString>> startfelder_;
    std::int32_t startfarbe_ = 0;
};

}  // namespace horalo
