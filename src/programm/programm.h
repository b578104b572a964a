#pragma once
// What every start of the program sets up before its window exists.

class QApplication;
class QWidget;

namespace horalo {

// A file-size limit of the shell (`ulimit -f`) turned from the end of the
// process into a failed write that the commands report, as a full disk.
void dateigrenze_abfangen();

// For the window: German texts and the desktop entry's name (main has
// already caught the file-size limit, for the command line too).
// Returns false when Qt's German translation is missing (the program still
// runs).
bool programm_einrichten(QApplication& app);

// The program's icon for its windows, from the sizes the desktop installs,
// once `fenster` has painted for the first time: reading the pictures waits
// until the window is there, and the window manager shows the icon a moment
// later.
void symbol_nach_erstem_bild(QApplication& app, QWidget& fenster);

}  // namespace horalo
