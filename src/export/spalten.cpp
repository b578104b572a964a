#include "export/spalten.h"

#include <algorithm>
#include <cstddef>

namespace horalo {

namespace {

bool ueberschneiden(const sichtbare_zeit& a, const sichtbare_zeit& b)
{
    return a.von < b.bis && b.von < a.bis;
}

// Whether column a.Spalte of a.Spaltenzahl and column b.Spalte of
// b.Spaltenzahl share some width: compared as fractions of the day's width.
bool nebeneinander_frei(const spaltenlage& a, const spaltenlage& b)
{
    const std::int64_t za = a.Spaltenzahl, zb = b.Spaltenzahl;
    return !(a.Spalte * zb < (b.Spalte + 1) * za && b.Spalte * za < (a.Spalte + 1) * zb);
}

// The layout of the original program: runs of neighbours in the table with
// the same day text, each overlapping its predecessor.
void laeufe(const plantabelle& t, spaltenlagen& l)
{
    const auto& p = t.plan;
    const int n = t.anzahl;
    for (int i = 0; i + 1 < n; ++i) {
        // 64 bits: begin and duration from a hand-edited file may be anything.
        const std::int64_t ende = std::int64_t{p[i].Beginn} + p[i].Dauer;
        if (p[i].Tag == p[i + 1].Tag && ende > p[i + 1].Beginn)
            l[i + 1] = {l[i].Spalte + 1, l[i].Spaltenzahl + 1};
    }
    for (int i = n - 2; i >= 0; --i) {
        if (p[i].Tag == p[i + 1].Tag && l[i + 1].Spaltenzahl > 1 && l[i + 1].Spalte > 0)
            l[i].Spaltenzahl = l[i + 1].Spaltenzahl;
    }
}

struct sichtbarer_kasten {
    int eintrag;
    int tag;  // the column it is drawn in
    sichtbare_zeit zeit;
};

// `gruppe`: the boxes of one day column that overlap one another, directly or
// through others, in table order. Left as the runs made it unless two of its
// boxes would be drawn over each other.
void gruppe_legen(const sichtbarer_kasten* gruppe, std::size_t n, spaltenlagen& l)
{
    bool verdeckt = false;
    for (std::size_t i = 0; i < n && !verdeckt; ++i)
        for (std::size_t k = i + 1; k < n && !verdeckt; ++k)
            verdeckt = ueberschneiden(gruppe[i].zeit, gruppe[k].zeit)
                       && !nebeneinander_frei(l[gruppe[i].eintrag], l[gruppe[k].eintrag]);
    if (!verdeckt)
        return;

    std::array<std::int32_t, plangroesse> spalte{};
    std::int32_t spalten = 1;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::int32_t s = 0;; ++s) {
            bool frei = true;
            for (std::size_t k = 0; k < i && frei; ++k)
                frei = spalte[k] != s || !ueberschneiden(gruppe[i].zeit, gruppe[k].zeit);
            if (frei) {
                spalte[i] = s;
                break;
            }
        }
        spalten = std::max(spalten, spalte[i] + 1);
    }
    for (std::size_t i = 0; i < n; ++i)
        l[static_cast<std::size_t>(gruppe[i].eintrag)] = {spalte[i], spalten};
}

}  // namespace

std::optional<sichtbare_zeit> sichtbar_von_bis(const plantype& e, std::int64_t erste_minute,
                                               std::int64_t letzte_minute)
{
    const std::int64_t a = e.Beginn;
    const std::int64_t b = a + e.Dauer;
    const std::int64_t lo = std::min(a, b);
    const std::int64_t hi = std::max(a, b);
    if (!(hi > erste_minute && lo != hi && lo < letzte_minute))
        return std::nullopt;
    return sichtbare_zeit{std::max(lo, erste_minute), std::min(hi, letzte_minute)};
}

spaltenlagen spalten_berechnen(const plantabelle& t, std::int64_t erste_minute, std::int64_t letzte_minute)
{
    spaltenlagen l{};
    laeufe(t, l);

    // Boxes that are drawn, by the column they are drawn in: a day text other
    // than the five is drawn in Monday's.
    std::array<sichtbarer_kasten, plangroesse> kaesten;
    std::size_t n = 0;
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[static_cast<std::size_t>(i)];
        if (const auto z = sichtbar_von_bis(e, erste_minute, letzte_minute))
            kaesten[n++] = {i, tagindex(e.Tag), *z};
    }
    // Groups of overlapping boxes: sorted by day and top, a group ends where
    // the next box is of another day or begins below every box so far. A
    // negative duration draws upwards, so the table order is not the order
    // of the tops.
    std::stable_sort(kaesten.begin(), kaesten.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const sichtbarer_kasten& a, const sichtbarer_kasten& b) {
                         return a.tag != b.tag ? a.tag < b.tag : a.zeit.von < b.zeit.von;
                     });
    std::size_t anfang = 0;
    std::int64_t ende = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i > anfang && (i == n || kaesten[i].tag != kaesten[anfang].tag || kaesten[i].zeit.von >= ende)) {
            std::sort(kaesten.begin() + static_cast<std::ptrdiff_t>(anfang),
                      kaesten.begin() + static_cast<std::ptrdiff_t>(i),
                      [](const sichtbarer_kasten& a, const sichtbarer_kasten& b) {
                          return a.eintrag < b.eintrag;
                      });
            gruppe_legen(&kaesten[anfang], i - anfang, l);
            anfang = i;
        }
        if (i < n)
            ende = i == anfang ? kaesten[i].zeit.bis : std::max(ende, kaesten[i].zeit.bis);
    }
    return l;
}

}  // namespace horalo
