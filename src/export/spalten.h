#pragma once
// Column layout of the exported week grid.

#include "model/plan.h"

#include <array>
#include <cstdint>
#include <optional>

namespace horalo {

// Where an entry's box stands within its day: column Spalte (from 0) of
// Spaltenzahl columns of equal width.
struct spaltenlage {
    std::int32_t Spalte = 0;
    std::int32_t Spaltenzahl = 1;
};

// One per slot of the table; slots from anzahl on hold the default.
using spaltenlagen = std::array<spaltenlage, plangroesse>;

// The hour area of the PostScript page, in minutes of the day.
inline constexpr std::int64_t seite_erste_minute = 8 * 60;
inline constexpr std::int64_t seite_letzte_minute = 19 * 60;

// The minutes of an entry's box that show in an hour area that clips at
// `erste_minute` and `letzte_minute` (the page's: 8:00 and 19:00): from `von`
// to `bis`, von < bis. Nothing when no part with some height lies inside, and
// then no box is drawn at all.
struct sichtbare_zeit {
    std::int64_t von = 0, bis = 0;
};
std::optional<sichtbare_zeit> sichtbar_von_bis(const plantype& eintrag,
                                               std::int64_t erste_minute = seite_erste_minute,
                                               std::int64_t letzte_minute = seite_letzte_minute);

// Entries that follow each other in the table on the same day text and
// overlap share the day's width: a run gets its length as column count and
// the columns 0, 1, 2, ... in table order; touching entries do not overlap.
// Where that would draw a box over another box of the same day column (an
// entry overlapping an earlier one but not its predecessor, or a day text
// other than the five drawn in Monday's column), that day's group of
// overlapping boxes is laid out anew: each entry in table order takes the
// first column free of every box it overlaps, and the group's column count
// is the columns it needs. Every other layout stays as it was. Visible means
// within the hour area from `erste_minute` to `letzte_minute`.
spaltenlagen spalten_berechnen(const plantabelle& t, std::int64_t erste_minute = seite_erste_minute,
                               std::int64_t letzte_minute = seite_letzte_minute);

}  // namespace horalo
