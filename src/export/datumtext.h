#pragma once
// The date and time text of the export's creation note, without the locale:
// which formats to use, how date and time are joined, and the German form.
// Writing a date with a locale's formats is the window's part (ui/zeitstempel).

#include <ctime>
#include <string>
#include <string_view>

namespace horalo {

// The German form as strftime formats, used where the user has no locale of
// their own (C, POSIX): "22.12.2026 14:05:09".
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

// The date and the time text of `zeit`, joined by a blank; at exactly
// midnight (00:00:00), or without a time text, the date alone.
std::string datum_und_uhrzeit(std::string datum, std::string_view uhrzeit, const std::tm& zeit);

// `zeit` in the German form, digits only, the same in every locale:
// "22.12.2026 14:05:09", at midnight "22.12.2026".
std::string deutscher_zeitstempel(const std::tm& zeit);

}  // namespace horalo
