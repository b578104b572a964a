#pragma once
// A weekly entry's dates in a semester as one calendar series: the week
// engine's reading of each date (wochentermine.h: its kind of week, its own
// first and last date, holidays, free periods, cancelled dates) over the
// whole period, so that the exported calendar and the week window never
// disagree.

#include "kalender/wochentermine.h"
#include "model/datum.h"
#include "model/plan.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace horalo {

// Why a weekly entry has no date at all.
enum class serienlos : std::uint8_t {
    tag_nicht_im_zeitraum,    // its weekday does not occur in the period (or its own span)
    woche_nicht_im_zeitraum,  // nor in an A-week (B-week) of it
    jeder_termin_frei,        // every date is a holiday, lecture-free or cancelled
};

// The series' run: from the entry's first date in its kind of week, every
// week or every other week, within the period and the entry's own first and
// last date. `gehalten` are the dates findet_statt holds; `ausfall` those
// after the first held one that it does not (a calendar's EXDATEs).
struct serie {
    std::vector<datum> gehalten;
    std::vector<datum> ausfall;
    std::optional<serienlos> ohne;  // set: the entry has no date
};
serie serie_bilden(const plantype& e, const semesterlage& s);

}  // namespace horalo
