#pragma once
// The exported PostScript document: header comments, the prolog with one
// colour per entry, the grid call and one box per entry.

#include "export/spalten.h"
#include "model/plan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace horalo {

// `text` as the inside of a PostScript string literal: "\", "(" and ")" get a
// "\" in front, so any text keeps the literal balanced; line breaks are
// written as the escapes "\r" and "\n".
std::string ps_text(std::string_view text);

// "{ R G B setrgbcolor } /colorI fed" for a colour laid out as 0x00BBGGRR.
// Components are byte / 255 with a decimal point whatever the locale: "0",
// "1", or up to six decimals without trailing zeros ("0.501961").
std::string farbzeile(std::int32_t farbe, int i);

// "(Typ Trennzeichen Hoersaal) (Vorlesung) 1 Spalte Spaltenzahl Dauer Beginn
// Tag plottermin" with the entry's place in the column layout; the day is the
// abbreviation of tagindex(Tag).
std::string boxzeile(const plantype& eintrag, spaltenlage lage);

// The creation note below the grid: "Erstellt am " + datum + " von Horalo v"
// + version.
std::string erstellvermerk(std::string_view datum);

// The whole file: every line ends in CR LF, texts stay Windows-1252 bytes.
// The boxes stand as spalten_berechnen lays them out; a week with Saturday
// or Sunday entries has tagesspalten(t) day columns of equal width. `titel` goes
// unchanged into the "%%Title: " comment (line breaks there become blanks)
// and escaped into the grid call;
// the two date texts are those of the header and of the creation note.
std::string ps_dokument(const plantabelle& t, std::string_view titel, std::string_view datum_kopf,
                        std::string_view datum_raster, bool querformat);

}  // namespace horalo
