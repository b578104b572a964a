#pragma once
// The kind of a course (V, Ü, S, P, T) as universities write it into an
// event's title, and the lecture without it.

#include <string>
#include <string_view>

namespace horalo {

struct titelteile {
    std::string vorlesung;
    std::string typ;
};

// Windows-1252 in and out. The kind is found, in this order:
//   at the end, in parentheses or after a blank or comma: "Analysis I (VO)",
//     "Lineare Algebra, Übung", "Diskrete Strukturen (IN0015) - Zentralübung";
//   at the start, a word with an optional "zu", "zur" or "zum": "Übung zu
//     Lineare Algebra", "Tutorium zur Analysis", "(VO) Analysis"; an
//     abbreviation only before ":" or "-" ("VL: Analysis"), since "TU Dresden"
//     is a university, not a tutorial;
//   inside, in parentheses or between dashes or commas: "Analysis (Übung)
//     Gruppe 2", "Analysis I - Übung - Gruppe 3".
// Words are V, VO, VL, Vorlesung; Ü, UE, UEB, Übung; S, SE, Seminar; P, PR,
// Praktikum; T, TU, Tutorium, in any case; a compound ending in one of the
// words counts as it ("Zentralübung", "Proseminar", "Ringvorlesung"). The
// kind goes from the lecture with the blanks and dashes that joined it.
// Without a kind, or where nothing but the kind would be left: "V" and the
// whole title.
titelteile typ_im_titel(std::string_view titel);

}  // namespace horalo
