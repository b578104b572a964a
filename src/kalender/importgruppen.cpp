#include "kalender/importgruppen.h"

#include "kalender/datum.h"
#include "kalender/feiertage.h"
#include "kalender/feldtext.h"
#include "kalender/titeltyp.h"
#include "model/zeile.h"
#include "storage/ini.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace horalo {

namespace {

struct gruppe {
    int art = 0;
    int wochentag = 0;
    std::int32_t beginn = 0;
    std::vector<std::int64_t> tage;
};

// Dark enough to read on white and apart from each other in print, 0x00BBGGRR.
constexpr std::int32_t palette[] = {
    0x009C4E1F,  // blue
    0x002222B2,  // red
    0x00327D2E,  // green
    0x00AA248E,  // purple
    0x000054D3,  // orange
    0x008F8300,  // teal
    0x00414C6D,  // brown
    0x005B18C2,  // magenta
};

// The export writes "Vorlesung (Typ)", the kind as CATEGORIES: the lecture
// is the summary without the kind it ends in.
void eigene_felder(const inhalt& i, plantype& p)
{
    const std::string summary = feldtext_aus_utf8(i.summary);
    p.Typ = feldtext_aus_utf8(i.typ);
    p.Trennzeichen = feldtext_aus_utf8(i.trennzeichen);
    p.Vorlesung = summary;
    if (p.Typ.find_first_not_of(' ') == std::string::npos)
        return;
    const std::string klammer = '(' + p.Typ + ')';
    if (summary.size() >= klammer.size() &&
        summary.compare(summary.size() - klammer.size(), klammer.size(), klammer) == 0) {
        p.Vorlesung = summary.substr(0, summary.size() - klammer.size());
        if (!p.Vorlesung.empty() && p.Vorlesung.back() == ' ')
            p.Vorlesung.pop_back();
    }
}

// The entry's fields of what a group shows, as an entry takes them.
void felder_setzen(const inhalt& i, plantype& p)
{
    if (i.eigen >= 0) {
        eigene_felder(i, p);
    } else {
        titelteile vt = typ_im_titel(feldtext_aus_utf8(i.summary));
        p.Vorlesung = std::move(vt.vorlesung);
        p.Typ = std::move(vt.typ);
        p.Trennzeichen = "/";
    }
    p.Hoersaal = feldtext_aus_utf8(i.ort);
    p.Farbe = i.farbe.value_or(0);
}

bool ist_klausur(const plantype& p)
{
    const std::string text = klein(p.Typ + ' ' + p.Vorlesung);
    for (const char* wort : {"klausur", "pr\xFC" "fung", "exam", "test"})
        if (text.find(wort) != std::string::npos)
            return true;
    return false;
}

std::string tag_und_monat(std::int64_t tag)
{
    const datum d = aus_tagnummer(tag);
    return zweistellig(d.tag) + '.' + zweistellig(d.monat) + '.';
}

}  // namespace

