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
#include <tuple>
#include <utility>
#include <vector>

namespace referenz {

// A fixed set of six bytes, independent of the locale; 0xA0 and NUL count as text.
inline bool weiss(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result points into the caller's bytes; a text of blanks alone becomes empty.
inline std::string_view trimmen(std::string_view s)
{
    while (!s.empty() && weiss(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && weiss(s.back()))
        s.remove_suffix(1);
    return s;
}

// Lowers ASCII letters only, so a Windows-1252 umlaut keeps its case: 0xDC stays 0xDC.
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

    // These views point into text, which must not change from here on.
    std::vector<std::string_view> zeilen;
    std::size_t i = 0;
    while (i < text.size()) {
        // CR and LF each end a line, so CRLF yields an extra empty line, which the loop below
        // skips.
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
        // The last bracket closes the name: "[a]b]" names the section "a]b". Without a closing
        // bracket the line can still be a key.
        if (z[0] == '[' && z.find(']') != std::string_view::npos) {
            out.push_back({klein(trimmen(z.substr(1, z.rfind(']') - 1))), {}});
            im_abschnitt = true;
            continue;
        }
        if (z[0] == ';')
            continue;
        const std::size_t gleich = z.find('=');
        // Keys before the first section are dropped, as out.back() needs a section.
        if (gleich == std::string_view::npos || !im_abschnitt)
            continue;
        std::string_view wert = trimmen(z.substr(gleich + 1));
        // Blanks were trimmed before the quotes go, so blanks inside quotes survive; a lone quote
        // stays. The length limit below then counts without the quotes.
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

    // A section without keys counts as absent, even if a later one of that name has some.
    bool vorhanden(std::string_view name) const
    {
        const abschnitt* a = erster(name);
        return a && !a->schluessel.empty();
    }

    // An empty value is still a value; nullopt, and with it the default, is for an absent section
    // or key.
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
    static const std::string tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    std::uint32_t tagnummer = 0;
    for (std::uint32_t i = 0; i < 7; ++i)
        if (tag == tage[i])
            tagnummer = i;
    return static_cast<std::int32_t>(tagnummer * 5000u + static_cast<std::uint32_t>(beginn));
}

// A section named by a whole number 0 .. 999999 written without sign,
// leading zero or blank: its number. With `vorsilbe`, a section named by
// that word (in lower case) and such a number.
inline std::optional<long> nummer(std::string name, const std::string& vorsilbe = {})
{
    if (name.compare(0, vorsilbe.size(), vorsilbe) != 0)
        return std::nullopt;
    name.erase(0, vorsilbe.size());
    if (name.empty() || name.size() > 6 || !std::all_of(name.begin(), name.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    const long n = std::stol(name);
    if (std::to_string(n) != name)
        return std::nullopt;
    return n;
}

// A date exactly as JJJJ-MM-TT, blanks and tabs around it allowed.
inline std::optional<horalo::datum> datum(std::string text)
{
    const auto rand = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && rand(text.front()))
        text.erase(0, 1);
    while (!text.empty() && rand(text.back()))
        text.pop_back();
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const horalo::datum d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                          std::stoi(text.substr(8, 2))};
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (d.jahr % 4 == 0 && d.jahr % 100 != 0) || d.jahr % 400 == 0;
    if (d.jahr < 1 || d.monat < 1 || d.monat > 12 || d.tag < 1
        || d.tag > tage[d.monat - 1] + (d.monat == 2 && schalt ? 1 : 0))
        return std::nullopt;
    return d;
}

// The trimmed, non-empty pieces between commas.
inline std::vector<std::string> liste(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find(',', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        std::string teil = text.substr(anfang, ende - anfang);
        const std::size_t a = teil.find_first_not_of(" \t\n\v\f\r");
        if (a != std::string::npos)
            out.push_back(teil.substr(a, teil.find_last_not_of(" \t\n\v\f\r") - a + 1));
        anfang = ende + 1;
    }
    return out;
}

inline std::vector<long> nummern(const profil& p, const std::string& vorsilbe)
{
    std::vector<long> n;
    for (const std::string& name : p.namen())
        if (const std::optional<long> x = nummer(name, vorsilbe); x && p.vorhanden(name))
            n.push_back(*x);
    std::sort(n.begin(), n.end());
    return n;
}

// The timetable as a reader that knows only the weekly table reads the
// file: the present numbered sections in the order of their numbers, at
// most plangroesse of them, ordered by key with ties in number order.
inline horalo::geladener_plan wochenplan(std::string_view bytes)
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

// Everything the file describes: the week, each entry's span and cancelled
// dates (the dates that read, ascending, each once, at most ausfallgrenze),
// the lowest-numbered termingroesse sittings "Termin<n>" with a date that
// reads, ordered by date and begin with ties in number order, and the
// semester.
inline horalo::geladener_plan plan(std::string_view bytes)
{
    horalo::geladener_plan g = wochenplan(bytes);
    const profil p(bytes);
    const std::vector<long> eintraege = nummern(p, "");
    // wochenplan sorted stably; the same order again, to find each entry's section.
    std::vector<std::pair<std::int32_t, std::string>> reihe;
    for (std::size_t i = 0; i < eintraege.size() && i < horalo::plangroesse; ++i) {
        const std::string n = std::to_string(eintraege[i]);
        reihe.emplace_back(sortwert(p.text(n, "Tag", "Mo"), p.zahl(n, "Beginn", 480)), n);
    }
    std::stable_sort(reihe.begin(), reihe.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        horalo::plantype& e = g.tabelle.plan[i];
        const std::string& n = reihe[i].second;
        e.Ab = datum(p.text(n, "Ab", ""));
        e.Bis = datum(p.text(n, "Bis", ""));
        for (const std::string& teil : liste(p.text(n, "Ausfall", "")))
            if (const auto a = datum(teil))
                e.Ausfall.push_back(*a);
        std::sort(e.Ausfall.begin(), e.Ausfall.end());
        e.Ausfall.erase(std::unique(e.Ausfall.begin(), e.Ausfall.end()), e.Ausfall.end());
        if (e.Ausfall.size() > std::size_t{horalo::ausfallgrenze})
            e.Ausfall.resize(horalo::ausfallgrenze);
    }

    static constexpr const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const std::vector<long> termine = nummern(p, "termin");
    for (std::size_t i = 0; i < termine.size() && i < horalo::termingroesse; ++i) {
        const std::string n = "termin" + std::to_string(termine[i]);
        const std::optional<horalo::datum> tag = datum(p.text(n, "Datum", ""));
        if (!tag) {
            ++g.termine_ohne_datum;
            continue;
        }
        horalo::termintype s;
        s.Datum = *tag;
        s.Vorlesung = p.text(n, "Vorlesung", "Diffnum");
        s.Typ = p.text(n, "Typ", "V");
        s.Trennzeichen = p.text(n, "Trennzeichen", "/");
        s.Hoersaal = p.text(n, "Hoersaal", "Audimax");
        s.Farbe = p.zahl(n, "Farbe", 0);
        s.Beginn = p.zahl(n, "Beginn", 480);
        s.Dauer = p.zahl(n, "Dauer", 90);
        // Sakamoto's weekday, 0 = Sunday.
        static constexpr int versatz[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
        const int y = s.Datum.jahr - (s.Datum.monat < 3 ? 1 : 0);
        const int sonntag0 = (y + y / 4 - y / 100 + y / 400 + versatz[s.Datum.monat - 1] + s.Datum.tag) % 7;
        s.Tag = tage[(sonntag0 + 6) % 7];
        g.tabelle.termine.push_back(std::move(s));
    }
    std::stable_sort(g.tabelle.termine.begin(), g.tabelle.termine.end(),
                     [](const horalo::termintype& a, const horalo::termintype& b) {
                         return std::make_tuple(a.Datum.jahr, a.Datum.monat, a.Datum.tag, a.Beginn)
                                < std::make_tuple(b.Datum.jahr, b.Datum.monat, b.Datum.tag, b.Beginn);
                     });
    g.mehr_als_500 = termine.size() > horalo::termingroesse;

    horalo::semesterdaten& sem = g.tabelle.semester;
    sem.von = datum(p.text("Semester", "Von", ""));
    sem.bis = datum(p.text("Semester", "Bis", ""));
    sem.land = p.text("Semester", "Land", "");
    for (const std::string& teil : liste(p.text("Semester", "Frei", ""))) {
        const std::size_t dp = teil.find(':');
        if (dp == std::string::npos || sem.frei.size() >= std::size_t{horalo::freigrenze})
            continue;
        const auto von = datum(teil.substr(0, dp));
        const auto bis = datum(teil.substr(dp + 1));
        if (von && bis)
            sem.frei.push_back({*von, *bis});
    }
    return g;
}

}  // namespace referenz
