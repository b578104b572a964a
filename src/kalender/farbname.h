#pragma once
// An entry's colour as an RFC 7986 COLOR, which must be a CSS3 colour name.

#include <cstdint>
#include <string_view>

namespace horalo {

// The CSS3 named colour nearest to `farbe` (0x00BBGGRR; the top byte is
// ignored): the least squared distance in RGB, the first name in
// alphabetical order on a tie.
std::string_view css_farbname(std::int32_t farbe);

}  // namespace horalo
