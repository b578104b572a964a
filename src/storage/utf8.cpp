/*
 * Converts between Windows-1252 and Unicode through one table for 0x80 to 0x9F, the only range
 * where byte and code point differ. The UTF-8 encoder builds on the byte-to-Unicode lookup.
 */
#include "storage/utf8.h"

namespace horalo {

namespace {

// Unicode of the Windows-1252 codes 0x80 .. 0x9F; the unassigned ones keep
// their C1 control.
constexpr char32_t bereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char unicode_nach1252(char32_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<char>(zeichen);
    // The index is the byte's offset from 0x80: U+20AC is found at 0 and gives 0x80. U+0080 is not
    // in the table and becomes '?'.
    for (int i = 0; i < 32; ++i)
        if (bereich80[i] == zeichen)
            return static_cast<char>(0x80 + i);
    return '?';
}

char32_t unicode_von1252(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return bereich80[byte - 0x80];
    return byte;
}

std::string utf8_aus1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const char32_t u = unicode_von1252(static_cast<unsigned char>(c));
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            // Two bytes: 0xE4 gives 0xC3 0xA4. The three-byte branch turns 0x20AC into 0xE2 0x82
            // 0xAC.
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Windows-1252 reaches no further than U+2122.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

}  // namespace horalo
