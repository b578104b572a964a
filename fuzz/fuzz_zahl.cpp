// The text-to-integer rule against a plain reference, integer text that goes
// round through integer-to-text, and the fields' typed times beside it.
#include "pruefen.h"

#include "model/eingabezeit.h"
#include "model/plan.h"
#include "model/zahltext.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace horalo;

namespace {

// Blanks, then a sign and decimal digits, or a hexadecimal prefix and digits,
// and nothing else; the value inside 32 bits. Written without any cleverness:
// the digits are counted, and only a short enough run is evaluated.
std::optional<std::int64_t> schlicht(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    int basis = 10;
    bool negativ = false;
    if (s.substr(0, 2) == "0x" || s.substr(0, 2) == "0X") {
        basis = 16;
        s.remove_prefix(2);
    } else if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
        basis = 16;
        s.remove_prefix(1);
    } else if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negativ = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    const char* ziffern = basis == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (s.find_first_not_of(ziffern) != std::string_view::npos)
        return std::nullopt;
    while (s.size() > 1 && s.front() == '0')
        s.remove_prefix(1);
    if (s.size() > 10)
        return std::nullopt;
    std::int64_t wert = 0;
    for (const char c : s)
        wert = wert * basis + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    if (negativ)
        wert = -wert;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return wert;
}

std::string gedruckt(const char* format, std::int64_t z)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, format, z);
    return puffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), n);

    const auto wert = text_zu_zahl(text);
    const auto soll = schlicht(text);
    fuzz::pruefen(wert.has_value() == soll.has_value(), "integer or not differs",
                  std::string(text));
    if (wert) {
        fuzz::pruefen(*wert == *soll, "value differs", std::string(text));
        fuzz::pruefen(text_zu_zahl(text, *wert ^ 1) == *wert, "default taken for an integer");
    } else {
        fuzz::pruefen(text_zu_zahl(text, 4711) == 4711, "no default for no integer");
    }

    // Any 32-bit value from the input's first bytes, and the value read.
    std::int32_t roh = 0;
    std::memcpy(&roh, daten, n < sizeof roh ? n : sizeof roh);
    for (const std::int32_t z : {roh, wert.value_or(0)}) {
        const std::string dezimal = zahl_zu_text(z);
        fuzz::pruefen(dezimal == gedruckt("%" PRId64, z), "integer-to-text is not plain decimal");
        fuzz::pruefen(text_zu_zahl(dezimal) == z, "decimal text does not go round", dezimal);
        fuzz::pruefen(text_zu_zahl(" " + dezimal) == z, "leading blank not skipped", dezimal);
        fuzz::pruefen(!text_zu_zahl(dezimal + " "), "trailing blank taken", dezimal);
        if (z >= 0) {
            for (const char* f : {"0x%" PRIX64, "0X%" PRIx64, "$%" PRIx64, "x%" PRIX64, "X%08" PRIx64})
                fuzz::pruefen(text_zu_zahl(gedruckt(f, z)) == z, "hexadecimal text does not go round",
                              gedruckt(f, z));
            fuzz::pruefen(text_zu_zahl("+" + dezimal) == z, "plus sign not taken", dezimal);
        }
    }
    // The fields' typed reading keeps every integer's meaning, and where it
    // falls back it gives the editor's defaults.
    const eingabezeit beginn = beginn_eingabe(text);
    const eingabezeit dauer = dauer_eingabe(text);
    if (wert) {
        fuzz::pruefen(!beginn.vorgabe && beginn.minuten == beginn_aus_text(text),
                      "typed begin differs for an integer", std::string(text));
        fuzz::pruefen(!dauer.vorgabe && dauer.minuten == dauer_aus_text(text),
                      "typed duration differs for an integer", std::string(text));
    }
    fuzz::pruefen(!beginn.vorgabe || beginn.minuten == 495, "begin default is not 8:15", std::string(text));
    fuzz::pruefen(!dauer.vorgabe || dauer.minuten == 90, "duration default is not 90", std::string(text));
    fuzz::pruefen(wert || beginn.vorgabe || (beginn.minuten >= 0 && beginn.minuten < 1440),
                  "typed begin outside the day", std::string(text));

    // Integer text beyond 32 bits on either side is no integer.
    const std::int64_t weit = roh < 0 ? std::int64_t{roh} + INT32_MIN
                                      : std::int64_t{roh} + INT32_MAX + 1;
    fuzz::pruefen(!text_zu_zahl(zahl_zu_text(weit)), "text beyond 32 bits taken", zahl_zu_text(weit));
    return 0;
}
