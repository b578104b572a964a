#pragma once
// The date and time text of the export's creation note.

#include <ctime>
#include <string>

namespace horalo {

// The German form, used where the user has no locale of their own (C, POSIX):
// "22.12.2026 14:05:09".
inline constexpr char deutsches_datumsformat[] = "%d.%m.%Y";
inline constexpr char deutsches_zeitformat[] = "%H:%M:%S";

// `zeit` written with the strftime formats for the date and the time, joined
// by a blank; at exactly midnight (00:00:00) the time part is left out.
// Numeric conversions do not depend on the locale; named ones (%a, %b, %p)
// follow LC_TIME, as the formats that ask for them expect.
std::string datum_text(const std::tm& zeit, const std::string& datumsformat,
                       const std::string& zeitformat);

}  // namespace horalo
