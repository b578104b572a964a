#pragma once
// Where two read timetables differ, field by field, as a text that shows
// both values; empty when they agree. The fuzz target aborts on it, the
// tests print it.

#include "model/plan.h"
#include "storage/plandatei.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace referenz {

// Bytes outside printable ASCII as \xNN, long texts cut, so that a value of
// 2047 characters or one with NULs still reads in a message.
inline std::string zeigen(std::string_view s)
{
    constexpr std::size_t hoechstens = 80;
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size() && i < hoechstens; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    out += "\"";
    if (s.size() > hoechstens)
        out += " (" + std::to_string(s.size()) + " bytes)";
    return out;
}

inline std::string zeigen(std::int32_t z)
{
    return std::to_string(z);
}

inline std::string zeigen(horalo::wochenart w)
{
    return std::to_string(static_cast<int>(w));
}

inline std::string zeigen(const horalo::datum& d)
{
    return std::to_string(d.jahr) + "-" + std::to_string(d.monat) + "-" + std::to_string(d.tag);
}

inline std::string zeigen(const std::optional<horalo::datum>& d)
{
    return d ? zeigen(*d) : std::string("(none)");
}

inline std::string zeigen(const std::vector<horalo::datum>& liste)
{
    std::string out = "[";
    for (const horalo::datum& d : liste)
        out += (out.size() > 1 ? "," : "") + zeigen(d);
    return out + "]";
}

inline std::string zeigen(const std::vector<horalo::datumsspanne>& liste)
{
    std::string out = "[";
    for (const horalo::datumsspanne& d : liste)
        out += (out.size() > 1 ? "," : "") + zeigen(d.von) + ":" + zeigen(d.bis);
    return out + "]";
}

inline std::string unterschied(const horalo::plantype& a, const horalo::plantype& b)
{
    std::string u;
    const auto feld = [&u](const char* name, const auto& x, const auto& y) {
        if (!(x == y))
            u += std::string(u.empty() ? "" : "; ") + name + " " + zeigen(x) + " vs " + zeigen(y);
    };
    feld("Tag", a.Tag, b.Tag);
    feld("Beginn", a.Beginn, b.Beginn);
    feld("Dauer", a.Dauer, b.Dauer);
    feld("Vorlesung", a.Vorlesung, b.Vorlesung);
    feld("Typ", a.Typ, b.Typ);
    feld("Hoersaal", a.Hoersaal, b.Hoersaal);
    feld("Trennzeichen", a.Trennzeichen, b.Trennzeichen);
    feld("Farbe", a.Farbe, b.Farbe);
    feld("Woche", a.Woche, b.Woche);
    feld("Ab", a.Ab, b.Ab);
    feld("Bis", a.Bis, b.Bis);
    feld("Ausfall", a.Ausfall, b.Ausfall);
    return u;
}


// The first difference of title, count, the "more than 101" mark or an entry.
inline std::string unterschied(const horalo::geladener_plan& a, const horalo::geladener_plan& b)
{
    if (a.titel != b.titel)
        return "title " + zeigen(a.titel) + " vs " + zeigen(b.titel);
    if (a.tabelle.anzahl != b.tabelle.anzahl)
        return "anzahl " + zeigen(a.tabelle.anzahl) + " vs " + zeigen(b.tabelle.anzahl);
    if (a.mehr_als_101 != b.mehr_als_101)
        return std::string("mehr_als_101 ") + (a.mehr_als_101 ? "true vs false" : "false vs true");
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.tabelle.anzahl); ++i) {
        const std::string u = unterschied(a.tabelle.plan[i], b.tabelle.plan[i]);
        if (!u.empty())
            return "entry " + std::to_string(i) + ": " + u;
    }
    if (a.mehr_als_500 != b.mehr_als_500)
        return std::string("mehr_als_500 ") + (a.mehr_als_500 ? "true vs false" : "false vs true");
    if (a.termine_ohne_datum != b.termine_ohne_datum)
        return "termine_ohne_datum " + zeigen(a.termine_ohne_datum) + " vs " + zeigen(b.termine_ohne_datum);
    if (a.tabelle.termine.size() != b.tabelle.termine.size())
        return "termine " + std::to_string(a.tabelle.termine.size()) + " vs "
               + std::to_string(b.tabelle.termine.size());
    for (std::size_t i = 0; i < a.tabelle.termine.size(); ++i) {
        const horalo::termintype& x = a.tabelle.termine[i];
        const horalo::termintype& y = b.tabelle.termine[i];
        std::string u = unterschied(x, y);
        if (!(x.Datum == y.Datum))
            u += "; Datum " + zeigen(x.Datum) + " vs " + zeigen(y.Datum);
        if (!u.empty())
            return "sitting " + std::to_string(i) + ": " + u;
    }
    const horalo::semesterdaten& s = a.tabelle.semester;
    const horalo::semesterdaten& t = b.tabelle.semester;
    if (!(s.von == t.von) || !(s.bis == t.bis) || s.land != t.land || !(s.frei == t.frei))
        return "semester " + zeigen(s.von) + " " + zeigen(s.bis) + " " + zeigen(s.land) + " " + zeigen(s.frei)
               + " vs " + zeigen(t.von) + " " + zeigen(t.bis) + " " + zeigen(t.land) + " " + zeigen(t.frei);
    return {};
}

}  // namespace referenz
