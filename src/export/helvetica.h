#pragma once
// Helvetica as the exported page prints it: the prolog's Latin-1 encoding of
// Windows-1252 bytes and the font's metrics, so that the page can be laid out
// without a PostScript interpreter.

#include <cstdint>
#include <string_view>

namespace horalo {

// One byte code of Helvetica-Latin1, in 1/1000 of the font size.
struct glyphe {
    std::int16_t breite;  // advance
    std::int16_t llx, lly, urx, ury;  // ink box, relative to the glyph origin
    bool tinte;           // false for blanks and undefined codes
    char32_t zeichen;     // the Unicode character it shows; 0 shows nothing
};

const glyphe& helvetica_glyphe(unsigned char code);

// The extent of a string's outlines as `charpath flattenpath pathbbox` gives
// it, relative to the string's origin. A string without ink has none: its
// extent counts as 0 by 0.
struct tinte {
    double llx = 0, lly = 0, urx = 0, ury = 0;
    double dx() const { return urx - llx; }
    double dy() const { return ury - lly; }
};

tinte tinte_messen(std::string_view text1252, double groesse);

}  // namespace horalo
