#include "export/spalten.h"

#include <cstdint>

namespace horalo {

void spalten_berechnen(plantabelle& t)
{
    auto& p = t.plan;
    const int n = t.anzahl;
    for (int i = 0; i < n; ++i) {
        p[i].Spaltenzahl = 1;
        p[i].Spalte = 0;
    }
    for (int i = 0; i + 1 < n; ++i) {
        // 64 bits: begin and duration from a hand-edited file may be anything.
        const std::int64_t ende = std::int64_t{p[i].Beginn} + p[i].Dauer;
        if (p[i].Tag == p[i + 1].Tag && ende > p[i + 1].Beginn) {
            p[i + 1].Spaltenzahl = p[i].Spaltenzahl + 1;
            p[i + 1].Spalte = p[i].Spalte + 1;
        }
    }
    for (int i = n - 2; i >= 0; --i) {
        if (p[i].Tag == p[i + 1].Tag && p[i + 1].Spaltenzahl > 1 && p[i + 1].Spalte > 0)
            p[i].Spaltenzahl = p[i + 1].Spaltenzahl;
    }
}

}  // namespace horalo
