#pragma once
// The date and time text of the export's creation note.

#include <ctime>
#include <string>
#include <string_view>

namespace horalo {

// The German form, used where the user has no locale of their own (C, POSIX):
// "22.12.2026 14:05:09".
inline constexpr char deutsches_datumsformat[] = "%d.%m.%Y";
inline constexpr char deutsches_zeitformat[] = "%H:%M:%S";

struct datumsformate {
    std::string datum;
    std::string zeit;
};

// The formats of the locale named `lc_time` (as setlocale reports LC_TIME), or
// the German ones where that names no locale of the user's: "C", "POSIX" and
// their character set variants such as "C.UTF-8", or no formats at all.
datumsformate formate_fuer(std::string_view lc_time, std::string_view datumsformat,
                           std::string_view zeitformat);

// `zeit` written with the strftime formats for the date and the time, joined
// by a blank; at exactly midnight (00:00:00) the time part is left out.
// Numeric conversions do not depend on the locale; named ones (%a, %b, %p)
// follow LC_TIME, as the formats that ask for them expect.
std::string datum_text(const std::tm& zeit, const std::string& datumsformat,
                       const std::string& zeitformat);

}  // namespace horalo
