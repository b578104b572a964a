#include "model/plan.h"

#include "model/zahltext.h"

#include <algorithm>
#include <utility>

namespace horalo {

namespace {
constexpr std::string_view tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
constexpr std::string_view tagesnamen[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                          "Freitag", "Samstag",  "Sonntag"};
}

int tagindex(std::string_view tag)
{
    for (int i = 0; i < tage_der_woche; ++i)
        if (tag == tage[i])
            return i;
    return 0;
}

std::string_view tagname(std::string_view tag)
{
    return tage[tagindex(tag)];
}

std::string_view tagkuerzel(int tag)
{
    return tage[tag >= 0 && tag < tage_der_woche ? tag : 0];
}

std::string_view tagesname(int tag)
{
    return tagesnamen[tag >= 0 && tag < tage_der_woche ? tag : 0];
}

int tagesspalten(const plantabelle& t)
{
    int spalten = 5;
    const int anzahl = std::max(0, std::min(t.anzahl, plangroesse));
    for (int i = 0; i < anzahl; ++i)
        spalten = std::max(spalten, tagindex(t.plan[static_cast<std::size_t>(i)].Tag) + 1);
    return spalten;
}

// C++ integer division already truncates toward zero with the remainder
// signed like the dividend.
std::int64_t hhmm_zu_minuten(std::int64_t hhmm)
{
    // 815 gives 8 * 60 + 15 = 495.
    return hhmm / 100 * 60 + hhmm % 100;
}

std::int64_t minuten_zu_hhmm(std::int64_t minuten)
{
    return minuten / 60 * 100 + minuten % 60;
}

std::int32_t beginn_aus_text(std::string_view hhmm)
{
    // |hhmm| < 2^31 keeps the minutes inside 32 bits.
    return static_cast<std::int32_t>(hhmm_zu_minuten(text_zu_zahl(hhmm, 815)));
}

std::int32_t sortwert(std::string_view tag, std::int32_t beginn)
{
    // 5000 exceeds a day's 1439 minutes, so Tuesday 0:00 (5000) follows Monday 23:59 (1439).
    // Unsigned arithmetic wraps where an extreme begin would overflow.
    const std::uint32_t summe = static_cast<std::uint32_t>(tagindex(tag)) * 5000u
                                + static_cast<std::uint32_t>(beginn);
    return static_cast<std::int32_t>(summe);
}

std::int32_t dauer_aus_text(std::string_view minuten)
{
    return text_zu_zahl(minuten, 90);
}

int einsortierstelle(const plantabelle& t, const plantype& eintrag)
{
    const std::int32_t schluessel = sortwert(eintrag.Tag, eintrag.Beginn);
    int i = t.anzahl;
    // Strictly greater: an entry with an equal key goes behind those already there, as in
    // einfuegen.
    while (i > 0 && sortwert(t.plan[i - 1].Tag, t.plan[i - 1].Beginn) > schluessel)
        --i;
    return i;
}

std::optional<int> einfuegen(plantabelle& t, plantype eintrag)
{
    // A full table is refused before anything moves.
    if (t.anzahl >= plangroesse)
        return std::nullopt;
    const std::int32_t schluessel = sortwert(eintrag.Tag, eintrag.Beginn);
    int i = t.anzahl - 1;
    while (i >= 0 && sortwert(t.plan[i].Tag, t.plan[i].Beginn) > schluessel) {
        t.plan[i + 1] = std::move(t.plan[i]);
        --i;
    }
    t.plan[i + 1] = std::move(eintrag);
    ++t.anzahl;
    return i + 1;
}

namespace {

std::pair<std::int64_t, std::int32_t> terminschluessel(const termintype& s)
{
    return {tagnummer(s.Datum), s.Beginn};
}

}  // namespace

int termin_einsortierstelle(const plantabelle& t, const termintype& termin)
{
    const auto schluessel = terminschluessel(termin);
    const auto stelle = std::upper_bound(
        t.termine.begin(), t.termine.end(), schluessel,
        [](const std::pair<std::int64_t, std::int32_t>& k, const termintype& s) { return k < terminschluessel(s); });
    return static_cast<int>(stelle - t.termine.begin());
}

std::optional<int> termin_einfuegen(plantabelle& t, termintype termin)
{
    if (static_cast<int>(t.termine.size()) >= termingroesse)
        return std::nullopt;
    termin.Tag = std::string(tage[wochentag(termin.Datum)]);
    termin.Woche = wochenart::jede;
    termin.Ab.reset();
    termin.Bis.reset();
    termin.Ausfall.clear();
    const int i = termin_einsortierstelle(t, termin);
    t.termine.insert(t.termine.begin() + i, std::move(termin));
    return i;
}

void termin_loeschen(plantabelle& t, int i)
{
    if (i < 0 || i >= static_cast<int>(t.termine.size()))
        return;
    t.termine.erase(t.termine.begin() + i);
}

bool ausfall_hinzufuegen(plantype& e, const datum& d)
{
    const auto stelle = std::lower_bound(e.Ausfall.begin(), e.Ausfall.end(), d);
    if ((stelle != e.Ausfall.end() && *stelle == d) || static_cast<int>(e.Ausfall.size()) >= ausfallgrenze)
        return false;
    e.Ausfall.insert(stelle, d);
    return true;
}

bool ausfall_entfernen(plantype& e, const datum& d)
{
    const auto stelle = std::lower_bound(e.Ausfall.begin(), e.Ausfall.end(), d);
    if (stelle == e.Ausfall.end() || *stelle != d)
        return false;
    e.Ausfall.erase(stelle);
    return true;
}

void loeschen(plantabelle& t, int i)
{
    if (i < 0 || i >= t.anzahl)
        return;
    for (int k = i; k < t.anzahl - 1; ++k)
        t.plan[k] = std::move(t.plan[k + 1]);
    --t.anzahl;
    // Clears the vacated slot, which otherwise keeps leftovers of the last entry.
    t.plan[t.anzahl] = plantype{};
}

}  // namespace horalo
