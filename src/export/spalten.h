#pragma once
// Column layout of the exported week grid.

#include "model/plan.h"

namespace horalo {

// Sets Spaltenzahl and Spalte of every entry in use, nothing else. Entries
// that follow each other in the table on the same day and overlap share the
// day's width: a run gets its length as column count and the columns 0, 1, 2,
// ... in table order. Only direct neighbours are compared, so an entry that
// overlaps an earlier one but not its predecessor starts a new run at full
// width and is drawn over the earlier box. Touching entries do not overlap.
void spalten_berechnen(plantabelle& t);

}  // namespace horalo
