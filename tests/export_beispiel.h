#pragma once
// The sample week of the export tests: the golden document is made from it,
// and the rendered page is probed where its entries must land.

#include "model/plan.h"

#include <cstdint>

namespace exportbeispiel {

// Colours as the table stores them, 0x00BBGGRR.
inline constexpr std::int32_t rot = 0x000000FF;
inline constexpr std::int32_t gruen = 0x0000FF00;
inline constexpr std::int32_t blau = 0x00FF0000;
inline constexpr std::int32_t fuchsia = 0x00FF00FF;
inline constexpr std::int32_t orange = 0x000080FF;
inline constexpr std::int32_t schiefer = 0x00336699;  // 0.6 0.4 0.2
inline constexpr std::int32_t dunkelgruen = 0x00008000;

// Windows-1252: "Ü" 0xDC, "ü" 0xFC, "ä" 0xE4, "€" 0x80.
inline constexpr char titel[] = "Stundenplan WS 2026/27 (Entwurf";
inline constexpr char datum_kopf[] = "22.12.2026 14:05:09";
inline constexpr char datum_raster[] = "22.12.2026 14:05:10";

// One row of a sample week: what the editor's fields hold, in the order the
// list line shows them (begin as hhmm text, duration in minutes).
struct feldtexte {
    const char* Tag;
    const char* Beginn;
    const char* Dauer;
    const char* Vorlesung;
    const char* Typ;
    const char* Trennzeichen;
    const char* Hoersaal;
    std::int32_t Farbe;
};

// The entry the editor makes of them.
inline horalo::plantype eintrag(const feldtexte& f)
{
    horalo::plantype e;
    e.Tag = f.Tag;
    e.Beginn = horalo::beginn_aus_text(f.Beginn);
    e.Dauer = horalo::dauer_aus_text(f.Dauer);
    e.Vorlesung = f.Vorlesung;
    e.Typ = f.Typ;
    e.Trennzeichen = f.Trennzeichen;
    e.Hoersaal = f.Hoersaal;
    e.Farbe = f.Farbe;
    return e;
}

inline horalo::plantabelle woche()
{
    horalo::plantabelle t;
    for (const feldtexte& f : {
             feldtexte{"Mo", "1000", "90", "Analysis I", "V", "/", "Audimax", rot},
             feldtexte{"Mo", "1200", "90", "Lineare Algebra (\xDC" "bung", "\xDC", "/", "Geb\xE4ude B\\12", 0},
             feldtexte{"Di", "815", "90", "Diffnum", "V", "/", "Audimax", schiefer},
             feldtexte{"Mi", "900", "120", "Programmieren", "V", "-", "HS 1", blau},
             feldtexte{"Mi", "1000", "120", "Tutorium", "S", "/", "R 3", gruen},
             feldtexte{"Do", "700", "120", "Fr\xFChsport", "S", "/", "Halle", fuchsia},
             feldtexte{"Fr", "1000", "0", "Ausfall", "V", "/", "-", orange},
             feldtexte{"Fr", "1400", "60", "Kolloquium 5 \x80", "S", "/", "Foyer", orange},
             feldtexte{"Fr", "1600", "90", "Seminar \\ Logik", "S", ")", "Keller", dunkelgruen},
         })
        horalo::einfuegen(t, eintrag(f));
    return t;
}

}  // namespace exportbeispiel
