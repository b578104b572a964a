#pragma once
// The command line. `horalo [DATEI]` opens the window (with that timetable);
// `horalo --export AUSGABE DATEI` converts without a window or a display,
// through the same reader and the same export functions as the menu.

#include <QString>
#include <QStringList>

#include <optional>

namespace horalo {

// Exit statuses of the command line.
inline constexpr int befehl_ok = 0;
inline constexpr int befehl_dateifehler = 1;  // a file that cannot be read or written
inline constexpr int befehl_aufruffehler = 2; // wrong arguments

// Whether `argumente` (the program's name first) ask for something other
// than the window: any option before a "--".
bool ohne_fenster(const QStringList& argumente);

// Whether the conversion asked for paints its output (a PDF), which needs a
// QGuiApplication rather than the core application alone.
bool braucht_maler(const QStringList& argumente);

// Runs the command line without a window: makes the application object it
// needs, writes to standard output and standard error, returns the exit status.
int ohne_fenster_ausfuehren(int argc, char* argv[]);

// What a run without a window printed and returned.
struct befehlsausgang {
    int status = befehl_ok;
    QString ausgabe;  // standard output
    QString fehler;   // standard error
};

// The command line as a function: needs an application object, with Qt's
// German translation installed for the parser's own texts.
befehlsausgang befehlszeile_ausfuehren(const QStringList& argumente);

// The window's arguments: the file to open at start, if any; or the message
// for wrong arguments (status befehl_aufruffehler).
struct fensterstart {
    std::optional<QString> datei;
    QString fehler;
};
fensterstart fenster_argumente(const QStringList& argumente);

}  // namespace horalo
