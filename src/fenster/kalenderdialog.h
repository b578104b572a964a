#pragma once
// The calendar export's question: which days the lectures run, the state
// whose holidays fall out, and the lecture-free periods.

#include "dokument/kalendertage.h"
#include "kalender/feiertage.h"

#include <QDate>
#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace horalo {

// "Erster Vorlesungstag" and "Letzter Vorlesungstag", German dates with a
// calendar to pick from. OK stays disabled while the last day lies before the
// first, and a line says why. Below them the "Bundesland" and the list of
// lecture-free periods: "Hinzufügen" takes the von–bis days shown beside it
// (only while bis is not before von), "Entfernen" the chosen line. Until the
// user changes that list it follows the period: what was remembered with it,
// or the Christmas break of a winter semester.
class Kalenderdialog : public QDialog {
    Q_OBJECT

public:
    explicit Kalenderdialog(QWidget* parent = nullptr);

    void setzen(QDate von, QDate bis);
    QDate von() const;
    QDate bis() const;

    void landSetzen(std::optional<bundesland> land);
    std::optional<bundesland> land() const;

    // Minutes before each begin; 0: no reminder.
    void erinnerungSetzen(int minuten);
    int erinnerung() const;

    // Sorted by their first day; a period listed twice counts once.
    void freieSetzen(const std::vector<freie_zeit>& frei);
    std::vector<freie_zeit> freie() const;

private:
    void pruefen();
    void freiPruefen();
    void zeitraumGeaendert();
    void freiHinzufuegen();
    void freiEntfernen();

    QDateEdit* von_ = nullptr;
    QDateEdit* bis_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPushButton* ok_ = nullptr;
    QComboBox* land_ = nullptr;
    QComboBox* erinnerung_ = nullptr;
    QDateEdit* freiVon_ = nullptr;
    QDateEdit* freiBis_ = nullptr;
    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* entfernen_ = nullptr;
    QListWidget* freie_ = nullptr;
    QLabel* freiHinweis_ = nullptr;
    // Set once the user added or removed a free period: the list then no
    // longer follows the period.
    bool freieBearbeitet_ = false;
};

}  // namespace horalo
