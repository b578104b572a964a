/*
 * Looks up glyph metrics by byte code and sums them to a string's ink box: a pen moves on by each
 * advance, blanks included, and the boxes of inked glyphs are united.
 */
#include "export/helvetica.h"

#include <algorithm>
#include <array>

namespace horalo {

namespace {

constexpr std::array<glyphe, 256> glyphen = {{
#include "export/helvetica_tabelle.inc"
}};

}  // namespace

const glyphe& helvetica_glyphe(unsigned char code)
{
    return glyphen[code];
}

tinte tinte_messen(std::string_view text1252, double groesse)
{
    tinte t;
    bool erste = true;
    // Whole units until the end, so a long string sums without rounding.
    long stift = 0;
    for (const char c : text1252) {
        // char may be signed: without the cast, bytes from 0x80 up could index below the table.
        const glyphe& g = glyphen[static_cast<unsigned char>(c)];
        if (g.tinte) {
            const long llx = stift + g.llx;
            const long urx = stift + g.urx;
            if (erste) {
                // The first inked glyph sets the box; uniting it with the zero box would pull in
                // the origin.
                t = {double(llx), double(g.lly), double(urx), double(g.ury)};
                erste = false;
            } else {
                t.llx = std::min(t.llx, double(llx));
                t.lly = std::min(t.lly, double(g.lly));
                t.urx = std::max(t.urx, double(urx));
                t.ury = std::max(t.ury, double(g.ury));
            }
        }
        stift += g.breite;
    }
    if (erste)
        return {};
    const double f = groesse / 1000.0;
    return {t.llx * f, t.lly * f, t.urx * f, t.ury * f};
}

}  // namespace horalo
