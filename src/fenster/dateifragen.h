#pragma once
// The questions and messages around writing a file that every command which
// writes one shares: Save and the exports.

#include "fenster/fragen.h"

#include <QString>

#include <optional>
#include <string>

namespace horalo {

class Stundenplan;

// For an existing regular file other than `bisher`: asks whether to replace
// it. True when the caller may write.
bool ersetzen_erlaubt(Fragen& fragen, const QString& name, const QString& bisher);

// For the timetable's file, changed on disk since it was opened or saved:
// asks whether to save all the same. True when the caller may write.
bool veraendert_erlaubt(Fragen& fragen, const Stundenplan& plan, const QString& name);

// An output onto the timetable's own file is refused with a message.
bool exportziel_erlaubt(Fragen& fragen, const Stundenplan& plan, const QString& name);

// How an export's save dialog shows: titled by its command, with its file
// type (by its name alone with `nurName`); with `eigenerName` it offers the
// timetable file's name with `endung` instead of the name chosen last.
struct exportdialog {
    QString titel;
    QString filter;
    QString endung;
    bool nurName = false;
    bool eigenerName = true;
    // A second extension the chosen name may end in instead of `endung`
    // (".svg" beside ".png"), by the same exact rule.
    QString andereEndung = {};
};

// Every export: the save dialog as `wie` says, the chosen name with `endung`
// appended by the exact rule, after the questions; nothing when the user
// cancels or may not write there.
std::optional<QString> exportziel_waehlen(Fragen& fragen, const Stundenplan& plan,
                                          const exportdialog& wie);

// Writes an export safely and remembers it as the document's last export
// target; on failure the German message, and false.
bool export_schreiben(Fragen& fragen, Stundenplan& plan, const QString& name,
                      const std::string& bytes,
                      const QString& warum = QString());

}  // namespace horalo
