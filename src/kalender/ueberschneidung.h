#pragma once
// Sittings of a timetable that take place at the same time: two weekly
// entries clash only on a day that holds both (an A-week lab and a B-week
// lab in one slot never do), a dated sitting with the weekly entries held on
// its date and with the other sittings of that date.

#include "kalender/wochentermine.h"
#include "model/plan.h"

#include <vector>

namespace horalo {

// A weekly entry, plan[index], or a dated sitting, termine[index].
struct terminbezug {
    bool datiert = false;
    int index = 0;
};
bool operator==(const terminbezug& x, const terminbezug& y);
// Weekly entries before dated sittings, each by index.
bool operator<(const terminbezug& x, const terminbezug& y);

// Two sittings whose times overlap on a day both take place, a < b. A
// duration of 0 minutes or less overlaps nothing.
struct ueberschneidung {
    terminbezug a, b;
};

// Every clash of `t`, ordered by a, then b. With a semester two weekly
// entries clash when some lecture day holds both (their kinds of week, own
// first and last dates, cancelled dates, holidays and free periods
// counted), and a weekly entry clashes with a dated sitting when it takes
// place on its date. Without one (no lecture period), a weekly entry takes
// place on every date of its weekday within its own dates but its cancelled
// ones, and two of them clash when they share a weekday and a kind of week
// (every week counts as either kind) and their own dates meet.
std::vector<ueberschneidung> ueberschneidungen(const plantabelle& t, const semesterlage* s);

// What each weekly entry and each dated sitting clashes with, ascending.
struct ueberschneidungsliste {
    std::vector<std::vector<terminbezug>> eintraege;  // by plan index
    std::vector<std::vector<terminbezug>> termine;    // by termine index
};
ueberschneidungsliste ueberschneidungen_je(const plantabelle& t, const semesterlage* s);

}  // namespace horalo
