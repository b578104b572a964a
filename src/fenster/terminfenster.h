#pragma once
// The dated sittings of the timetable in a window of their own ("Termine"):
// a list in the entry list's line form with the date in front, the fields
// of a sitting with Hinzufügen/Ändern/Löschen as in the main window, and the
// selected weekly entry's cancelled dates and its first and last date.

#include "model/plan.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace horalo {

class Fragen;
class Stundenplan;

class Terminfenster : public QDialog {
    Q_OBJECT

public:
    Terminfenster(Stundenplan& plan, Fragen& fragen, QWidget* parent = nullptr);

    // The weekly entry whose cancelled dates and span the window shows
    // (the main list's selection); -1 for none.
    void eintragSetzen(int eintrag);
    int eintrag() const { return eintrag_; }

private:
    void listeFuellen();
    void eintragsteilFuellen();
    void terminGewaehlt();
    termintype ausFeldern() const;
    void hinzufuegen();
    void aendern();
    void loeschen();
    void farbeWaehlen();
    void ausfallHinzufuegen();
    void ausfallEntfernen();
    void spanneUebernehmen();
    int gewaehlt() const;

    Stundenplan& plan_;
    Fragen& fragen_;
    int eintrag_ = -1;
    std::int32_t farbe_ = 0;

    QListWidget* liste_ = nullptr;
    QDateEdit* datum_ = nullptr;
    QLineEdit* beginn_ = nullptr;
    QLineEdit* dauer_ = nullptr;
    QLineEdit* vorlesung_ = nullptr;
    QLineEdit* typ_ = nullptr;
    QLineEdit* trennzeichen_ = nullptr;
    QLineEdit* hoersaal_ = nullptr;
    QPushButton* farbe_knopf_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* loeschen_ = nullptr;

    QLabel* eintragszeile_ = nullptr;
    QListWidget* ausfall_ = nullptr;
    QDateEdit* ausfallDatum_ = nullptr;
    QPushButton* ausfallHinzu_ = nullptr;
    QPushButton* ausfallWeg_ = nullptr;
    QCheckBox* abAn_ = nullptr;
    QDateEdit* ab_ = nullptr;
    QCheckBox* bisAn_ = nullptr;
    QDateEdit* bis_ = nullptr;
    QPushButton* spanne_ = nullptr;
};

}  // namespace horalo
