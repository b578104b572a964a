#include "kalender/ueberschneidung.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace horalo {

namespace {

bool zeiten_ueberlappen(const plantype& x, const plantype& y)
{
    if (x.Dauer <= 0 || y.Dauer <= 0)
        return false;
    const std::int64_t x_ende = std::int64_t{x.Beginn} + x.Dauer, y_ende = std::int64_t{y.Beginn} + y.Dauer;
    return x.Beginn < y_ende && y.Beginn < x_ende;
}

bool wochen_vertragen(wochenart x, wochenart y)
{
    return x == wochenart::jede || y == wochenart::jede || x == y;
}

// The entry's own dates, where it has them, include `d`; and it is not
// cancelled then.
bool in_eigenen_daten(const plantype& e, const datum& d)
{
    if ((e.Ab && d < *e.Ab) || (e.Bis && *e.Bis < d))
        return false;
    return !std::binary_search(e.Ausfall.begin(), e.Ausfall.end(), d);
}

bool eigene_daten_treffen(const plantype& x, const plantype& y)
{
    const auto vor = [](const plantype& a, const plantype& b) { return a.Bis && b.Ab && *a.Bis < *b.Ab; };
    return !vor(x, y) && !vor(y, x);
}

// Some lecture day of the period that holds both.
bool gemeinsamer_tag(const plantype& x, const plantype& y, const semesterlage& s)
{
    const std::int64_t ende = tagnummer(s.bis);
    for (std::int64_t n = tagnummer(naechster_wochentag(s.von, tagindex(x.Tag))); n <= ende; n += 7) {
        const datum d = aus_tagnummer(n);
        if (findet_statt(x, s, d) && findet_statt(y, s, d))
            return true;
    }
    return false;
}

bool woechentlich_am(const plantype& e, const datum& d, const semesterlage* s)
{
    if (wochentag(d) != tagindex(e.Tag))
        return false;
    return s ? findet_statt(e, *s, d) : in_eigenen_daten(e, d);
}

}  // namespace

bool operator==(const terminbezug& x, const terminbezug& y)
{
    return x.datiert == y.datiert && x.index == y.index;
}

bool operator<(const terminbezug& x, const terminbezug& y)
{
    return std::tie(x.datiert, x.index) < std::tie(y.datiert, y.index);
}

std::vector<ueberschneidung> ueberschneidungen(const plantabelle& t, const semesterlage* s)
{
    if (s && !gueltig(*s))
        s = nullptr;
    std::vector<ueberschneidung> liste;
    const int anzahl = std::max(0, std::min(t.anzahl, plangroesse));
    const int termine = int(t.termine.size());
    for (int a = 0; a < anzahl; ++a) {
        const plantype& x = t.plan[std::size_t(a)];
        for (int b = a + 1; b < anzahl; ++b) {
            const plantype& y = t.plan[std::size_t(b)];
            if (tagindex(x.Tag) != tagindex(y.Tag) || !zeiten_ueberlappen(x, y)
                || !wochen_vertragen(x.Woche, y.Woche))
                continue;
            if (s ? !gemeinsamer_tag(x, y, *s) : !eigene_daten_treffen(x, y))
                continue;
            liste.push_back({{false, a}, {false, b}});
        }
        for (int b = 0; b < termine; ++b) {
            const termintype& y = t.termine[std::size_t(b)];
            if (zeiten_ueberlappen(x, y) && gueltig(y.Datum) && woechentlich_am(x, y.Datum, s))
                liste.push_back({{false, a}, {true, b}});
        }
    }
    // The sittings are sorted by date: a sitting meets only those of its date.
    for (int a = 0; a < termine; ++a) {
        const termintype& x = t.termine[std::size_t(a)];
        for (int b = a + 1; b < termine && t.termine[std::size_t(b)].Datum == x.Datum; ++b)
            if (zeiten_ueberlappen(x, t.termine[std::size_t(b)]))
                liste.push_back({{true, a}, {true, b}});
    }
    return liste;
}

ueberschneidungsliste ueberschneidungen_je(const plantabelle& t, const semesterlage* s)
{
    ueberschneidungsliste je;
    je.eintraege.resize(std::size_t(std::max(0, std::min(t.anzahl, plangroesse))));
    je.termine.resize(t.termine.size());
    const auto liste = [&je](const terminbezug& b) -> std::vector<terminbezug>& {
        return b.datiert ? je.termine[std::size_t(b.index)] : je.eintraege[std::size_t(b.index)];
    };
    for (const ueberschneidung& u : ueberschneidungen(t, s)) {
        liste(u.a).push_back(u.b);
        liste(u.b).push_back(u.a);
    }
    for (auto* seite : {&je.eintraege, &je.termine})
        for (std::vector<terminbezug>& v : *seite)
            std::sort(v.begin(), v.end());
    return je;
}

}  // namespace horalo
