#include "model/zahltext.h"

#include <limits>

namespace horalo {

namespace {

int hexziffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads digits of `basis` up to the end of `ziffern`; every character must be
// a digit and there must be at least one. The magnitude may reach 2^31 so that
// the most negative value can be read; the caller checks the sign's range.
std::optional<std::uint64_t> ziffern_lesen(std::string_view ziffern, int basis)
{
    if (ziffern.empty())
        return std::nullopt;
    constexpr std::uint64_t grenze = std::uint64_t{1} << 31;
    std::uint64_t wert = 0;
    for (char c : ziffern) {
        const int d = hexziffer(c);
        if (d < 0 || d >= basis)
            return std::nullopt;
        wert = wert * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(d);
        if (wert > grenze)
            return std::nullopt;
    }
    return wert;
}

}  // namespace

std::optional<std::int32_t> text_zu_zahl(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    text.remove_prefix(pos);
    if (text.empty())
        return std::nullopt;

    constexpr std::uint64_t maximum = std::numeric_limits<std::int32_t>::max();

    // Hexadecimal: never with a sign.
    std::string_view hex;
    bool ist_hex = false;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
        hex = text.substr(1);
        ist_hex = true;
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = text.substr(2);
        ist_hex = true;
    }
    if (ist_hex) {
        const auto wert = ziffern_lesen(hex, 16);
        if (!wert || *wert > maximum)
            return std::nullopt;
        return static_cast<std::int32_t>(*wert);
    }

    bool negativ = false;
    if (text[0] == '+' || text[0] == '-') {
        negativ = text[0] == '-';
        text.remove_prefix(1);
    }
    const auto wert = ziffern_lesen(text, 10);
    if (!wert)
        return std::nullopt;
    if (negativ)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(*wert));
    if (*wert > maximum)
        return std::nullopt;
    return static_cast<std::int32_t>(*wert);
}

std::int32_t text_zu_zahl(std::string_view text, std::int32_t vorgabe)
{
    return text_zu_zahl(text).value_or(vorgabe);
}

std::string zahl_zu_text(std::int64_t zahl)
{
    return std::to_string(zahl);
}

}  // namespace horalo
