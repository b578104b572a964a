#pragma once
// The timetable as an iCalendar file (RFC 5545): one weekly event per entry
// for a lecture period, so the week lands in the calendar people already use.

#include "kalender/datum.h"
#include "kalender/feiertage.h"
#include "model/plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

// The properties of Horalo's own events beyond the standard ones, which its
// import prefers: the separator (none when it is empty), the colour as a
// signed decimal of 0x00BBGGRR (every own event has it), and for an A- or B-week entry the Monday (YYYYMMDD) of the
// A-week its weeks are counted from. The kind is CATEGORIES.
inline constexpr const char* eigenschaft_trennzeichen = "X-HORALO-TRENNZEICHEN";
inline constexpr const char* eigenschaft_farbe = "X-HORALO-FARBE";
inline constexpr const char* eigenschaft_a_woche = "X-HORALO-A-WOCHE";

// Why an entry has no event.
enum class weglassgrund {
    beginn_ausserhalb_des_tages,  // begins before 0:00 or from 24:00 on
    dauer_nicht_positiv,          // lasts 0 minutes or less
    tag_nicht_im_zeitraum,        // its weekday does not occur in the period
    woche_nicht_im_zeitraum,      // nor in an A-week (B-week) of the period
    jeder_termin_frei,            // every date is a holiday or lecture-free
};

// Days without lectures, both ends included (the Christmas break).
using freie_tage = datumsspanne;

struct weggelassener_eintrag {
    int index = 0;  // plan[index] of the exported table
    weglassgrund grund = weglassgrund::tag_nicht_im_zeitraum;
};

// One event of the export as the file writes it. A calendar server keeps
// each as a resource of its own (RFC 4791), found again by its UID.
struct kalenderereignis {
    std::string uid;
    std::string vevent;  // BEGIN:VEVENT .. END:VEVENT, folded, lines ending in CR LF
    int index = -1;      // plan[index] it comes from, -1 for a dated sitting
    int termin = -1;     // termine[termin] it comes from, -1 for a weekly entry
};

struct kalenderdatei {
    std::string bytes;  // UTF-8, lines ending in CR LF
    int termine = 0;    // events written
    std::vector<weggelassener_eintrag> weggelassen;  // in table order
    // The dated sittings without an event, index into termine.
    std::vector<weggelassener_eintrag> weggelassene_termine;
    // False when libical does not know the zone: the times are then written
    // as floating local time, which each calendar reads in its own zone.
    bool zeitzone_bekannt = true;
    std::string zeitzone;  // the zone asked for

    // The parts `bytes` is made of, in its order: the head (BEGIN:VCALENDAR,
    // PRODID, VERSION, CALSCALE), the calendar's name (X-WR-CALNAME, empty
    // without a title), the VTIMEZONE (empty in UTC or floating time), the
    // events, and END:VCALENDAR.
    std::string kopf;
    std::string name;
    std::string vtimezone;
    std::vector<kalenderereignis> ereignisse;
};

// Minutes before each begin at which a calendar reminds; 0: no reminder.
struct kalenderwahl {
    int erinnerung = 0;
};

// One VEVENT for each entry, weekly from the first day on or after `von` (or
// the entry's own first date) that
// is the entry's day (tagname: other texts count as Monday) until the end of
// `bis`; an A- or B-week entry every other week from the first such day in
// its week kind, the week (Monday to Sunday) holding `von` being an A-week.
// Dates that are a holiday of `land` (without one: the nationwide holidays)
// or inside one of `frei` are excluded, and the event starts on the first
// date that is held. `titel` and the entries' texts are Windows-1252.
// `zeitzone` is the IANA name the times are meant in ("Europe/Berlin");
// `jetzt` the moment of the export in seconds since 1970 UTC, for DTSTAMP. A
// `bis` before `von`, or a date that does not exist, is an empty period; so
// is a free period whose `bis` is before its `von`. With a reminder each
// event carries a VALARM that shows the lecture and its room. An entry's
// own last date ends its series early, its cancelled dates are EXDATEs
// beside the holidays and free periods (vorkommen.h reckons them all). Each
// dated sitting is one event without a rule, behind the weekly ones.
kalenderdatei kalender_dokument(const plantabelle& t, std::string_view titel, const datum& von,
                                const datum& bis, std::string_view zeitzone, std::int64_t jetzt,
                                std::optional<bundesland> land,
                                const std::vector<freie_tage>& frei,
                                const kalenderwahl& wahl = {});

// One event on its own as a whole calendar object: the head, the VTIMEZONE
// its times refer to, and the event, without the calendar's name.
std::string kalender_einzeln(const kalenderdatei& datei, const kalenderereignis& ereignis);

}  // namespace horalo
