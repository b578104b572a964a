#include "kalender/titeltyp.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace horalo {

namespace {

// Windows-1252's letters in lower case: ASCII, and À..Þ but × to à..þ.
char klein(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u + 0x20);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return static_cast<char>(u + 0x20);
    return c;
}

bool ist_buchstabe(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

bool gleich_klein(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

struct art {
    std::string_view name;
    const char* typ;
    bool wort;  // a word of its own, which also ends compounds
};

// "Ü" is 0xDC and "ü" 0xFC in Windows-1252.
constexpr art arten[] = {
    {"V", "V", false},  {"VO", "V", false},  {"VL", "V", false},  {"Vorlesung", "V", true},
    {"\xDC", "\xDC", false}, {"UE", "\xDC", false}, {"UEB", "\xDC", false},
    {"\xDC" "bung", "\xDC", true},
    {"S", "S", false},  {"SE", "S", false},  {"Seminar", "S", true},
    {"P", "P", false},  {"PR", "P", false},  {"Praktikum", "P", true},
    {"T", "T", false},  {"TU", "T", false},  {"Tutorium", "T", true},
};

enum class nur { alle, woerter };

const char* typ_von(std::string_view w, nur welche = nur::alle)
{
    for (const art& a : arten) {
        if (!a.wort && welche == nur::woerter)
            continue;
        if (gleich_klein(w, a.name))
            return a.typ;
        // "Zentralübung", "Tutor-Übung": at least three letters before the word.
        if (a.wort && w.size() >= a.name.size() + 3 &&
            gleich_klein(w.substr(w.size() - a.name.size()), a.name)) {
            std::string_view vorn = w.substr(0, w.size() - a.name.size());
            if (vorn.back() == '-')
                vorn.remove_suffix(1);
            bool buchstaben = vorn.size() >= 3;
            for (const char c : vorn)
                buchstaben = buchstaben && ist_buchstabe(c);
            if (buchstaben)
                return a.typ;
        }
    }
    return nullptr;
}

constexpr std::string_view blanks = " ";
// What joins a kind to its lecture: blanks, commas, dashes (also the en dash
// 0x96), colons and slashes.
constexpr std::string_view fugen = " ,-:/\x96";

std::string_view ohne(std::string_view s, std::string_view zeichen)
{
    const std::size_t a = s.find_first_not_of(zeichen);
    if (a == std::string_view::npos)
        return {};
    return s.substr(a, s.find_last_not_of(zeichen) - a + 1);
}

std::string_view rechts_ohne(std::string_view s, std::string_view zeichen)
{
    const std::size_t e = s.find_last_not_of(zeichen);
    return e == std::string_view::npos ? std::string_view{} : s.substr(0, e + 1);
}

std::string_view links_ohne(std::string_view s, std::string_view zeichen)
{
    const std::size_t a = s.find_first_not_of(zeichen);
    return a == std::string_view::npos ? std::string_view{} : s.substr(a);
}

// The kind at the end, and the lecture before it.
const char* am_ende(std::string_view t, std::string_view& rest)
{
    std::size_t schnitt = std::string_view::npos;
    std::string_view wort;
    if (t.back() == ')') {
        const std::size_t auf = t.rfind('(');
        if (auf != std::string_view::npos) {
            wort = t.substr(auf + 1, t.size() - auf - 2);
            schnitt = auf;
        }
    } else {
        const std::size_t trenner = t.find_last_of(" ,");
        if (trenner != std::string_view::npos) {
            wort = t.substr(trenner + 1);
            schnitt = trenner;
        }
    }
    if (schnitt == std::string_view::npos)
        return nullptr;
    const char* typ = typ_von(ohne(wort, blanks));
    if (typ)
        rest = rechts_ohne(t.substr(0, schnitt), fugen);
    return typ;
}

// The kind at the start, and the lecture after it.
const char* am_anfang(std::string_view t, std::string_view& rest)
{
    if (t.front() == '(') {
        const std::size_t zu = t.find(')');
        if (zu == std::string_view::npos)
            return nullptr;
        const char* typ = typ_von(ohne(t.substr(1, zu - 1), blanks));
        if (typ)
            rest = links_ohne(t.substr(zu + 1), fugen);
        return typ;
    }
    const std::size_t ende = t.find_first_of(" ,:/\x96");
    if (ende == std::string_view::npos)
        return nullptr;
    std::string_view wort = t.substr(0, ende);
    std::string_view danach = t.substr(ende);
    const std::string_view nach_blanks = links_ohne(danach, blanks);
    const bool abgesetzt = !nach_blanks.empty() &&
                           (nach_blanks.front() == ':' || nach_blanks.front() == '-' ||
                            static_cast<unsigned char>(nach_blanks.front()) == 0x96);
    const char* typ = typ_von(wort, abgesetzt ? nur::alle : nur::woerter);
    if (!typ)
        return nullptr;
    danach = links_ohne(danach, fugen);
    for (const std::string_view verbindung : {"zu", "zur", "zum"})
        if (gleich_klein(danach, verbindung))
            return nullptr;  // "Übung zu": nothing is left for the lecture
    for (const std::string_view verbindung : {"zu ", "zur ", "zum "})
        if (danach.size() > verbindung.size() &&
            gleich_klein(danach.substr(0, verbindung.size()), verbindung)) {
            rest = links_ohne(danach.substr(verbindung.size()), blanks);
            return typ;
        }
    // Any other lower-case word after a kind word starts a phrase
    // ("Seminar für Kommunikation"): no lecture starts with "für", so the
    // title stays whole.
    if (!abgesetzt && !danach.empty() && ist_buchstabe(danach.front()) && klein(danach.front()) == danach.front()) {
        rest = t;
        return typ;
    }
    rest = danach;
    return typ;
}

// A kind inside: a group in parentheses, or a part between dashes or commas.
const char* innen(std::string_view t, std::string& rest)
{
    for (std::size_t auf = t.find('('); auf != std::string_view::npos; auf = t.find('(', auf + 1)) {
        const std::size_t zu = t.find(')', auf);
        if (zu == std::string_view::npos)
            break;
        if (const char* typ = typ_von(ohne(t.substr(auf + 1, zu - auf - 1), blanks))) {
            const std::string_view vorn = rechts_ohne(t.substr(0, auf), blanks);
            const std::string_view hinten = links_ohne(t.substr(zu + 1), blanks);
            rest = std::string(vorn);
            if (!vorn.empty() && !hinten.empty())
                rest += ' ';
            rest += hinten;
            return typ;
        }
    }
    // Parts: " - ", " – " and ", " split; the kind's part goes with the
    // joint before it.
    constexpr std::string_view fugen_innen[] = {" - ", " \x96 ", ", "};
    for (const std::string_view fuge : fugen_innen) {
        std::size_t anfang = t.find(fuge);
        while (anfang != std::string_view::npos) {
            const std::size_t von = anfang + fuge.size();
            std::size_t bis = t.size();
            for (const std::string_view f : fugen_innen)
                bis = std::min(bis, t.find(f, von));
            if (bis == t.size())
                break;  // the last part is the end's
            if (const char* typ = typ_von(ohne(t.substr(von, bis - von), blanks))) {
                rest = std::string(t.substr(0, anfang));
                rest += t.substr(bis);
                return typ;
            }
            anfang = bis;
        }
    }
    return nullptr;
}

}  // namespace

titelteile typ_im_titel(std::string_view titel)
{
    const std::string_view t = ohne(titel, blanks);
    if (t.empty())
        return {std::string(t), "V"};
    std::string_view rest;
    if (const char* typ = am_ende(t, rest); typ && !ohne(rest, fugen).empty())
        return {std::string(rest), typ};
    if (const char* typ = am_anfang(t, rest); typ && !ohne(rest, fugen).empty())
        return {std::string(rest), typ};
    std::string innen_rest;
    if (const char* typ = innen(t, innen_rest); typ && !ohne(innen_rest, fugen).empty())
        return {std::move(innen_rest), typ};
    return {std::string(t), "V"};
}

}  // namespace horalo
