#pragma once
// The week window for screen readers: the window is a list named after it,
// each box a list item whose name is the entry as one would say it.

#include "kalender/datum.h"
#include "model/plan.h"

#include <QString>

namespace horalo {

// "Montag, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax": the day of the
// column the box stands in, the times, the lecture, the kind spelled out
// where it is one of V, Ü, S, P, T, the room, and ", A-Woche" or ", B-Woche"
// for entries held every other week. Empty texts are left out.
QString eintrag_ansage(const plantype& e);
// In a calendar week: "Montag, 9. November 2026, 8:15 bis 9:45, …", and
// ", einzelner Termin" at the end of a dated sitting.
QString eintrag_ansage(const plantype& e, const datum& am, bool datiert);

// Lets QAccessible build the week window's interface; once is enough.
void wochenzugang_einrichten();

}  // namespace horalo
