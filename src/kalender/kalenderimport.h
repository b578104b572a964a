#pragma once
// An iCalendar file (RFC 5545) read back as weekly entries: the timetables
// that universities publish as feeds become the week without typing them in.

#include "kalender/feldtext.h"
#include "model/plan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

struct importeintrag {
    plantype eintrag;  // Tag, Beginn, Dauer, texts, Farbe, Woche
    int termine = 0;   // the dates of the file it stands for
    std::vector<std::int64_t> tage;  // their local day numbers, ascending (not passed on by the reader)
};

// Why something of the file gives no entry.
enum class importgrund {
    unbekannte_zeitzone,  // a TZID neither in the file nor known
    ganztaegig,           // dates without a time
    ohne_beginn,          // no DTSTART
    ohne_dauer,           // ends where it begins, or before
    laenger_als_ein_tag,
    zu_oft,               // repeats more often than daily
    seltener_als_woechentlich,  // repeats monthly or yearly
    ausserhalb,           // before 1970 or after 2100
    einzeltermin,         // held in one week only
    wochenende,           // on a Saturday or a Sunday
    zu_viele,             // beyond the 101 entries a table holds
    zu_viele_termine,     // beyond the dates a file may expand to
};
// The last reason: the reader's answer takes none beyond (a new one goes
// before it, or becomes it).
inline constexpr importgrund letzter_importgrund = importgrund::zu_viele_termine;

// A single sitting of the file that becomes a dated sitting, and why it is
// one: "Klausur", "Raumänderung am 09.11.", "Blockkurs 3 Tage", "einzelner
// Termin" (Windows-1252).
struct importtermin {
    termintype termin;
    std::string grund;
};

struct ausgelassenes {
    importgrund grund = importgrund::einzeltermin;
    std::string was;    // the event as the user knows it: "Klausur Analysis, Mo 09.02.2027 10:00"
    std::string text;   // German: "einzelner Termin"
};

// At most this many of what is left out are named; the rest are counted.
inline constexpr std::size_t hoechstens_genannt = 1000;

struct importergebnis {
    std::vector<importeintrag> eintraege;  // at most 101, by day and begin
    std::vector<importtermin> termine;     // at most termingroesse, by date and begin
    std::vector<ausgelassenes> ausgelassen;  // at most hoechstens_genannt
    std::size_t ungenannt = 0;               // left out beyond those, counted only
    std::string fehler;  // German; not empty when the bytes are no calendar
    bool zeitzone_bekannt = true;  // false: the local zone is unknown and UTC stands in
    // The timetable's title, when the file is Horalo's own export.
    std::optional<std::string> titel;
};

// Every occurrence of every VEVENT, expanded (RRULE, RDATE, EXDATE, changed
// dates by RECURRENCE-ID; cancelled ones left out), in `zeitzone`, the local
// IANA zone ("Europe/Berlin"), grouped by weekday, begin, duration, summary
// and location. A group held in two weeks or more is an entry, one held only
// in every other week an A- or B-week entry, A counted from the first week
// (Monday to Sunday) with a timed event; weekends too. An entry that starts
// or ends two weeks or more inside the file's weeks gets its own first and
// last date; a lone missing week of it on a day other lectures are held
// (not a holiday) is a cancelled date. What is held in one week only becomes
// a dated sitting: one that stands where an entry of its title is missing
// is a moved sitting ("Raumänderung am 09.11.", "Zeitänderung am 09.11."),
// sittings of one title on consecutive days a block course ("Blockkurs 3
// Tage"), an exam by its title ("Klausur"). All texts Windows-1252. Horalo's
// own export comes back as the table it was made of: kind, separator, colour,
// title and the A-week it counted from as it wrote them, equal entries apart,
// equal begins in its order.
importergebnis kalender_importieren(std::string_view ics, std::string_view zeitzone);

}  // namespace horalo
