#pragma once
// The date and time text of an export: the clock and the user's locale.

#include <ctime>
#include <string>

namespace horalo {

// `zeit` in local time as the user's locale writes a short date and a long
// time (on Linux the date and time formats of LC_TIME, where that is the C or
// POSIX locale the German form), in Windows-1252. Where that text holds a
// character Windows-1252 has not, the German form. No time at midnight.
std::string zeitstempel(std::time_t zeit);

// The same for the clock's current time; each call reads the clock.
std::string zeitstempel();

// `zeit` written with the strftime formats for the date and the time, joined
// as the creation note joins them, in the C library's locale and its
// character set. Numeric conversions do not depend on the locale; named ones
// (%a, %b, %p) follow LC_TIME, as the formats that ask for them expect.
std::string datum_text(const std::tm& zeit, const std::string& datumsformat,
                       const std::string& zeitformat);

}  // namespace horalo
