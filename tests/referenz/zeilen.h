#pragma once
// Every line's meaning as the streaming INI reader reports it, against the
// plain reader's sections and keys.

#include "leser.h"
#include "storage/ini.h"
#include "vergleich.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace referenz {

// Every section and key line the reader reports, names in lower case. Bit i
// of `wahl` (of section i modulo 64) says whether the keys of a section are
// asked for, so that both the lines the reader looks at and those it steps
// over get their turn.
class protokoll : public horalo::ini_empfaenger {
public:
    struct abschnitt_ {
        std::optional<std::string> name;
        bool gefragt = false;
        std::vector<std::pair<std::optional<std::string>, std::string>> schluessel;
    };

    explicit protokoll(std::uint64_t wahl) : wahl_(wahl | 1) {}

    bool abschnitt(std::optional<std::string_view> name) override
    {
        abschnitt_ a;
        if (name)
            a.name = klein(*name);
        a.gefragt = (wahl_ >> (abschnitte.size() % 64)) & 1;
        abschnitte.push_back(std::move(a));
        return abschnitte.back().gefragt;
    }

    void schluessel(std::optional<std::string_view> name, std::string_view wert) override
    {
        // Lines before the first section are not asked for; those of a
        // section not asked for may still come, but are nobody's business.
        if (abschnitte.empty() || !abschnitte.back().gefragt)
            return;
        std::optional<std::string> n;
        if (name)
            n = klein(*name);
        abschnitte.back().schluessel.emplace_back(std::move(n), std::string(wert));
    }

    bool vor_erstem_abschnitt_gefragt() const override { return false; }

    std::vector<abschnitt_> abschnitte;

private:
    std::uint64_t wahl_;
};

// The streaming reader reports a name beyond its limit as none.
inline std::optional<std::string> gekappt(const std::string& name)
{
    if (name.size() > horalo::ini_namenslaenge)
        return std::nullopt;
    return name;
}

inline std::string zeigen_name(const std::optional<std::string>& name)
{
    return name ? zeigen(*name) : std::string("(none)");
}

// The first line whose meaning differs from the plain reader's; empty when
// every one agrees.
inline std::string zeilen_unterschied(const protokoll& p, std::string_view text)
{
    const std::vector<abschnitt> soll = ini_lesen(text);
    if (p.abschnitte.size() != soll.size())
        return "section count " + std::to_string(p.abschnitte.size()) + " vs "
               + std::to_string(soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        const protokoll::abschnitt_& a = p.abschnitte[i];
        const std::string wo = "section " + std::to_string(i) + ": ";
        if (a.name != gekappt(soll[i].name))
            return wo + "name " + zeigen_name(a.name) + " vs " + zeigen_name(gekappt(soll[i].name));
        if (!a.gefragt)
            continue;
        if (a.schluessel.size() != soll[i].schluessel.size())
            return wo + "key count " + std::to_string(a.schluessel.size()) + " vs "
                   + std::to_string(soll[i].schluessel.size());
        for (std::size_t k = 0; k < a.schluessel.size(); ++k) {
            const auto& [name, wert] = a.schluessel[k];
            const auto& [soll_name, soll_wert] = soll[i].schluessel[k];
            if (name != gekappt(soll_name))
                return wo + "key " + std::to_string(k) + " name " + zeigen_name(name) + " vs "
                       + zeigen_name(gekappt(soll_name));
            if (wert != soll_wert)
                return wo + "key " + std::to_string(k) + " value " + zeigen(wert) + " vs "
                       + zeigen(soll_wert);
        }
    }
    return {};
}

}  // namespace referenz
