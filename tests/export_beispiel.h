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

inline horalo::plantabelle woche()
{
    using horalo::einfuegen;
    horalo::plantabelle t;
    einfuegen(t, "Mo", "1000", "90", rot, "Audimax", "/", "V", "Analysis I");
    einfuegen(t, "Mo", "1200", "90", 0, "Geb\xE4ude B\\12", "/", "\xDC", "Lineare Algebra (\xDC" "bung");
    einfuegen(t, "Di", "815", "90", schiefer, "Audimax", "/", "V", "Diffnum");
    einfuegen(t, "Mi", "900", "120", blau, "HS 1", "-", "V", "Programmieren");
    einfuegen(t, "Mi", "1000", "120", gruen, "R 3", "/", "S", "Tutorium");
    einfuegen(t, "Do", "700", "120", fuchsia, "Halle", "/", "S", "Fr\xFChsport");
    einfuegen(t, "Fr", "1000", "0", orange, "-", "/", "V", "Ausfall");
    einfuegen(t, "Fr", "1400", "60", orange, "Foyer", "/", "S", "Kolloquium 5 \x80");
    einfuegen(t, "Fr", "1600", "90", dunkelgruen, "Keller", ")", "S", "Seminar \\ Logik");
    return t;
}

}  // namespace exportbeispiel
