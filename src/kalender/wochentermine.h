#pragma once
// Which of a timetable's sittings take place on a given date of a semester:
// the one reading of the lecture period, its A- and B-weeks, holidays and
// lecture-free periods that the week window and its clash marks share with
// the calendar export.

#include "kalender/datum.h"
#include "kalender/feiertage.h"
#include "kalender/kalender.h"
#include "model/plan.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace horalo {

// A semester as the dates see it: the lecture period (both ends included),
// the state whose holidays count (none: the nationwide ones) and the
// lecture-free periods.
struct semesterlage {
    datum von;
    datum bis;
    std::optional<bundesland> land;
    std::vector<freie_tage> frei;
};

// A period that exists and does not end before it begins.
bool gueltig(const semesterlage& s);

// The semester stored with a timetable as the dates see it; nothing while
// its lecture period is not set or not sound.
std::optional<semesterlage> semester_aus(const semesterdaten& s);

// The Monday of the week (Monday to Sunday) holding `d`.
datum wochenmontag(const datum& d);

// The kind of the week holding `d`: the week holding the first lecture day
// is an A-week, the next a B-week, and so on, never by the ISO week number.
// Before that week there are no A- or B-weeks: jede.
wochenart wochenart_am(const semesterlage& s, const datum& d);

// Why a day has lectures or not.
enum class tagesart : std::uint8_t {
    vorlesung,       // a lecture day
    feiertag,        // a holiday of the state (its name beside it)
    vorlesungsfrei,  // inside a lecture-free period
    ausserhalb,      // before or after the lecture period
};

struct tageslage {
    tagesart art = tagesart::vorlesung;
    std::string name;  // the holiday's name, Windows-1252; empty otherwise
};

tageslage tag_pruefen(const semesterlage& s, const datum& d);

// Whether the weekly entry `e` takes place on `d`: on its weekday (tagname:
// other texts count as Monday), in its kind of week, within its own first
// and last date where it has them, on a lecture day, and not on one of its
// cancelled dates.
bool findet_statt(const plantype& e, const semesterlage& s, const datum& d);

// One sitting of a week: a weekly entry on one of its dates, or a dated
// sitting.
struct wochentermin {
    int eintrag = -1;  // plan[eintrag], a weekly entry; -1 for a dated sitting
    int termin = -1;   // termine[termin], a dated sitting; -1 for a weekly entry
    datum tag;
};

// A calendar week of the semester and what takes place in it.
struct kalenderwoche {
    datum montag;
    int kw = 1;       // the ISO week number
    int kw_jahr = 1970;
    wochenart art = wochenart::jede;  // jede outside the period's weeks
    std::array<tageslage, 7> tage;     // Monday .. Sunday
    // The weekly entries held that week, by day and then in table order,
    // then the dated sittings of the week in their order. A dated sitting
    // takes place on its date whatever kind of day it is.
    std::vector<wochentermin> termine;
};

// The week holding `tag` (any of its days).
kalenderwoche woche_berechnen(const plantabelle& t, const semesterlage& s, const datum& tag);

// The ISO 8601 week number of `d` and the year it belongs to.
int iso_kalenderwoche(const datum& d, int* jahr = nullptr);

// "KW 46 · 9.–15. November 2026 · B-Woche", Windows-1252; without the week
// kind outside the period's weeks. A week across two months or years names
// both: "28. September – 4. Oktober 2026", "28. Dezember 2026 – 3. Januar 2027".
std::string wochentitel(const kalenderwoche& w);

}  // namespace horalo
