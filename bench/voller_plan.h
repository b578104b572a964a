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

}  // namespace bench
