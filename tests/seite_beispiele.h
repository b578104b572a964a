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
    using exportbeispiel::feldtexte;
    horalo::plantabelle t;
    for (const feldtexte& f : {
             // Three in a run, each overlapping its predecessor: three columns.
             feldtexte{"Mo", "800", "120", "Analysis I", "V", "/", "Audimax", rot},
             feldtexte{"Mo", "900", "120", "Lineare Algebra (\xDC" "bung", "\xDC", "-", "HS 1", blau},
             feldtexte{"Mo", "1030", "90", "Tutorium", "S", "/", "R 3", gruen},
             // Cut at 8:00 and at 19:00; one that begins at 19:00 does not show.
             feldtexte{"Di", "700", "120", "Fr\xFChsport", "S", "/", "Halle", fuchsia},
             feldtexte{"Di", "1800", "90", "Seminar \\ Logik", "S", ")", "Keller", schiefer},
             feldtexte{"Mi", "1900", "60", "Abendvortrag", "V", "/", "Foyer", orange},
             // No height, and a negative duration that grows upwards.
             feldtexte{"Mi", "1000", "0", "Ausfall", "V", "/", "-", orange},
             feldtexte{"Mi", "1300", "-60", "R\xFC" "ckw\xE4rts", "P", "/", "Mensa", dunkelgruen},
             // Too wide for its box: both texts turn; narrow ones stay.
             feldtexte{"Do", "1000", "180", "Einf\xFChrung in die theoretische Informatik", "V", "/",
                       "Geb\xE4ude B\\12 \x80 5", violett},
             feldtexte{"Do", "1100", "60", "", "", "", "", braun},
             feldtexte{"Fr", "1400", "60", "Kolloquium 5 \x80", "S", "/", "Foyer", orange},
             feldtexte{"Fr", "1430", "60", "\x84Zitat\x93 \xF6\xE4\xFC", "S", "/", " Hof", blau},
             // A day text the table sorts as Monday.
             feldtexte{"Sat", "1500", "60", "Samstag?", "V", "/", "Saal", braun},
         })
        horalo::einfuegen(t, exportbeispiel::eintrag(f));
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
        const std::string saal = "H\xF6rsaal " + horalo::zahl_zu_text(i % 7);
        horalo::einfuegen(t, exportbeispiel::eintrag({tage[i % 5], beginn.c_str(), i % 7 ? "90" : "45",
                                                      vorlesung.c_str(), i % 2 ? "\xDC" : "V", "/",
                                                      saal.c_str(), i * 40503}));
    }
    return t;
}

// A week with Saturday entries, and with Sunday ones too when `sonntag`:
// overlaps on the weekend, a box cut at 8:00 and one on Friday beside it.
inline horalo::plantabelle wochenende(bool sonntag)
{
    using exportbeispiel::feldtexte;
    horalo::plantabelle t;
    for (const feldtexte& f : {
             feldtexte{"Mo", "815", "90", "Analysis I", "V", "/", "Audimax", rot},
             feldtexte{"Fr", "1400", "120", "Kolloquium", "S", "/", "Foyer", orange},
             feldtexte{"Sa", "900", "180", "Repetitorium", "Ü", "/", "HS 2", blau},
             feldtexte{"Sa", "1000", "90", "Tutorium", "Ü", "-", "R 3", gruen},
             feldtexte{"Sa", "700", "120", "Frühsport", "S", "/", "Halle", fuchsia},
         })
        horalo::einfuegen(t, exportbeispiel::eintrag(f));
    if (sonntag)
        horalo::einfuegen(t, exportbeispiel::eintrag(
                                 {"So", "1600", "150", "Blockseminar Ethik", "S", "/", "Raum 12", violett}));
    return t;
}

// Entries before 8:00 and after 19:00: the hours grow to 7:00 and 21:00.
inline horalo::plantabelle randzeiten()
{
    using exportbeispiel::feldtexte;
    horalo::plantabelle t;
    for (const feldtexte& f : {
             feldtexte{"Mo", "730", "90", "Fr\xFChkurs Statistik", "V", "/", "HS 2", rot},
             feldtexte{"Di", "1830", "90", "Diskrete Strukturen", "V", "/", "MI HS 1", blau},
             feldtexte{"Do", "2000", "60", "Abendvortrag", "S", "-", "Foyer", dunkelgruen},
             feldtexte{"Fr", "1200", "60", "Mensa", "", "", "", orange},
         })
        horalo::einfuegen(t, exportbeispiel::eintrag(f));
    return t;
}

// Four overlapping entries in one day: four narrow columns.
inline horalo::plantabelle eng()
{
    using exportbeispiel::feldtexte;
    horalo::plantabelle t;
    for (const feldtexte& f : {
             feldtexte{"Mi", "1000", "120", "\xDC" "bung zu Lineare Algebra", "\xDC", "-", "HS 1", blau},
             feldtexte{"Mi", "1030", "120", "Einf\xFChrung in die Programmierung", "V", "/", "Audimax", rot},
             feldtexte{"Mi", "1100", "90", "Tutorium Analysis", "T", "/", "R 3", violett},
             feldtexte{"Mi", "1115", "60", "Sprechstunde", "", "", "B 12", braun},
         })
        horalo::einfuegen(t, exportbeispiel::eintrag(f));
    return t;
}

// Single words longer than a box is wide at the default size.
inline horalo::plantabelle lange_woerter()
{
    using exportbeispiel::feldtexte;
    horalo::plantabelle t;
    for (const feldtexte& f : {
             feldtexte{"Mo", "1000", "90", "Praktikumsvereinbarungsgespr\xE4" "ch", "P", "/", "Labor", dunkelgruen},
             feldtexte{"Mo", "1000", "90", "Rechnernetze", "V", "/", "HS", rot},
             feldtexte{"Di", "1400", "60", "Donaudampfschifffahrtsgesellschaftskapit\xE4nsm\xFCtze", "S", "/",
                       "Raum", blau},
             feldtexte{"Do", "900", "90", "Softwaretechnik", "V", "/",
                       "Informatikgeb\xE4udehauptvorlesungssaal", schiefer},
         })
        horalo::einfuegen(t, exportbeispiel::eintrag(f));
    return t;
}

}  // namespace seitenbeispiele
