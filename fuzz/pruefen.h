#pragma once
// Property checks of the fuzz targets: a broken property aborts with a note,
// which libFuzzer reports as a finding together with the input.

#include "model/plan.h"
#include "storage/plandatei.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void verletzt(const char* was, const std::string& mehr = {})
{
    std::fprintf(stderr, "property broken: %s %s\n", was, mehr.c_str());
    std::abort();
}

inline void pruefen(bool gilt, const char* was, const std::string& mehr = {})
{
    if (!gilt)
        verletzt(was, mehr);
}

// Every field a reader fills, compared one by one so that a finding names it.
inline void gleiche_eintraege(const horalo::plantype& a, const horalo::plantype& b, int i,
                              const char* wo)
{
    const std::string n = std::string(wo) + " entry " + std::to_string(i);
    pruefen(a.Tag == b.Tag, "Tag differs:", n);
    pruefen(a.Beginn == b.Beginn, "Beginn differs:", n);
    pruefen(a.Dauer == b.Dauer, "Dauer differs:", n);
    pruefen(a.Vorlesung == b.Vorlesung, "Vorlesung differs:", n);
    pruefen(a.Typ == b.Typ, "Typ differs:", n);
    pruefen(a.Hoersaal == b.Hoersaal, "Hoersaal differs:", n);
    pruefen(a.Trennzeichen == b.Trennzeichen, "Trennzeichen differs:", n);
    pruefen(a.Farbe == b.Farbe, "Farbe differs:", n);
    pruefen(a.Woche == b.Woche, "Woche differs:", n);
}

inline void gleiche_plaene(const horalo::geladener_plan& a, const horalo::geladener_plan& b,
                           const char* wo)
{
    pruefen(a.titel == b.titel, "title differs:", wo);
    pruefen(a.tabelle.anzahl == b.tabelle.anzahl, "anzahl differs:", wo);
    pruefen(a.mehr_als_101 == b.mehr_als_101, "mehr_als_101 differs:", wo);
    for (int i = 0; i < a.tabelle.anzahl; ++i)
        gleiche_eintraege(a.tabelle.plan[i], b.tabelle.plan[i], i, wo);
}

// The text a fuzz input stands for: byte 0x01 followed by a count k stands for
// k * 32 more copies of the byte before it. A few bytes of input so make the
// lines longer than any limit of the reader (2047-character values, 64-
// character names), which inputs of a few KiB could not reach otherwise.
inline std::string entfalten(const unsigned char* daten, std::size_t n)
{
    std::string text;
    text.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (daten[i] == 0x01 && i + 1 < n) {
            const char vorher = text.empty() ? 'x' : text.back();
            text.append(std::size_t{daten[++i]} * 32, vorher);
            continue;
        }
        text.push_back(static_cast<char>(daten[i]));
    }
    return text;
}

// Cheap deterministic pieces for splitting an input: the same input is always
// split the same way, so a finding reproduces.
class teiler {
public:
    // Small pieces are 1 to `klein` bytes long.
    explicit teiler(const unsigned char* daten, std::size_t n, std::size_t klein = 8) : klein_(klein)
    {
        for (std::size_t i = 0; i < n; ++i)
            zustand_ = (zustand_ ^ daten[i]) * 0x100000001B3ull;
        zustand_ |= 1;
    }

    // Mostly small pieces, sometimes an empty one, sometimes a big one.
    std::size_t naechste(std::size_t rest)
    {
        zustand_ ^= zustand_ << 13;
        zustand_ ^= zustand_ >> 7;
        zustand_ ^= zustand_ << 17;
        const unsigned art = zustand_ & 7u;
        std::size_t n;
        if (art == 0)
            n = 0;
        else if (art < 6)
            n = 1 + (zustand_ >> 8) % klein_;
        else
            n = 1 + (zustand_ >> 8) % (rest + 1);
        return n < rest ? n : rest;
    }

private:
    std::size_t klein_;
    unsigned long long zustand_ = 0xCBF29CE484222325ull;
};

}  // namespace fuzz
