#pragma once
// Big or broken timetable texts made on the fly, for the stress tests and
// for the reference reader's test (at smaller sizes).

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace stress {

// Pieces of this size, as the window reads a file.
constexpr std::size_t stueck = 64 * 1024;

enum class art { nullen, kurze_zeilen, abschnitte, gleiche_abschnitte, zeilenenden };

// Hands the text of `a` with `n` units to `an` in pieces, never holding more
// than one piece, and without allocating per unit.
template <class An>
void erzeugen(art a, long long n, An&& an)
{
    std::string puffer;
    puffer.reserve(stueck + 64);
    const auto raus = [&](std::string_view s) {
        puffer.append(s);
        if (puffer.size() >= stueck) {
            an(std::string_view(puffer));
            puffer.clear();
        }
    };
    const auto zahl = [](long long i, char* p) {
        return std::string_view(p, static_cast<std::size_t>(std::to_chars(p, p + 24, i).ptr - p));
    };
    char z[24];
    switch (a) {
    case art::nullen:
    case art::zeilenenden: {
        const std::string gleich(stueck, a == art::nullen ? '\0' : '\r');
        for (long long i = 0; i < n / static_cast<long long>(stueck); ++i)
            an(std::string_view(gleich));
        raus("[0]\r\nVorlesung=danach");
        break;
    }
    case art::kurze_zeilen:
        raus("[Titel]\r\nCaption=Viele Zeilen\r\n[0]\r\nTag=Di\r\n");
        for (long long i = 0; i < n; ++i)
            raus("Tag=Fr\r\n");
        break;
    case art::abschnitte:
    case art::gleiche_abschnitte:
        for (long long i = 0; i < n; ++i) {
            raus("[");
            raus(a == art::abschnitte ? zahl(i, z) : "0");
            raus("]\r\nVorlesung=V");
            raus(zahl(i, z));
            raus("\r\n");
        }
        break;
    }
    if (!puffer.empty())
        an(std::string_view(puffer));
}

}  // namespace stress
