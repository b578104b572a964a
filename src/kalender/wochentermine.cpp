#include "kalender/wochentermine.h"

#include <algorithm>

namespace horalo {

namespace {

constexpr const char* monate[] = {"Januar", "Februar", "M\xE4rz",     "April",   "Mai",      "Juni",
                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string monatsname(int monat)
{
    return monat >= 1 && monat <= 12 ? monate[monat - 1] : "";
}

}  // namespace

bool gueltig(const semesterlage& s)
{
    return gueltig(s.von) && gueltig(s.bis) && s.von <= s.bis;
}

std::optional<semesterlage> semester_aus(const semesterdaten& s)
{
    if (!s.von || !s.bis)
        return std::nullopt;
    semesterlage l{*s.von, *s.bis, land_aus_kuerzel(s.land), s.frei};
    if (!gueltig(l))
        return std::nullopt;
    return l;
}

datum wochenmontag(const datum& d)
{
    return aus_tagnummer(tagnummer(d) - wochentag(d));
}

wochenart wochenart_am(const semesterlage& s, const datum& d)
{
    if (!gueltig(s) || !gueltig(d))
        return wochenart::jede;
    const std::int64_t erster = tagnummer(wochenmontag(s.von));
    const std::int64_t montag = tagnummer(wochenmontag(d));
    if (montag < erster || montag > tagnummer(s.bis))
        return wochenart::jede;
    return (montag - erster) / 7 % 2 == 0 ? wochenart::A : wochenart::B;
}

tageslage tag_pruefen(const semesterlage& s, const datum& d)
{
    if (!gueltig(s) || !gueltig(d) || d < s.von || s.bis < d)
        return {tagesart::ausserhalb, {}};
    for (const feiertag& f : feiertage(d.jahr, s.land))
        if (f.tag == d)
            return {tagesart::feiertag, std::string(f.name)};
    for (const freie_tage& f : s.frei)
        if (gueltig(f.von) && gueltig(f.bis) && f.von <= d && d <= f.bis)
            return {tagesart::vorlesungsfrei, {}};
    return {};
}

namespace {

// findet_statt for a day whose kind is known already.
bool an_dem_tag(const plantype& e, const semesterlage& s, const datum& d, const tageslage& lage)
{
    if (lage.art != tagesart::vorlesung || wochentag(d) != tagindex(e.Tag))
        return false;
    if (e.Woche != wochenart::jede && wochenart_am(s, d) != e.Woche)
        return false;
    if ((e.Ab && d < *e.Ab) || (e.Bis && *e.Bis < d))
        return false;
    return !std::binary_search(e.Ausfall.begin(), e.Ausfall.end(), d);
}

}  // namespace

bool findet_statt(const plantype& e, const semesterlage& s, const datum& d)
{
    if (!gueltig(d) || wochentag(d) != tagindex(e.Tag))
        return false;
    return an_dem_tag(e, s, d, tag_pruefen(s, d));
}

int iso_kalenderwoche(const datum& d, int* jahr)
{
    // The week belongs to the year of its Thursday.
    const datum donnerstag = aus_tagnummer(tagnummer(d) - wochentag(d) + 3);
    const std::int64_t neujahr = tagnummer(datum{donnerstag.jahr, 1, 1});
    if (jahr)
        *jahr = donnerstag.jahr;
    return int((tagnummer(donnerstag) - neujahr) / 7 + 1);
}

kalenderwoche woche_berechnen(const plantabelle& t, const semesterlage& s, const datum& tag)
{
    kalenderwoche w;
    w.montag = wochenmontag(tag);
    w.kw = iso_kalenderwoche(w.montag, &w.kw_jahr);
    w.art = wochenart_am(s, w.montag);
    const std::int64_t montag = tagnummer(w.montag);
    for (int i = 0; i < tage_der_woche; ++i)
        w.tage[std::size_t(i)] = tag_pruefen(s, aus_tagnummer(montag + i));
    const int anzahl = std::max(0, std::min(t.anzahl, plangroesse));
    for (int i = 0; i < tage_der_woche; ++i) {
        const datum d = aus_tagnummer(montag + i);
        for (int k = 0; k < anzahl; ++k)
            if (an_dem_tag(t.plan[std::size_t(k)], s, d, w.tage[std::size_t(i)]))
                w.termine.push_back({k, -1, d});
    }
    const datum sonntag = aus_tagnummer(montag + 6);
    for (std::size_t k = 0; k < t.termine.size(); ++k)
        if (w.montag <= t.termine[k].Datum && t.termine[k].Datum <= sonntag)
            w.termine.push_back({-1, int(k), t.termine[k].Datum});
    return w;
}

std::string wochentitel(const kalenderwoche& w)
{
    const datum a = w.montag, b = aus_tagnummer(tagnummer(w.montag) + 6);
    std::string s = "KW " + std::to_string(w.kw) + " \xB7 ";
    if (a.jahr != b.jahr)
        s += std::to_string(a.tag) + ". " + monatsname(a.monat) + " " + std::to_string(a.jahr) + " \x96 ";
    else if (a.monat != b.monat)
        s += std::to_string(a.tag) + ". " + monatsname(a.monat) + " \x96 ";
    else
        s += std::to_string(a.tag) + ".\x96";
    s += std::to_string(b.tag) + ". " + monatsname(b.monat) + " " + std::to_string(b.jahr);
    if (w.art != wochenart::jede)
        s += std::string(" \xB7 ") + (w.art == wochenart::A ? "A-Woche" : "B-Woche");
    return s;
}

}  // namespace horalo
