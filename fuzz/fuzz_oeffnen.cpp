// Open: any bytes through the streaming reader, whole and in pieces.
#include "pruefen.h"
#include "referenz.h"

#include "model/plan.h"
#include "storage/ini.h"
#include "storage/plandatei.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace horalo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string ganz = fuzz::entfalten(daten, n);
    const std::string_view text = ganz;
    const geladener_plan g = plan_lesen(text);
    const plantabelle& t = g.tabelle;

    fuzz::pruefen(t.anzahl >= 0 && t.anzahl <= plangroesse, "anzahl out of range");
    fuzz::pruefen(!g.mehr_als_101 || t.anzahl == plangroesse, "more than 101 with room left");
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[i];
        fuzz::pruefen(e.Sortwert == sortwert(e.Tag, e.Beginn), "stale Sortwert");
        if (i > 0)
            fuzz::pruefen(t.plan[i - 1].Sortwert <= e.Sortwert, "table not sorted");
        for (const std::string* s : {&e.Tag, &e.Vorlesung, &e.Typ, &e.Hoersaal, &e.Trennzeichen})
            fuzz::pruefen(s->size() <= ini_wertlaenge && s->find_first_of("\r\n") == std::string::npos,
                          "value longer than the reader keeps or holding a line end");
    }

    // What a plain whole-text reader makes of it, stable sort included.
    fuzz::gleiche_plaene(g, fuzz::referenz::plan(text), "reference");

    // Pieces of any size, empty ones included, read the same.
    {
        planleser leser;
        fuzz::teiler teiler(daten, n);
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t k = teiler.naechste(rest.size());
            leser.lesen(rest.substr(0, k));
            rest.remove_prefix(k);
        }
        fuzz::gleiche_plaene(g, leser.fertig(), "pieces");
    }

    // What we write, we read back whole, but for the blanks at the ends of a
    // value, which the reading rules drop (a quoted value from a file may
    // have them). A day text that loses them may sort elsewhere.
    const geladener_plan wieder = plan_lesen(plan_schreiben(g.titel, t));
    geladener_plan erwartet;
    erwartet.titel = fuzz::referenz::trimmen(g.titel);
    std::vector<plantype> eintraege(t.plan.begin(), t.plan.begin() + t.anzahl);
    for (plantype& e : eintraege) {
        for (std::string* s : {&e.Tag, &e.Vorlesung, &e.Typ, &e.Hoersaal, &e.Trennzeichen})
            *s = fuzz::referenz::trimmen(*s);
        e.Sortwert = fuzz::referenz::sortwert(e.Tag, e.Beginn);
    }
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const plantype& a, const plantype& b) { return a.Sortwert < b.Sortwert; });
    for (plantype& e : eintraege)
        erwartet.tabelle.plan[static_cast<std::size_t>(erwartet.tabelle.anzahl++)] = e;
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
