#pragma once
// The lines of an iCalendar file that the import reads, picked out before
// libical builds anything: libical builds an object for every property, and
// most lines of a feed (DESCRIPTION, DTSTAMP, ATTENDEE, ...) are never read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

// Every line of a component nests one level deeper; a calendar needs three
// (VCALENDAR, VEVENT, VALARM), and libical frees its components recursively.
inline constexpr int hoechste_tiefe = 16;

// A logical line (folded lines joined) is cut after this many bytes: a
// value the import keeps is at most 2047 characters of four bytes each,
// escaped or not, beside its name and parameters. libical's line reader
// takes time that grows with the square of a line's length.
inline constexpr std::size_t zeilengrenze = 32 * 1024;

// The lines the import reads, unfolded, cut to zeilengrenze and ending in
// CRLF each, with the VEVENTs of a plain file (one VCALENDAR, every BEGIN
// and END as "BEGIN:" or "END:") found in them, to be read as texts of
// their own. A file of any other shape is read by libical whole (kopf).
struct zerlegung {
    struct stueck {
        std::size_t anfang = 0;  // in zeilen
        std::size_t laenge = 0;
        bool mit_recurrence_id = false;
    };
    std::string fehler;  // Windows-1252: nested deeper than hoechste_tiefe
    bool einfach = true;
    std::string zeilen;  // einfach: every line read
    std::string kopf;    // einfach: the calendar without its VEVENTs; else every line read
    std::vector<stueck> stuecke;
};

zerlegung zerlegen(std::string_view ics);

}  // namespace horalo
