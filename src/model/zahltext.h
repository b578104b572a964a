#pragma once
// Integer <-> text, by the rules of the timetable editor and its files:
// leading blanks skipped, optional sign and decimal digits, or
// hexadecimal digits behind "$", "x", "X", "0x" or "0X"; nothing after the
// digits; inside the signed 32-bit range.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horalo {

// The value of `text`, or nothing when it is no integer by the rules above.
std::optional<std::int32_t> text_zu_zahl(std::string_view text);

// The value of `text`, or `vorgabe` when it is no integer.
std::int32_t text_zu_zahl(std::string_view text, std::int32_t vorgabe);

// Plain decimal, "-" in front of negative values, no leading zeros.
std::string zahl_zu_text(std::int64_t zahl);

}  // namespace horalo
