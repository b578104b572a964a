#pragma once
// Occurrences as entries of the week: grouped by weekday, begin, duration,
// summary and location, a group of two weeks or more an entry, with a colour.

#include "kalender/icsleser.h"
#include "kalender/kalenderimport.h"

namespace horalo {

// The entries of what was read, in the order of the table, and all that is
// left out: what was left out in reading, then what gives no entry.
importergebnis gruppieren(gelesene_termine l);

}  // namespace horalo
