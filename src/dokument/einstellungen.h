#pragma once
// What Horalo keeps for its user between runs (recent files, the folder used
// last, the lecture period), never in a timetable file.

#include <memory>

class QSettings;

namespace horalo {

// The user's settings of the program, one file whatever the program file is
// called (the window, the command line and the tests all use the same).
std::unique_ptr<QSettings> einstellungen();

}  // namespace horalo
