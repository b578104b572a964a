#pragma once
// The texts of a calendar as the texts of a field: UTF-8 becomes
// Windows-1252, with the nearest plain letters where it has none.

#include <string>
#include <string_view>

namespace horalo {

// UTF-8 as Windows-1252 for a field: a character it has not becomes its
// nearest plain letters ("ł" -> "l", "ĳ" -> "ij") or "?", line breaks and
// tabs a blank, other control characters "?", blanks at either end dropped;
// at most 2047 bytes, what a field holds.
std::string feldtext_aus_utf8(std::string_view utf8);

}  // namespace horalo