importergebnis gruppieren(gelesene_termine l)
{
    importergebnis ergebnis;
    ergebnis.fehler = std::move(l.fehler);
    ergebnis.zeitzone_bekannt = l.zeitzone_bekannt;
    ergebnis.ausgelassen = std::move(l.ausgelassen);
    ergebnis.ungenannt = l.ungenannt;
    const auto weglassen = [&ergebnis](ausgelassenes a) {
        if (ergebnis.ausgelassen.size() < hoechstens_genannt)
            ergebnis.ausgelassen.push_back(std::move(a));
        else
            ++ergebnis.ungenannt;
    };
    if (l.termine.empty())
        return ergebnis;

    if (l.titel)
        ergebnis.titel = feldtext_aus_utf8(*l.titel);
    // Weeks are counted from the Monday of the first one with an event, or
    // where Horalo's own export counted them from.
    std::int64_t erster_tag = l.termine.front().tag;
    for (const vorkommen& v : l.termine)
        erster_tag = std::min(erster_tag, v.tag);
    const std::int64_t erster_montag =
        l.a_woche.value_or(erster_tag - wochentag(aus_tagnummer(erster_tag)));

    std::vector<gruppe> gruppen;
    std::unordered_map<std::uint64_t, std::size_t> gruppe_nummer;
    for (const vorkommen& v : l.termine) {
        const int wt = wochentag(aus_tagnummer(v.tag));
        const std::uint64_t schluessel = static_cast<std::uint64_t>(v.art) << 16 |
                                         static_cast<std::uint64_t>(wt * 1440 + v.beginn);
        const auto [it, neu] = gruppe_nummer.emplace(schluessel, gruppen.size());
        if (neu)
            gruppen.push_back({v.art, wt, v.beginn, {}});
        gruppen[it->second].tage.push_back(v.tag);
    }

    // Which days have any sitting: a missing week of an entry on such a day
    // is a cancellation, on another a holiday or a break.
    std::set<std::int64_t> belegt;
    for (const vorkommen& v : l.termine)
        belegt.insert(v.tag);
    // The weeks the file's series span, for an entry's own first and last date.
    std::int64_t reihen_von = 0, reihen_bis = 0;
    bool reihen = false;

    std::vector<importeintrag> eintraege;
    std::vector<int> reihenfolge;  // of each entry: inhalt::eigen
    std::vector<bool> ohne_farbe;  // of each entry: its colour comes from the palette
    std::vector<const gruppe*> einzelne;  // held in one week only
    for (gruppe& g : gruppen) {
        std::sort(g.tage.begin(), g.tage.end());
        g.tage.erase(std::unique(g.tage.begin(), g.tage.end()), g.tage.end());
    }
    for (const gruppe& g : gruppen) {
        if (g.tage.empty() || g.tage.back() - g.tage.front() < 7)
            continue;
        reihen_von = reihen ? std::min(reihen_von, g.tage.front()) : g.tage.front();
        reihen_bis = reihen ? std::max(reihen_bis, g.tage.back()) : g.tage.back();
        reihen = true;
    }
    // A lecture that comes as two series on one weekday (its time shifted
    // by a zone's rule) has no span of its own.
    std::map<std::pair<std::string, int>, int> reihen_je_titel;
    for (const gruppe& g : gruppen)
        if (!g.tage.empty() && g.tage.back() - g.tage.front() >= 7)
            ++reihen_je_titel[{l.inhalte[static_cast<std::size_t>(g.art)].summary, g.wochentag}];
    for (gruppe& g : gruppen) {
        const inhalt& i = l.inhalte[static_cast<std::size_t>(g.art)];
        std::set<std::int64_t> wochen;
        for (const std::int64_t tag : g.tage) {
            // Rounded down: the own A-week may come after an event.
            const std::int64_t abstand = tag - erster_montag;
            wochen.insert(abstand >= 0 ? abstand / 7 : -((-abstand + 6) / 7));
        }
        if (wochen.size() < 2) {
            einzelne.push_back(&g);
            continue;
        }
        bool gerade = true, ungerade = true;
        for (const std::int64_t w : wochen) {
            gerade = gerade && w % 2 == 0;
            ungerade = ungerade && w % 2 != 0;
        }
        importeintrag e;
        plantype& p = e.eintrag;
        p.Tag = std::string(tagkuerzel(g.wochentag));
        p.Beginn = g.beginn;
        p.Dauer = i.dauer;
        felder_setzen(i, p);
        p.Woche = gerade ? wochenart::A : ungerade ? wochenart::B : wochenart::jede;
        // Its own span where it starts or ends two weeks or more inside the
        // file's series (a tutorial from the third week on).
        const bool allein = reihen_je_titel[{i.summary, g.wochentag}] == 1;
        if (allein && g.tage.front() - reihen_von >= 14)
            p.Ab = aus_tagnummer(g.tage.front());
        if (allein && reihen_bis - g.tage.back() >= 14)
            p.Bis = aus_tagnummer(g.tage.back());
        // A lone missing week between two held ones, on a day that holds
        // other sittings and is no holiday: a cancelled date.
        const std::int64_t schritt = p.Woche == wochenart::jede ? 7 : 14;
        const std::set<std::int64_t> gehalten(g.tage.begin(), g.tage.end());
        for (std::int64_t tag = g.tage.front() + schritt; tag < g.tage.back(); tag += schritt) {
            if (gehalten.count(tag) || !gehalten.count(tag - schritt) || !gehalten.count(tag + schritt)
                || !belegt.count(tag))
                continue;
            const datum d = aus_tagnummer(tag);
            bool feiertag = false;
            for (const horalo::feiertag& f : feiertage(d.jahr, std::nullopt))
                feiertag = feiertag || f.tag == d;
            if (!feiertag)
                ausfall_hinzufuegen(p, d);
        }
        e.termine = static_cast<int>(g.tage.size());
        e.tage = g.tage;
        eintraege.push_back(std::move(e));
        reihenfolge.push_back(i.eigen);
        ohne_farbe.push_back(!i.farbe);
    }

    // Equal begins of Horalo's own export keep the order the table had.
    std::vector<std::size_t> folge(eintraege.size());
    for (std::size_t n = 0; n < folge.size(); ++n)
        folge[n] = n;
    std::sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        const plantype& x = eintraege[a].eintrag;
        const plantype& y = eintraege[b].eintrag;
        const std::int32_t sx = sortwert(x.Tag, x.Beginn), sy = sortwert(y.Tag, y.Beginn);
        return std::tie(sx, reihenfolge[a], x.Dauer, x.Vorlesung, x.Hoersaal, x.Woche, a) <
               std::tie(sy, reihenfolge[b], y.Dauer, y.Vorlesung, y.Hoersaal, y.Woche, b);
    });
    {
        std::vector<importeintrag> sortiert;
        std::vector<bool> farblos;
        sortiert.reserve(eintraege.size());
        for (const std::size_t n : folge) {
            sortiert.push_back(std::move(eintraege[n]));
            farblos.push_back(ohne_farbe[n]);
        }
        eintraege = std::move(sortiert);
        ohne_farbe = std::move(farblos);
    }
    std::map<std::string, std::int32_t> farben;
    for (std::size_t n = 0; n < eintraege.size(); ++n) {
        plantype& p = eintraege[n].eintrag;
        if (!ohne_farbe[n])
            continue;
        const auto [it, neu] = farben.emplace(
            p.Vorlesung, palette[farben.size() % (sizeof palette / sizeof palette[0])]);
        p.Farbe = it->second;
    }
    // What is held in one week only: dated sittings, with why.
    std::vector<importtermin> termine;
    for (const gruppe* g : einzelne) {
        const inhalt& i = l.inhalte[static_cast<std::size_t>(g->art)];
        for (const std::int64_t tag : g->tage) {
            importtermin t;
            termintype& s = t.termin;
            s.Datum = aus_tagnummer(tag);
            s.Tag = std::string(tagkuerzel(g->wochentag));
            s.Beginn = g->beginn;
            s.Dauer = i.dauer;
            felder_setzen(i, s);
            termine.push_back(std::move(t));
        }
    }
    std::stable_sort(termine.begin(), termine.end(), [](const importtermin& a, const importtermin& b) {
        return std::make_pair(tagnummer(a.termin.Datum), a.termin.Beginn)
               < std::make_pair(tagnummer(b.termin.Datum), b.termin.Beginn);
    });
    for (std::size_t n = 0; n < termine.size(); ++n) {
        termintype& s = termine[n].termin;
        const std::int64_t tag = tagnummer(s.Datum);
        // Moved: an entry of its title misses a week between two held ones
        // within three days of it; that date is cancelled, and the sitting
        // says what changed.
        for (importeintrag& e : eintraege) {
            plantype& p = e.eintrag;
            if (p.Vorlesung != s.Vorlesung)
                continue;
            const std::int64_t schritt = p.Woche == wochenart::jede ? 7 : 14;
            const std::int64_t erster = tagnummer(naechster_wochentag(aus_tagnummer(tag - 3), tagindex(p.Tag)));
            const std::vector<std::int64_t>& gehalten = e.tage;
            const auto held = [&gehalten](std::int64_t t) {
                return std::binary_search(gehalten.begin(), gehalten.end(), t);
            };
            if (erster > tag + 3 || held(erster) || !held(erster - schritt) || !held(erster + schritt))
                continue;
            ausfall_hinzufuegen(p, aus_tagnummer(erster));
            termine[n].grund = erster != tag           ? "verlegt vom " + tag_und_monat(erster)
                               : p.Beginn == s.Beginn ? "Raum\xE4nderung am " + tag_und_monat(tag)
                                                      : "Zeit\xE4nderung am " + tag_und_monat(tag);
            break;
        }
        if (!termine[n].grund.empty())
            continue;
        // A block course: the same title and place on consecutive days.
        std::size_t a = n, b = n;
        const auto gleich = [&](std::size_t k) {
            return termine[k].termin.Vorlesung == s.Vorlesung && termine[k].termin.Hoersaal == s.Hoersaal;
        };
        for (std::int64_t frueher = tag - 1;; --frueher) {
            std::size_t gefunden = termine.size();
            for (std::size_t k = 0; k < termine.size(); ++k)
                if (gleich(k) && tagnummer(termine[k].termin.Datum) == frueher)
                    gefunden = k;
            if (gefunden == termine.size())
                break;
            a = gefunden;
        }
        for (std::int64_t spaeter = tag + 1;; ++spaeter) {
            std::size_t gefunden = termine.size();
            for (std::size_t k = 0; k < termine.size(); ++k)
                if (gleich(k) && tagnummer(termine[k].termin.Datum) == spaeter)
                    gefunden = k;
            if (gefunden == termine.size())
                break;
            b = gefunden;
        }
        const std::int64_t tage = tagnummer(termine[b].termin.Datum) - tagnummer(termine[a].termin.Datum) + 1;
        if (tage >= 2)
            termine[n].grund = "Blockkurs " + std::to_string(tage) + " Tage";
        else
            termine[n].grund = ist_klausur(s) ? "Klausur" : "einzelner Termin";
    }
    for (std::size_t n = termingroesse; n < termine.size(); ++n)
        weglassen({importgrund::zu_viele, terminzeile(termine[n].termin), "mehr als 500 Termine"});
    if (termine.size() > std::size_t{termingroesse})
        termine.resize(termingroesse);
    ergebnis.termine = std::move(termine);

    for (std::size_t n = plangroesse; n < eintraege.size(); ++n) {
        const plantype& p = eintraege[n].eintrag;
        weglassen(
            {importgrund::zu_viele,
             p.Vorlesung + ", " + p.Tag + ' ' + zweistellig(p.Beginn / 60) + ':' +
                 zweistellig(p.Beginn % 60),
             "mehr als 101 Eintr\xE4ge"});
    }
    if (eintraege.size() > plangroesse)
        eintraege.resize(plangroesse);
    ergebnis.eintraege = std::move(eintraege);
    return ergebnis;
}

}  // namespace horalo
