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

}  // namespace horalo
