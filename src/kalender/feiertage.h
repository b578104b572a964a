#pragma once
// Public holidays in Germany, computed for any year rather than listed, so
// the calendar export leaves out the lectures that cannot take place.

#include "kalender/datum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace horalo {

// The sixteen states, in the order of their usual abbreviations' table.
enum class bundesland : std::uint8_t { BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH };

struct landeseintrag {
    bundesland land;
    std::string_view kuerzel;  // "BW"
    std::string_view name;     // "Baden-W\xFCrttemberg", Windows-1252
};

// All sixteen, in the enum's order.
const std::array<landeseintrag, 16>& bundeslaender();

// Bayern -> "BY".
std::string_view kuerzel(bundesland land);

// "BY" -> Bayern; exact, upper case. Other texts: nothing.
std::optional<bundesland> land_aus_kuerzel(std::string_view kuerzel);

struct feiertag {
    datum tag;
    std::string_view name;  // Windows-1252
};

// Easter Sunday of the Gregorian calendar (the anonymous computus).
datum ostersonntag(int jahr);

// The holidays of `jahr` that hold in the whole of `land`, sorted by date;
// without a state only the nationwide ones. Years from 1970: each holiday
// holds from the year its law made it one (see feiertage.cpp).
std::vector<feiertag> feiertage(int jahr, std::optional<bundesland> land);

}  // namespace horalo
