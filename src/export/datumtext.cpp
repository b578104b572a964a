/*
 * Picks the formats for a date and time, joins the two finished texts and writes the locale-free
 * German form, which goes through the same joining rule.
 */
#include "export/datumtext.h"

#include "model/zahltext.h"
#include "model/zeile.h"

namespace horalo {

datumsformate formate_fuer(std::string_view lc_time, std::string_view datumsformat,
                           std::string_view zeitformat)
{
    const bool ohne_locale = lc_time.empty() || lc_time == "C" || lc_time == "POSIX"
                             || lc_time.substr(0, 2) == "C." || lc_time.substr(0, 6) == "POSIX.";
    // One missing format replaces both, so the result never mixes two styles.
    if (ohne_locale || datumsformat.empty() || zeitformat.empty())
        return {deutsches_datumsformat, deutsches_zeitformat};
    return {std::string(datumsformat), std::string(zeitformat)};
}

std::string datum_und_uhrzeit(std::string datum, std::string_view uhrzeit, const std::tm& zeit)
{
    // Midnight is read from `zeit`, since a locale may write it as 12:00:00 AM.
    if ((zeit.tm_hour == 0 && zeit.tm_min == 0 && zeit.tm_sec == 0) || uhrzeit.empty())
        return datum;
    datum += ' ';
    datum += uhrzeit;
    return datum;
}

std::string deutscher_zeitstempel(const std::tm& zeit)
{
    // Widened before adding 1900, so a huge tm_year cannot overflow int.
    const std::string jahr = zahl_zu_text(std::int64_t{zeit.tm_year} + 1900);
    const std::string datum = zweistellig(zeit.tm_mday) + '.' + zweistellig(zeit.tm_mon + 1) + '.' + jahr;
    const std::string uhrzeit =
        zweistellig(zeit.tm_hour) + ':' + zweistellig(zeit.tm_min) + ':' + zweistellig(zeit.tm_sec);
    return datum_und_uhrzeit(datum, uhrzeit, zeit);
}

}  // namespace horalo
