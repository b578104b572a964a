#pragma once
// Weeks that show what the page must get right: overlaps side by side,
// boxes cut at 8:00 and at 19:00, boxes that must not show, turned texts and
// the characters of the Latin-1 font; and a full table of 101 entries.

#include "export_beispiel.h"
#include "model/plan.h"
#include "model/zahltext.h"

#include <cstdint>
#include <string>

namespace seitenbeispiele {

// The export tests' colours, and two more.
using exportbeispiel::blau;
using exportbeispiel::dunkelgruen;
using exportbeispiel::fuchsia;
using exportbeispiel::gruen;
using exportbeispiel::orange;
using exportbeispiel::rot;
using exportbeispiel::schiefer;
inline constexpr std::int32_t violett = 0x00800080;
inline constexpr std::int32_t braun = 0x00204080;

// Windows-1252: "ä" E4, "ö" F6, "ü" FC, "Ü" DC, "ß" DF, "€" 80, "„" 84, "“" 93.
inline constexpr char titel[] = "Stundenplan WS 2026/27 \x84Gr\xFC\xDF" "e\x93 (Entwurf";

inline horalo::plantabelle vielfalt()
{
    using horalo::einfuegen;
    horalo::plantabelle t;
    // Three in a run, each overlapping its predecessor: three columns.
    einfuegen(t, "Mo", "800", "120", rot, "Audimax", "/", "V", "Analysis I");
    einfuegen(t, "Mo", "900", "120", blau, "HS 1", "-", "\xDC", "Lineare Algebra (\xDC" "bung");
    einfuegen(t, "Mo", "1030", "90", gruen, "R 3", "/", "S", "Tutorium");
    // Cut at 8:00 and at 19:00; one that begins at 19:00 does not show.
    einfuegen(t, "Di", "700", "120", fuchsia, "Halle", "/", "S", "Fr\xFChsport");
    einfuegen(t, "Di", "1800", "90", schiefer, "Keller", ")", "S", "Seminar \\ Logik");
    einfuegen(t, "Mi", "1900", "60", orange, "Foyer", "/", "V", "Abendvortrag");
    // No height, and a negative duration that grows upwards.
    einfuegen(t, "Mi", "1000", "0", orange, "-", "/", "V", "Ausfall");
    einfuegen(t, "Mi", "1300", "-60", dunkelgruen, "Mensa", "/", "P", "R\xFC" "ckw\xE4rts");
    // Too wide for its box: both texts turn; narrow ones stay.
    einfuegen(t, "Do", "1000", "180", violett, "Geb\xE4ude B\\12 \x80 5", "/", "V",
              "Einf\xFChrung in die theoretische Informatik");
    einfuegen(t, "Do", "1100", "60", braun, "", "", "", "");
    einfuegen(t, "Fr", "1400", "60", orange, "Foyer", "/", "S", "Kolloquium 5 \x80");
    einfuegen(t, "Fr", "1430", "60", blau, " Hof", "/", "S", "\x84Zitat\x93 \xF6\xE4\xFC");
    // A day text the table sorts as Monday.
    einfuegen(t, "Sa", "1500", "60", braun, "Saal", "/", "V", "Samstag?");
    return t;
}

// 101 entries, runs of overlapping ones on every day, texts of every width.
inline horalo::plantabelle voll()
{
    static const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    horalo::plantabelle t;
    for (int i = 0; i < horalo::plangroesse; ++i) {
        const std::string beginn = horalo::zahl_zu_text(700 + (i / 5 % 13) * 100 + (i % 3) * 15);
        const std::string vorlesung = "Analysis (Teil " + horalo::zahl_zu_text(i) + ") f\xFCr H\xF6rer";
        horalo::einfuegen(t, tage[i % 5], beginn, i % 7 ? "90" : "45", i * 40503,
                          "H\xF6rsaal " + horalo::zahl_zu_text(i % 7), "/", i % 2 ? "\xDC" : "V",
                          vorlesung);
    }
    return t;
}

}  // namespace seitenbeispiele
