// Open: any bytes through the streaming reader, whole and in pieces.
#include "pruefen.h"
#include "referenz/leser.h"
#include "referenz/zeilen.h"

#include "model/plan.h"
#include "storage/ini.h"
#include "storage/plandatei.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace horalo;

namespace {

void wie_referenz(const referenz::protokoll& p, std::string_view text, const char* wo)
{
    const std::string u = referenz::zeilen_unterschied(p, text);
    fuzz::pruefen(u.empty(), "lines differ:", std::string(wo) + ": " + u);
}

// Feeds `text` to `lesen` in the pieces the input chooses (1 to `klein`
// bytes mostly, sometimes none, sometimes a big one).
template <class F>
void in_stuecken(const std::uint8_t* daten, std::size_t n, std::string_view text, std::size_t klein,
                 F&& lesen)
{
    fuzz::teiler teiler(daten, n, klein);
    while (!text.empty()) {
        const std::size_t k = teiler.naechste(text.size());
        lesen(text.substr(0, k));
        text.remove_prefix(k);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string ganz = fuzz::entfalten(daten, n);
    const std::string_view text = ganz;
    const geladener_plan g = plan_lesen(text);
    const plantabelle& t = g.tabelle;

    fuzz::pruefen(t.anzahl >= 0 && t.anzahl <= plangroesse, "anzahl out of range");
    fuzz::pruefen(!g.mehr_als_101 || t.anzahl == plangroesse, "more than 101 with room left");
    fuzz::pruefen(t.termine.size() <= std::size_t{termingroesse}, "too many sittings");
    for (std::size_t i = 0; i < t.termine.size(); ++i) {
        const termintype& s = t.termine[i];
        fuzz::pruefen(gueltig(s.Datum) && s.Tag == std::string(tagname(s.Tag)), "sitting without a day");
        if (i > 0)
            fuzz::pruefen(std::make_pair(tagnummer(t.termine[i - 1].Datum), t.termine[i - 1].Beginn)
                              <= std::make_pair(tagnummer(s.Datum), s.Beginn),
                          "sittings not sorted");
    }
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[i];
        if (i > 0)
            fuzz::pruefen(sortwert(t.plan[i - 1].Tag, t.plan[i - 1].Beginn) <= sortwert(e.Tag, e.Beginn),
                          "table not sorted");
        for (const std::string* s : {&e.Tag, &e.Vorlesung, &e.Typ, &e.Hoersaal, &e.Trennzeichen})
            fuzz::pruefen(s->size() <= ini_wertlaenge && s->find_first_of("\r\n") == std::string::npos,
                          "value longer than the reader keeps or holding a line end");
    }

    // What a plain whole-text reader makes of it, stable sort included.
    fuzz::gleiche_plaene(g, referenz::plan(text), "reference");

    // Pieces of any size, empty ones included, read the same; bigger pieces
    // too, so that the runs the reader takes at once cross them at any place.
    for (const std::size_t klein : {std::size_t{8}, std::size_t{100}}) {
        planleser leser;
        in_stuecken(daten, n, text, klein, [&](std::string_view stueck) { leser.lesen(stueck); });
        fuzz::gleiche_plaene(g, leser.fertig(), klein == 8 ? "pieces" : "bigger pieces");
    }

    // Every line's meaning, whole and in pieces, against the plain reader.
    {
        std::uint64_t wahl = 0;
        for (std::size_t i = 0; i < n && i < 8; ++i)
            wahl = wahl << 8 | daten[i];
        referenz::protokoll ganz_p(wahl);
        ini_zerleger ganz_z(ganz_p);
        ganz_z.lesen(text);
        ganz_z.fertig();
        wie_referenz(ganz_p, text, "lines");

        referenz::protokoll stueck_p(wahl);
        ini_zerleger stueck_z(stueck_p);
        in_stuecken(daten, n, text, 40, [&](std::string_view stueck) { stueck_z.lesen(stueck); });
        stueck_z.fertig();
        wie_referenz(stueck_p, text, "lines in pieces");
    }

    // What we write, we read back whole, but for the blanks at the ends of a
    // value, which the reading rules drop (a quoted value from a file may
    // have them). A day text that loses them may sort elsewhere.
    const geladener_plan wieder = plan_lesen(plan_schreiben(g.titel, t));
    geladener_plan erwartet;
    erwartet.titel = referenz::trimmen(g.titel);
    std::vector<plantype> eintraege(t.plan.begin(), t.plan.begin() + t.anzahl);
    for (plantype& e : eintraege)
        for (std::string* s : {&e.Tag, &e.Vorlesung, &e.Typ, &e.Hoersaal, &e.Trennzeichen})
            *s = referenz::trimmen(*s);
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const plantype& a, const plantype& b) {
        return referenz::sortwert(a.Tag, a.Beginn) < referenz::sortwert(b.Tag, b.Beginn);
    });
    for (plantype& e : eintraege)
        erwartet.tabelle.plan[static_cast<std::size_t>(erwartet.tabelle.anzahl++)] = e;
    // The sittings and the semester as they were, their texts trimmed too;
    // sittings without a date were left out on reading and are gone.
    erwartet.tabelle.termine = t.termine;
    for (termintype& s : erwartet.tabelle.termine)
        for (std::string* x : {&s.Vorlesung, &s.Typ, &s.Hoersaal, &s.Trennzeichen})
            *x = referenz::trimmen(*x);
    erwartet.tabelle.semester = t.semester;
    erwartet.tabelle.semester.land = referenz::trimmen(t.semester.land);
    fuzz::gleiche_plaene(erwartet, wieder, "save and open again");

    // From then on nothing changes at all. (Where the first round changed
    // nothing, the second would write the very same bytes.)
    if (erwartet.titel != g.titel || !std::equal(eintraege.begin(), eintraege.end(), t.plan.begin(),
                                                 [](const plantype& a, const plantype& b) {
                                                     return a.Tag == b.Tag && a.Vorlesung == b.Vorlesung
                                                            && a.Typ == b.Typ && a.Hoersaal == b.Hoersaal
                                                            && a.Trennzeichen == b.Trennzeichen;
                                                 }))
        fuzz::gleiche_plaene(wieder, plan_lesen(plan_schreiben(wieder.titel, wieder.tabelle)),
                             "second round");
    return 0;
}
