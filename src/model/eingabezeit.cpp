#include "model/eingabezeit.h"

#include "model/plan.h"
#include "model/zahltext.h"

#include <optional>

namespace horalo {

namespace {

std::string_view ohne_blanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// `text` without `wort` at its end (ASCII letters in any case), and without
// the blanks before it; nothing when it does not end so.
std::optional<std::string_view> ohne_wort(std::string_view text, std::string_view wort)
{
    if (text.size() < wort.size())
        return std::nullopt;
    const std::string_view ende = text.substr(text.size() - wort.size());
    for (std::size_t i = 0; i < wort.size(); ++i) {
        const char c = ende[i] >= 'A' && ende[i] <= 'Z' ? static_cast<char>(ende[i] - 'A' + 'a') : ende[i];
        if (c != wort[i])
            return std::nullopt;
    }
    return ohne_blanks(text.substr(0, text.size() - wort.size()));
}

// "H:MM", "H.MM", "HH:MM", "HH.MM" as minutes since midnight.
std::optional<std::int32_t> uhrzeit(std::string_view text)
{
    const std::size_t trenner = text.find_first_of(":.");
    if (trenner == std::string_view::npos || trenner < 1 || trenner > 2 || text.size() != trenner + 3)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != trenner && !ziffer(text[i]))
            return std::nullopt;
    const int stunden = trenner == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    const int minuten = (text[trenner + 1] - '0') * 10 + (text[trenner + 2] - '0');
    if (stunden > 23 || minuten > 59)
        return std::nullopt;
    return stunden * 60 + minuten;
}

}  // namespace

eingabezeit beginn_eingabe(std::string_view text)
{
    if (text_zu_zahl(text))
        return {beginn_aus_text(text), false};
    std::string_view zeit = ohne_blanks(text);
    if (const std::optional<std::string_view> ohne_uhr = ohne_wort(zeit, "uhr"))
        zeit = *ohne_uhr;
    if (const std::optional<std::int32_t> minuten = uhrzeit(zeit))
        return {*minuten, false};
    return {beginn_aus_text(text), true};
}

eingabezeit dauer_eingabe(std::string_view text)
{
    if (text_zu_zahl(text))
        return {dauer_aus_text(text), false};
    std::string_view zahl = ohne_blanks(text);
    if (!zahl.empty() && zahl.back() == '.')
        zahl.remove_suffix(1);
    if (const std::optional<std::string_view> ohne_min = ohne_wort(zahl, "min")) {
        // Digits only: no sign, no hexadecimal, no blank inside.
        const std::string_view ziffern = *ohne_min;
        bool nur_ziffern = !ziffern.empty();
        for (const char c : ziffern)
            nur_ziffern = nur_ziffern && ziffer(c);
        if (const std::optional<std::int32_t> n = nur_ziffern ? text_zu_zahl(ziffern) : std::nullopt)
            return {*n, false};
    }
    return {dauer_aus_text(text), true};
}

}  // namespace horalo
