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

// `argumente` (the program's name first) without Qt's standard options
// (-style, -platform, -reverse, -qwindowgeometry …), taken as QApplication
// takes them from argc and argv, up to a "--": the program's own arguments.
// The functions below expect these.
QStringList ohne_qt_optionen(const QStringList& argumente);

// How many of `argumente` Qt is to see: those before a "--", so that a name
// after it stays a name even where Qt knows it as an option.
int fuer_qt(const QStringList& argumente);

// Whether the program's own arguments ask for something other than the
// window: any option before a "--".
bool ohne_fenster(const QStringList& argumente);

// Whether the conversion asked for paints its output (a PDF or a picture), which needs a
// QGuiApplication rather than the core application alone.
bool braucht_maler(const QStringList& argumente);

// Runs the command line without a window: makes the application object it
// needs, writes to standard output and standard error, returns the exit
// status. Qt's standard options are of no use there and go unheeded.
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
