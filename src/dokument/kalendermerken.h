#pragma once
// What the calendar dialog remembers in the user's settings for its next
// suggestion: the lecture period chosen last, its free periods, the state.

#include "dokument/kalendertage.h"
#include "kalender/feiertage.h"

#include <optional>
#include <vector>

namespace horalo {

// The period chosen last; nothing when none was remembered or a hand edit
// left no sound period (two days of moegliche_tage, the first not after the
// last).
std::optional<vorlesungstage> gemerkte_tage();

// The free periods remembered with that period; nothing when none were
// remembered (an empty list is a choice of none). A hand-edited entry that is
// no sound period is left out.
std::optional<std::vector<freie_zeit>> gemerkte_freie_zeiten();

// Remembers the period chosen in the dialog and its free periods.
void tage_merken(QDate von, QDate bis, const std::vector<freie_zeit>& frei);

// The state chosen last (none: only the nationwide holidays), and
// remembering it.
std::optional<bundesland> gemerktes_land();
void land_merken(std::optional<bundesland> land);

}  // namespace horalo
