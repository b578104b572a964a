#pragma once
// The benchmarks' full week: 101 entries, runs of overlapping ones on each
// day, German texts with umlauts and a few characters the export escapes.

#include "model/plan.h"
#include "model/zahltext.h"

#include <string>
#include <utility>

namespace bench {

// The first `n` entries of it.
inline horalo::plantabelle voller_plan(int n = horalo::plangroesse)
{
    static const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    horalo::plantabelle t;
    for (int i = 0; i < n; ++i) {
        horalo::plantype e;
        e.Tag = tage[i % 5];
        e.Beginn = horalo::beginn_aus_text(horalo::zahl_zu_text(800 + (i / 5 % 10) * 100 + (i % 3) * 15));
        e.Dauer = 90;
        e.Vorlesung = "Analysis (Teil " + horalo::zahl_zu_text(i) + ") f\xFCr H\xF6rer";
        e.Typ = i % 2 ? "\xDC" : "V";
        e.Trennzeichen = "/";
        e.Hoersaal = "H\xF6rsaal " + horalo::zahl_zu_text(i % 7);
        e.Farbe = i * 40503;
        horalo::einfuegen(t, std::move(e));
    }
    return t;
}

// A semester's full table: 101 weekly entries, 500 dated sittings over its
// weeks and 50 cancelled dates, a lecture period with its state and break.
inline horalo::plantabelle voller_semesterplan()
{
    using namespace horalo;
    plantabelle t = voller_plan();
    t.semester.von = datum{2026, 10, 19};
    t.semester.bis = datum{2027, 2, 12};
    t.semester.land = "BY";
    t.semester.frei = {{datum{2026, 12, 21}, datum{2027, 1, 3}}};
    const std::int64_t erster = tagnummer(*t.semester.von);
    for (int i = 0; i < 50; ++i)
        ausfall_hinzufuegen(t.plan[std::size_t(i * 2)], aus_tagnummer(erster + 7 * (i % 16) + i % 5));
    for (int i = 0; i < termingroesse; ++i) {
        termintype s;
        static_cast<plantype&>(s) = t.plan[std::size_t(i % plangroesse)];
        s.Datum = aus_tagnummer(erster + (i * 3) % 126);
        s.Typ = "Klausur";
        termin_einfuegen(t, s);
    }
    return t;
}

// The full week with a semester's dates: 500 dated sittings over the year,
// 50 cancelled dates on the first entries, and a stored semester.
inline horalo::plantabelle volles_semester()
{
    horalo::plantabelle t = voller_plan();
    for (int i = 0; i < 50; ++i)
        horalo::ausfall_hinzufuegen(t.plan[std::size_t(i % 25)],
                                    horalo::aus_tagnummer(horalo::tagnummer({2026, 10, 12}) + 7 * (i / 25 + 2) + i % 5));
    for (int i = 0; i < horalo::termingroesse; ++i) {
        horalo::termintype s;
        s.Datum = horalo::aus_tagnummer(horalo::tagnummer({2026, 10, 1}) + i * 365 / horalo::termingroesse);
        s.Beginn = 480 + (i % 10) * 60;
        s.Dauer = 90;
        s.Vorlesung = "Klausur " + horalo::zahl_zu_text(i) + " f\xFCr H\xF6rer";
        s.Typ = "K";
        s.Trennzeichen = "/";
        s.Hoersaal = "Audimax";
        horalo::termin_einfuegen(t, std::move(s));
    }
    t.semester.von = horalo::datum{2026, 10, 1};
    t.semester.bis = horalo::datum{2027, 9, 30};
    t.semester.land = "BY";
    t.semester.frei = {{{2026, 12, 24}, {2027, 1, 6}}, {{2027, 2, 8}, {2027, 4, 16}}};
    return t;
}

}  // namespace bench
