#pragma once
// The bytes of each kind of export, made from a table and its title: the
// window's commands and the command line write exactly the same files.

#include "model/plan.h"

#include <QString>

#include <string>

namespace horalo {

// The PostScript document, with the clock read for its header and once more
// for its creation note. Lays out the columns of `t` (spalten_berechnen).
std::string postscript_export(plantabelle& t, const QString& titel, bool querformat);

}  // namespace horalo
