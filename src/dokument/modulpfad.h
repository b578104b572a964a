#pragma once

#include <QString>

namespace horalo {

// Where a module the program loads on first use lies: beside the program
// (the build tree, the tests), else where the installation puts it relative
// to the program's folder (beside the calendar reader).
QString modulpfad(const QString& datei);

}  // namespace horalo
