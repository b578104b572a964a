#pragma once
// The begin and duration fields' texts as people type them. Every text the
// editor reads as an integer keeps exactly that meaning (an hhmm number for
// the begin, minutes for the duration, by text_zu_zahl's rule); the forms
// people write for a time of day and a length of time are read as what they
// say, where the integer rule alone would put the default in their place.

#include <cstdint>
#include <string_view>

namespace horalo {

struct eingabezeit {
    std::int32_t minuten = 0;
    // The text was neither an integer nor one of the forms: the default
    // took its place, which the form can tell the user.
    bool vorgabe = false;
};

// Begin, in minutes since midnight: an integer as an hhmm number ("1315" is
// 13:15, "-130" is -90 minutes); else "H:MM", "H.MM" or "HH:MM", hours 0 to
// 23 and minutes 00 to 59, optionally followed by "Uhr", blanks around it
// allowed ("9:30 Uhr"); else 8:15 (495).
eingabezeit beginn_eingabe(std::string_view text);

// Duration, in minutes: an integer; else "N min", "Nmin" or "N Min." (any
// case, with or without the full stop); else 90.
eingabezeit dauer_eingabe(std::string_view text);

}  // namespace horalo
