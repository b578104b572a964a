#pragma once
// A second reader of timetable files, written as plainly as possible: the
// whole text in memory, split into lines, every rule applied in one obvious
// place. The streaming reader must give exactly what this one gives; the
// fuzz target and test_referenz hold it to that.

#include "model/plan.h"
#include "model/zahltext.h"
#include "storage/ini.h"
#include "storage/plandatei.h"
#include "storage/utf8.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace referenz {

inline bool weiss(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline std::string_view trimmen(std::string_view s)
{
    while (!s.empty() && weiss(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && weiss(s.back()))
        s.remove_suffix(1);
    return s;
}

inline std::string klein(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct abschnitt {
    std::string name;  // lower case
    std::vector<std::pair<std::string, std::string>> schluessel;  // name lower case, value
};

inline std::vector<abschnitt> ini_lesen(std::string_view bytes)
{
    std::string text;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, 3) == bom) {
        horalo::utf8_nach1252 u;
        const auto an = [&text](char c) { text.push_back(c); };
        u.lesen(bytes.substr(3), an);
        u.fertig(an);
    } else {
        text = std::string(bytes);
    }

    std::vector<std::string_view> zeilen;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t ende = std::min(text.find_first_of("\r\n", i), text.size());
        zeilen.emplace_back(text.data() + i, ende - i);
        i = ende + 1;
    }

    std::vector<abschnitt> out;
    bool im_abschnitt = false;
    for (const std::string_view roh : zeilen) {
        const std::string_view z = trimmen(roh);
        if (z.empty())
            continue;
        if (z[0] == '[' && z.find(']') != std::string_view::npos) {
            out.push_back({klein(trimmen(z.substr(1, z.rfind(']') - 1))), {}});
            im_abschnitt = true;
            continue;
        }
        if (z[0] == ';')
            continue;
        const std::size_t gleich = z.find('=');
        if (gleich == std::string_view::npos || !im_abschnitt)
            continue;
        std::string_view wert = trimmen(z.substr(gleich + 1));
        if (wert.size() >= 2 && (wert[0] == '"' || wert[0] == '\'') && wert.back() == wert[0])
            wert = wert.substr(1, wert.size() - 2);
        wert = wert.substr(0, horalo::ini_wertlaenge);
        out.back().schluessel.emplace_back(klein(trimmen(z.substr(0, gleich))), std::string(wert));
    }
    return out;
}

class profil {
public:
    explicit profil(std::string_view bytes) : abschnitte_(ini_lesen(bytes)) {}

    // The first section of that name, present or not.
    const abschnitt* erster(std::string_view name) const
    {
        for (const abschnitt& a : abschnitte_)
            if (a.name == klein(name))
                return &a;
        return nullptr;
    }

    bool vorhanden(std::string_view name) const
    {
        const abschnitt* a = erster(name);
        return a && !a->schluessel.empty();
    }

    std::optional<std::string> text(std::string_view name, std::string_view schluessel) const
    {
        const abschnitt* a = erster(name);
        if (!a)
            return std::nullopt;
        for (const auto& [k, v] : a->schluessel)
            if (k == klein(schluessel))
                return v;
        return std::nullopt;
    }

    std::string text(std::string_view name, std::string_view schluessel,
                     std::string_view vorgabe) const
    {
        return text(name, schluessel).value_or(std::string(vorgabe));
    }

    std::int32_t zahl(std::string_view name, std::string_view schluessel,
                      std::int32_t vorgabe) const
    {
        const auto t = text(name, schluessel);
        return t ? horalo::text_zu_zahl(*t, vorgabe) : vorgabe;
    }

    // Every section name, once, in file order.
    std::vector<std::string> namen() const
    {
        std::vector<std::string> out;
        for (const abschnitt& a : abschnitte_)
            if (std::find(out.begin(), out.end(), a.name) == out.end())
                out.push_back(a.name);
        return out;
    }

private:
    std::vector<abschnitt> abschnitte_;
};

inline std::int32_t sortwert(const std::string& tag, std::int32_t beginn)
{
    static const std::string tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    std::uint32_t tagnummer = 0;
    for (std::uint32_t i = 0; i < 5; ++i)
        if (tag == tage[i])
            tagnummer = i;
    return static_cast<std::int32_t>(tagnummer * 5000u + static_cast<std::uint32_t>(beginn));
}

// A section named by a whole number 0 .. 999999 written without sign,
// leading zero or blank: its number.
inline std::optional<long> nummer(const std::string& name)
{
    if (name.empty() || name.size() > 6 || !std::all_of(name.begin(), name.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    const long n = std::stol(name);
    if (std::to_string(n) != name)
        return std::nullopt;
    return n;
}

// The timetable as the file describes it: the present numbered sections in
// the order of their numbers, at most plangroesse of them, ordered by key
// with ties in number order.
inline horalo::geladener_plan plan(std::string_view bytes)
{
    const profil p(bytes);
    horalo::geladener_plan g;
    g.titel = p.text("Titel", "Caption", "Pers\xF6nlicher Stundenplan");
    std::vector<long> nummern;
    for (const std::string& name : p.namen())
        if (const std::optional<long> n = nummer(name); n && p.vorhanden(name))
            nummern.push_back(*n);
    std::sort(nummern.begin(), nummern.end());
    std::vector<horalo::plantype> eintraege;
    for (std::size_t i = 0; i < nummern.size() && i < horalo::plangroesse; ++i) {
        const std::string n = std::to_string(nummern[i]);
        horalo::plantype e;
        e.Vorlesung = p.text(n, "Vorlesung", "Diffnum");
        e.Typ = p.text(n, "Typ", "V");
        e.Trennzeichen = p.text(n, "Trennzeichen", "/");
        e.Hoersaal = p.text(n, "Hoersaal", "Audimax");
        e.Tag = p.text(n, "Tag", "Mo");
        e.Farbe = p.zahl(n, "Farbe", 0);
        e.Beginn = p.zahl(n, "Beginn", 480);
        e.Dauer = p.zahl(n, "Dauer", 90);
        const std::optional<std::string> woche = p.text(n, "Woche");
        e.Woche = woche == "A"   ? horalo::wochenart::A
                  : woche == "B" ? horalo::wochenart::B
                                 : horalo::wochenart::jede;
        eintraege.push_back(std::move(e));
    }
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const horalo::plantype& a, const horalo::plantype& b) {
                         return sortwert(a.Tag, a.Beginn) < sortwert(b.Tag, b.Beginn);
                     });
    for (horalo::plantype& e : eintraege)
        g.tabelle.plan[static_cast<std::size_t>(g.tabelle.anzahl++)] = std::move(e);
    g.mehr_als_101 = nummern.size() > horalo::plangroesse;
    return g;
}

}  // namespace referenz
