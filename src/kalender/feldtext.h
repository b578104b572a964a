#pragma once
// The texts of a calendar as the texts of a field: UTF-8 becomes
// Windows-1252, with the nearest plain letters where it has none, and a
// title's kind of lecture is taken off its end.

#include <string>
#include <string_view>

namespace horalo {

// UTF-8 as Windows-1252 for a field: a character it has not becomes its
// nearest plain letters ("ł" -> "l", "ĳ" -> "ij") or "?", line breaks and
// tabs a blank, other control characters "?", blanks at either end dropped;
// at most 2047 bytes, what a field holds.
std::string feldtext_aus_utf8(std::string_view utf8);

struct vorlesung_und_typ {
    std::string vorlesung;
    std::string typ;
};

// The kind at the end of a title, in parentheses or after a blank or comma
// ("Analysis I (VO)", "Analysis I, Übung"), as V, Ü, S, P or T, and the title
// without it; "V" and the whole title when there is none. Windows-1252.
vorlesung_und_typ typ_abtrennen(std::string_view titel);

}  // namespace horalo
