#pragma once
// The colour names of CSS3 that RFC 7986 gives calendar events (COLOR).

#include <cstdint>
#include <optional>
#include <string_view>

namespace horalo {

// The colour of a CSS3 name, any case ("DarkBlue"), as 0x00BBGGRR.
std::optional<std::int32_t> farbe_aus_css_namen(std::string_view name);

}  // namespace horalo
