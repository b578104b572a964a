#pragma once
// The benchmarks' full week: 101 entries, runs of overlapping ones on each
// day, German texts with umlauts and a few characters the export escapes.

#include "model/plan.h"
#include "model/zahltext.h"

#include <string>

namespace bench {

// The first `n` entries of it.
inline horalo::plantabelle voller_plan(int n = horalo::plangroesse)
{
    static const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    horalo::plantabelle t;
    for (int i = 0; i < n; ++i) {
        const std::string beginn = horalo::zahl_zu_text(800 + (i / 5 % 10) * 100 + (i % 3) * 15);
        const std::string vorlesung = "Analysis (Teil " + horalo::zahl_zu_text(i) + ") f\xFCr H\xF6rer";
        horalo::einfuegen(t, tage[i % 5], beginn, "90", i * 40503,
                          "H\xF6rsaal " + horalo::zahl_zu_text(i % 7), "/", i % 2 ? "\xDC" : "V",
                          vorlesung);
    }
    return t;
}

}  // namespace bench
