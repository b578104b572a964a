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
    while (i > 0 && sortwert(t.plan[i - 1].Tag, t.plan[i - 1].Beginn) > schluessel)
        --i;
    return i;
}

std::optional<int> einfuegen(plantabelle& t, plantype eintrag)
{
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

void loeschen(plantabelle& t, int i)
{
    if (i < 0 || i >= t.anzahl)
        return;
    for (int k = i; k < t.anzahl - 1; ++k)
        t.plan[k] = std::move(t.plan[k + 1]);
    --t.anzahl;
    t.plan[t.anzahl] = plantype{};
}

}  // namespace horalo
