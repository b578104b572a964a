#pragma once
// The timetable file: section "Titel" with "Caption", then one section per
// entry, named by its index "0", "1", ... in table order. Reading takes the
// numbered sections in the order of their numbers and skips a number that is
// missing or a section without keys, so a hand-edited gap loses nothing.
//
// Optional parts, written only where there is something to write, so the
// file of a table that uses none of them holds only the sections above and a
// reader that does not know them still reads the week: an entry's own first and last date ("Ab",
// "Bis") and its cancelled dates ("Ausfall", a comma-separated list), dates
// as JJJJ-MM-TT; the dated sittings in sections "Termin0", "Termin1", ...
// with "Datum" and the entry's keys but "Tag" and "Woche"; and a section
// "Semester" with the lecture period ("Von", "Bis"), the state ("Land",
// "BY") and the lecture-free periods ("Frei", "JJJJ-MM-TT:JJJJ-MM-TT" each,
// comma-separated).

#include "model/plan.h"
#include "storage/profil.h"

#include <string>
#include <string_view>

namespace horalo {

// The title of a file without one, Windows-1252.
inline constexpr std::string_view plan_vorgabetitel = "Pers\xF6nlicher Stundenplan";

struct geladener_plan {
    std::string titel;
    plantabelle tabelle;
    bool mehr_als_101 = false;  // the file held further entries that did not fit
    bool mehr_als_500 = false;  // and further dated sittings
    int termine_ohne_datum = 0;  // sittings left out: no date, or one that does not exist
};

// Reads a timetable file piece by piece. Anything that is no timetable file
// reads as the default title and no entries.
class planleser {
public:
    planleser();
    void lesen(std::string_view stueck);
    geladener_plan fertig();

private:
    ini_profil profil_;
};

geladener_plan plan_lesen(std::string_view ganze_datei);

// The complete file as Save writes it, CR LF line ends.
std::string plan_schreiben(std::string_view titel, const plantabelle& t);

}  // namespace horalo
