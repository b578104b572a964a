#pragma once
// The lines of an iCalendar file that the import reads, picked out before
// libical builds anything: libical builds an object for every property, and
// most lines of a feed (DESCRIPTION, DTSTAMP, ATTENDEE, ...) are never read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

// The lines the import reads, with the VEVENTs of a plain file (one
// VCALENDAR, every BEGIN and END on a line of its own) cut out as texts of
// their own. A file of any other shape is read by libical whole.
struct zerlegung {
    struct stueck {
        std::size_t anfang = 0;
        std::size_t laenge = 0;
        bool mit_recurrence_id = false;
    };
    bool einfach = true;
    std::string kopf;        // the calendar without its VEVENTs
    std::string ereignisse;  // the VEVENTs, one after the other
    std::vector<stueck> stuecke;
};

// The file cut up so; einfach is false when it has another shape, and only
// kopf is then of use: see nur_gelesene_zeilen.
zerlegung zerlegen(std::string_view ics);

// The file without the lines the import never reads (each with its folded
// continuation lines), for libical to read whole.
std::string nur_gelesene_zeilen(std::string_view ics);

}  // namespace horalo
