#pragma once
// The colour names of CSS that RFC 7986 gives calendar events (COLOR): the
// export names an entry's colour, the import reads a name back.

#include <cstdint>
#include <optional>
#include <string_view>

namespace horalo {

// The CSS3 named colour nearest to `farbe` (0x00BBGGRR; the top byte is
// ignored): the least squared distance in RGB, the first name in
// alphabetical order on a tie.
std::string_view css_farbname(std::int32_t farbe);

// The colour of a CSS name, any case ("DarkBlue"), as 0x00BBGGRR; the
// names of CSS3 and rebeccapurple, which calendars of CSS4 may send.
std::optional<std::int32_t> farbe_aus_css_namen(std::string_view name);

}  // namespace horalo
