#pragma once
// A colour as a German word, for what a screen reader says of the colour
// swatch ("Dunkelblau"): the nearest of a few names people use.

#include <cstdint>
#include <string_view>

namespace horalo {

// The name nearest to `farbe` (0x00BBGGRR, the top byte ignored) as the eye
// judges colours (CIELAB distance), of about thirty common German colour
// words. ASCII and Windows-1252 ("Weiß", "Türkis").
std::string_view farbname(std::int32_t farbe);

}  // namespace horalo
