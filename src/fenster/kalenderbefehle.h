#pragma once
// The calendar commands: the iCalendar export with its period dialog, and
// the import of an iCalendar file through its preview.

#include "dokument/leserprozess.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace horalo {

class Fragen;
class Kalenderdialog;
class Stundenplan;

class Kalenderbefehle : public QObject {
    Q_OBJECT

public:
    // Its dialogs are modal over `fenster`.
    Kalenderbefehle(Stundenplan& plan, Fragen& fragen, QWidget* fenster, QObject* parent = nullptr);

public slots:
    void kalenderExportieren();
    // Asks for an iCalendar file and imports it through its preview.
    void kalenderImportieren();
    // Reads the iCalendar file `name` and shows its preview; what the user
    // keeps checked is added to the timetable, as far as it has room.
    void kalenderdateiImportieren(const QString& name);

public:
    // Another reader program and other limits, for a test's reader that
    // misbehaves.
    void leserEinstellen(const QString& programm, const leserschranken& schranken);

private:
    // The calendar read by the reader process; while it reads (after a
    // moment), "Kalender wird gelesen …" with "Abbrechen" over the window.
    // Nothing when the user cancelled.
    std::optional<kalendereinlesung> einlesen(const QString& name);

    // Made on first use and kept, so it shows what was chosen last.
    Kalenderdialog* kalenderdialog();

    Stundenplan& plan_;
    Fragen& fragen_;
    QWidget* fenster_;
    Kalenderdialog* kalenderdialog_ = nullptr;
    QString leserprogramm_ = horalo::leserprogramm();
    leserschranken schranken_;
};

}  // namespace horalo
