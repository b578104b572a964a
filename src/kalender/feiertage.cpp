#include "kalender/feiertage.h"

#include <algorithm>
#include <initializer_list>

namespace horalo {

namespace {

using L = bundesland;

constexpr std::array<landeseintrag, 16> laender{{
    {L::BW, "BW", "Baden-W\xFCrttemberg"},
    {L::BY, "BY", "Bayern"},
    {L::BE, "BE", "Berlin"},
    {L::BB, "BB", "Brandenburg"},
    {L::HB, "HB", "Bremen"},
    {L::HH, "HH", "Hamburg"},
    {L::HE, "HE", "Hessen"},
    {L::MV, "MV", "Mecklenburg-Vorpommern"},
    {L::NI, "NI", "Niedersachsen"},
    {L::NW, "NW", "Nordrhein-Westfalen"},
    {L::RP, "RP", "Rheinland-Pfalz"},
    {L::SL, "SL", "Saarland"},
    {L::SN, "SN", "Sachsen"},
    {L::ST, "ST", "Sachsen-Anhalt"},
    {L::SH, "SH", "Schleswig-Holstein"},
    {L::TH, "TH", "Th\xFCringen"},
}};

// kuerzel() finds a state by its place.
constexpr bool in_reihenfolge()
{
    for (std::size_t i = 0; i < laender.size(); ++i)
        if (static_cast<std::size_t>(laender[i].land) != i)
            return false;
    return true;
}
static_assert(in_reihenfolge());

bool in(std::optional<bundesland> land, std::initializer_list<bundesland> liste)
{
    return land && std::find(liste.begin(), liste.end(), *land) != liste.end();
}

}  // namespace

const std::array<landeseintrag, 16>& bundeslaender()
{
    return laender;
}

std::string_view kuerzel(bundesland land)
{
    return laender[static_cast<std::size_t>(land)].kuerzel;
}

std::optional<bundesland> land_aus_kuerzel(std::string_view kuerzel)
{
    for (const landeseintrag& l : laender)
        if (l.kuerzel == kuerzel)
            return l.land;
    return std::nullopt;
}

// Meeus/Jones/Butcher: exact for every Gregorian year.
datum ostersonntag(int jahr)
{
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return {jahr, monat, tag};
}

// The laws of reunified Germany, each holiday from the year it became one:
// - 3 October from 1990; before it, 17 June (West Germany, up to 1990).
// - Buss- und Bettag everywhere up to 1994, from 1995 in Sachsen only.
// - Reformationstag in the five eastern states from 1990, everywhere in
//   2017, in Bremen, Hamburg, Niedersachsen and Schleswig-Holstein from 2018.
// - Heilige Drei Koenige in Sachsen-Anhalt from 1990, like the state itself.
// - Frauentag in Berlin from 2019, in Mecklenburg-Vorpommern from 2023;
//   Weltkindertag in Thueringen from 2019; in Berlin 8 May 2020 and 2025.
// - Oster- und Pfingstsonntag in Brandenburg from its holiday law of 1991.
// - The other state holidays are older than 1970.
// Holidays of only a part of a state (Mariae Himmelfahrt in Bavarian
// communities, Fronleichnam in parts of Sachsen and Thueringen, the
// Augsburger Friedensfest) are not the state's. Sundays count only where a
// state's law names them (Brandenburg: Easter and Whit Sunday), which
// matters for weekend lectures.
std::vector<feiertag> feiertage(int jahr, std::optional<bundesland> land)
{
    std::vector<feiertag> liste;
    const auto tag = [&](int monat, int t, std::string_view name) {
        liste.push_back({{jahr, monat, t}, name});
    };
    const std::int64_t ostern = tagnummer(ostersonntag(jahr));
    const auto nach_ostern = [&](int tage, std::string_view name) {
        liste.push_back({aus_tagnummer(ostern + tage), name});
    };
    const bool osten = in(land, {L::BB, L::MV, L::SN, L::ST, L::TH});

    tag(1, 1, "Neujahr");
    if (in(land, {L::BW, L::BY}) || (land == L::ST && jahr >= 1990))
        tag(1, 6, "Heilige Drei K\xF6nige");
    if ((land == L::BE && jahr >= 2019) || (land == L::MV && jahr >= 2023))
        tag(3, 8, "Internationaler Frauentag");
    nach_ostern(-2, "Karfreitag");
    if (land == L::BB && jahr >= 1991)
        nach_ostern(0, "Ostersonntag");
    nach_ostern(1, "Ostermontag");
    tag(5, 1, "Tag der Arbeit");
    if (land == L::BE && (jahr == 2020 || jahr == 2025))
        tag(5, 8, "Tag der Befreiung");
    nach_ostern(39, "Christi Himmelfahrt");
    if (land == L::BB && jahr >= 1991)
        nach_ostern(49, "Pfingstsonntag");
    nach_ostern(50, "Pfingstmontag");
    if (in(land, {L::BW, L::BY, L::HE, L::NW, L::RP, L::SL}))
        nach_ostern(60, "Fronleichnam");
    if (jahr <= 1990)
        tag(6, 17, "Tag der deutschen Einheit");
    if (land == L::SL)
        tag(8, 15, "Mari\xE4 Himmelfahrt");
    if (land == L::TH && jahr >= 2019)
        tag(9, 20, "Weltkindertag");
    if (jahr >= 1990)
        tag(10, 3, "Tag der Deutschen Einheit");
    if (jahr == 2017 || (osten && jahr >= 1990) ||
        (in(land, {L::HB, L::HH, L::NI, L::SH}) && jahr >= 2018))
        tag(10, 31, "Reformationstag");
    if (in(land, {L::BW, L::BY, L::NW, L::RP, L::SL}))
        tag(11, 1, "Allerheiligen");
    if (jahr <= 1994 || land == L::SN)
        liste.push_back({naechster_wochentag({jahr, 11, 16}, 2), "Bu\xDF- und Bettag"});
    tag(12, 25, "1. Weihnachtstag");
    tag(12, 26, "2. Weihnachtstag");

    std::stable_sort(liste.begin(), liste.end(),
                     [](const feiertag& a, const feiertag& b) { return a.tag < b.tag; });
    return liste;
}

}  // namespace horalo
