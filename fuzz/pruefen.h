#pragma once
// Property checks of the fuzz targets: a broken property aborts with a note,
// which libFuzzer reports as a finding together with the input.

#include "model/plan.h"
#include "referenz/entfalten.h"
#include "referenz/vergleich.h"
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

// Every field of both, so that a finding names the field and both values.
inline void gleiche_eintraege(const horalo::plantype& a, const horalo::plantype& b, int i,
                              const char* wo)
{
    const std::string u = referenz::unterschied(a, b);
    pruefen(u.empty(), "entries differ:", std::string(wo) + " entry " + std::to_string(i) + ": " + u);
}

inline void gleiche_plaene(const horalo::geladener_plan& a, const horalo::geladener_plan& b,
                           const char* wo)
{
    const std::string u = referenz::unterschied(a, b);
    pruefen(u.empty(), "plans differ:", std::string(wo) + ": " + u);
}

using referenz::entfalten;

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
