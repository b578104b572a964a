#pragma once
// The lecture period a semester usually has at German universities.

#include "kalender/datum.h"

namespace horalo {

struct vorlesungszeit {
    datum von;  // first lecture day
    datum bis;  // last lecture day
};

// The period that is running on `heute`, or else the next one: winter from
// 15 October to 7 February, summer from 15 April to 15 July. A suggestion the
// user corrects; universities differ by a week or two.
vorlesungszeit uebliche_vorlesungszeit(const datum& heute);

}  // namespace horalo
