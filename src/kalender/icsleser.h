#pragma once
// The events of an iCalendar file read with libical: every occurrence of
// every VEVENT, expanded, in the local zone, and what is left out and why.
// The grouping into entries comes after (importgruppen.h).

#include "kalender/kalenderimport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

// What an occurrence shows, shared by all occurrences of one kind.
struct inhalt {
    std::string summary;  // UTF-8, as the file has it
    std::string ort;      // the first line of LOCATION
    std::int32_t dauer = 0;
    std::optional<std::int32_t> farbe;
    // An event of Horalo's own export carries the fields exactly: its kind
    // (CATEGORIES, UTF-8; none for an entry without one), separator and
    // colour. `eigen` is its place among the file's own events, -1 for
    // another's event.
    int eigen = -1;
    std::string typ;
    std::string trennzeichen;
};

struct vorkommen {
    int art = 0;              // index of its inhalt
    std::int64_t tag = 0;     // local day number
    std::int32_t beginn = 0;  // local minutes since midnight
};

struct gelesene_termine {
    std::vector<vorkommen> termine;
    std::vector<inhalt> inhalte;
    std::vector<ausgelassenes> ausgelassen;  // at most hoechstens_genannt
    std::size_t ungenannt = 0;
    std::string fehler;            // as importergebnis::fehler
    bool zeitzone_bekannt = true;  // as importergebnis::zeitzone_bekannt
    // Of Horalo's own export: the timetable's title (NAME, else
    // X-WR-CALNAME; UTF-8), and the day number of the Monday its A-weeks
    // are counted from.
    std::optional<std::string> titel;
    std::optional<std::int64_t> a_woche;
};

// `zeitzone` is the local IANA zone; UTC stands in for one libical knows not.
gelesene_termine termine_lesen(std::string_view ics, std::string_view zeitzone);

}  // namespace horalo
