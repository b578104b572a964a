#pragma once
// What takes place on which day of a semester: the one reckoning of dates
// that the calendar export, the week window and the sync share, so that the
// window and the phone never disagree. Plain values, no clock, no toolkit.

#include "kalender/feiertage.h"
#include "model/datum.h"
#include "model/plan.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace horalo {

// The lecture period, the state whose holidays count (none: the nationwide
// ones) and the lecture-free periods, both ends included.
struct semesterzeit {
    datum von;
    datum bis;
    std::optional<bundesland> land;
    std::vector<datumsspanne> frei;

    // A period that is not empty: both days exist and `von` <= `bis`.
    bool gueltig() const;
};

// Why a day of the period has no lectures.
enum class freigrund : std::uint8_t { keiner, feiertag, vorlesungsfrei };

// The days of a semester's period without lectures, worked out once.
class freie_tage_im_semester {
public:
    explicit freie_tage_im_semester(const semesterzeit& s);

    freigrund grund(const datum& d) const;
    // The holiday's name on `d` (Windows-1252), empty on other days.
    std::string_view feiertagsname(const datum& d) const;

private:
    std::int64_t anfang_ = 0;
    std::vector<freigrund> tage_;
    std::vector<horalo::feiertag> feiertage_;
};

// The Monday of the period's first week, which is an A-week; the weeks
// alternate from there, never by ISO week number.
datum erster_montag(const semesterzeit& s);
// The kind of the week (Monday to Sunday) holding `d`: A or B.
wochenart woche_von(const semesterzeit& s, const datum& d);

// Why a weekly entry has no date at all.
enum class serienlos : std::uint8_t {
    tag_nicht_im_zeitraum,    // its weekday does not occur in the period (or its own span)
    woche_nicht_im_zeitraum,  // nor in an A-week (B-week) of it
    jeder_termin_frei,        // every date is a holiday, lecture-free or cancelled
};

// A weekly entry's dates in the period: from its first date in its kind of
// week, every week or every other week, within the entry's own first and
// last date. `gehalten` are those that take place; `ausfall` those after the
// first held one that do not (a holiday, a free period, a cancelled date),
// as a calendar's EXDATE; `letzter` the last date of the series' run.
struct serie {
    std::vector<datum> gehalten;
    std::vector<datum> ausfall;
    datum letzter;
    std::optional<serienlos> ohne;  // set: the entry has no date
};
serie serie_bilden(const plantype& e, const semesterzeit& s, const freie_tage_im_semester& frei);

// One sitting that takes place: a weekly entry's date, or a dated sitting.
struct sitzung {
    datum tag;
    std::int32_t beginn = 0;
    std::int32_t dauer = 0;
    int eintrag = -1;  // plan[eintrag] for a weekly entry
    int termin = -1;   // termine[termin] for a dated sitting
};

// What takes place from `von` to `bis` (both included): the weekly entries
// of the semester's period as serie_bilden gives them, plus the dated
// sittings on those days (whether or not they lie in the period), sorted by
// day and begin, weekly ones before dated ones at the same time. Entries
// that cannot be a lecture of one day (a begin outside 0:00-23:59, a
// duration of 0 minutes or less) have no date.
std::vector<sitzung> sitzungen_zwischen(const plantabelle& t, const semesterzeit& s, const datum& von,
                                          const datum& bis);

// The week (Monday to Sunday) holding `tag`.
std::vector<sitzung> sitzungen_der_woche(const plantabelle& t, const semesterzeit& s, const datum& tag);

// Whether two sittings overlap in time on their day (touching is no clash).
bool ueberschneiden(const sitzung& a, const sitzung& b);

// The sittings of `liste` (as sitzungen_zwischen gives it) that clash with
// some other of it: for each, the indices into `liste` it clashes with.
std::vector<std::vector<int>> ueberschneidungen(const std::vector<sitzung>& liste);

}  // namespace horalo
