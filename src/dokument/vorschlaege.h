#pragma once
// What the calendar export suggests, in its dialog and on the command line.

#include "dokument/kalendertage.h"

#include <vector>

namespace horalo {

// The lecture period most semesters have that is running on `heute`, or else
// the next one.
vorlesungstage uebliche_vorlesungstage(QDate heute);

// The period on `heute`: the one chosen last while it has not ended; after
// it, the usual period of the semester running or coming.
vorlesungstage vorgeschlagene_tage(QDate heute);

// The lecture-free periods for the period `von` .. `bis`: those remembered
// with that very period; else, for a winter semester (a period starting in
// September, October or November that reaches 24 December), the Christmas
// break from 24 December to 6 January; else none.
std::vector<freie_zeit> vorgeschlagene_freie_zeiten(QDate von, QDate bis);

}  // namespace horalo
