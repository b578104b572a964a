#pragma once
// What a clash mark says: with which entries and dated sittings.

#include "kalender/ueberschneidung.h"
#include "model/plan.h"

#include <QString>

#include <vector>

namespace horalo {

// "Lineare Algebra Ü (Mo 10:00–11:30), Analysis I Klausur (Mo 08.02.2027
// 10:00–12:00)": each of `andere` of `t` by its lecture, kind, day (and
// date) and times.
QString ueberschneidung_mit(const plantabelle& t, const std::vector<terminbezug>& andere);

// "Überschneidung mit …", for a tool tip or a note; empty without clashes.
QString ueberschneidung_hinweis(const plantabelle& t, const std::vector<terminbezug>& andere);

}  // namespace horalo
