#include "kalender/importgruppen.h"

#include "kalender/datum.h"
#include "kalender/feldtext.h"
#include "kalender/titeltyp.h"
#include "model/zeile.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace horalo {

namespace {

std::string_view tagkuerzel(int wochentag)
{
    static constexpr std::string_view tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return tage[wochentag];
}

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

std::string gruppe_benennen(const inhalt& i, const gruppe& g)
{
    std::string was = feldtext_aus_utf8(i.summary);
    if (was.empty())
        was = "(ohne Titel)";
    was += ", ";
    was += tagkuerzel(g.wochentag);
    if (g.tage.size() == 1) {
        const datum d = aus_tagnummer(g.tage.front());
        char text[32];
        std::snprintf(text, sizeof text, " %02d.%02d.%04d", d.tag, d.monat, d.jahr);
        was += text;
    }
    was += ' ' + zweistellig(g.beginn / 60) + ':' + zweistellig(g.beginn % 60);
    if (g.tage.size() > 1)
        was += " (" + std::to_string(g.tage.size()) + " Termine)";
    return was;
}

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

    std::vector<importeintrag> eintraege;
    std::vector<int> reihenfolge;  // of each entry: inhalt::eigen
    std::vector<bool> ohne_farbe;  // of each entry: its colour comes from the palette
    for (gruppe& g : gruppen) {
        std::sort(g.tage.begin(), g.tage.end());
        g.tage.erase(std::unique(g.tage.begin(), g.tage.end()), g.tage.end());
        const inhalt& i = l.inhalte[static_cast<std::size_t>(g.art)];
        if (g.wochentag >= 5) {
            weglassen({importgrund::wochenende, gruppe_benennen(i, g),
                                            g.wochentag == 5 ? "am Samstag" : "am Sonntag"});
            continue;
        }
        std::set<std::int64_t> wochen;
        for (const std::int64_t tag : g.tage) {
            // Rounded down: the own A-week may come after an event.
            const std::int64_t abstand = tag - erster_montag;
            wochen.insert(abstand >= 0 ? abstand / 7 : -((-abstand + 6) / 7));
        }
        if (wochen.size() < 2) {
            weglassen(
                {importgrund::einzeltermin, gruppe_benennen(i, g), "einzelner Termin"});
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
        p.Woche = gerade ? wochenart::A : ungerade ? wochenart::B : wochenart::jede;
        e.termine = static_cast<int>(g.tage.size());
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
