#include "kalender/feldtext.h"

#include "storage/ini.h"
#include "storage/utf8.h"

#include <cstddef>
#include <utility>

namespace horalo {

namespace {

constexpr std::size_t feldgrenze = 2047;  // what a field of the window holds

// Latin Extended-A, U+0100 .. U+017F, as plain letters; '?' where the plain
// form has two letters (see zwei_buchstaben) or Windows-1252 has the letter.
constexpr char latein_a[] =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii??JjKkkLlLlLlL"
    "lLlNnNnNn?NnOoOo"
    "Oo??RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

const char* zwei_buchstaben(char32_t z)
{
    switch (z) {
    case 0x0132: return "IJ";
    case 0x0133: return "ij";
    case 0x0149: return "'n";
    case 0x2025: return "..";
    case 0x2190: return "<-";
    case 0x2192: return "->";
    case 0x2264: return "<=";
    case 0x2265: return ">=";
    default: return nullptr;
    }
}

// The nearest plain character of one Windows-1252 has not, 0 to drop the
// character, '?' when there is none.
char ersatz(char32_t z)
{
    if (z >= 0x0100 && z <= 0x017F)
        return latein_a[z - 0x0100];
    if (z >= 0x0300 && z <= 0x036F)
        return 0;  // a combining mark: the letter before it stays
    switch (z) {
    case 0x0218: return 'S';
    case 0x0219: return 's';
    case 0x021A: return 'T';
    case 0x021B: return 't';
    case 0x02B9: case 0x02BC: case 0x201B: case 0x2032: return '\'';
    case 0x201F: case 0x2033: return '"';
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2043: case 0x2212: return '-';
    case 0x2017: return '_';
    case 0x2024: return '.';
    case 0x2044: case 0x2215: return '/';
    case 0x2217: return '*';
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: return ' ';
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: return 0;
    default: break;
    }
    if (z >= 0x2000 && z <= 0x200A)
        return ' ';
    return '?';
}

// A code point as field text: control characters are no text of a field.
void anhaengen(std::string& aus, char32_t z)
{
    if (z == '\t' || z == '\n' || z == '\r' || z == 0x0B || z == 0x0C || z == 0x85) {
        aus += ' ';
        return;
    }
    if (z < 0x20 || (z >= 0x7F && z < 0xA0)) {
        aus += '?';
        return;
    }
    const char c = unicode_nach1252(z);
    if (c != '?' || z == '?') {
        aus += c;
        return;
    }
    if (const char* zwei = zwei_buchstaben(z)) {
        aus += zwei;
        return;
    }
    if (const char e = ersatz(z))
        aus += e;
}

std::string ohne_rand(std::string s)
{
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::string feldtext_aus_utf8(std::string_view utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    const auto zeichen = [&aus](char32_t z) {
        if (z == kein_zeichen)
            aus += '?';
        else
            anhaengen(aus, z);
    };
    utf8_leser leser;
    leser.lesen(utf8, zeichen);
    leser.fertig(zeichen);
    aus = ohne_rand(std::move(aus));
    if (aus.size() > feldgrenze)
        aus.resize(feldgrenze);
    return aus;
}

}  // namespace horalo
