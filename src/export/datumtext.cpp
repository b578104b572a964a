#include "export/datumtext.h"

#include <vector>

namespace horalo {

namespace {

std::string formatieren(const std::tm& zeit, const std::string& format)
{
    if (format.empty())
        return {};
    // strftime reports both "too small" and "empty result" as 0, so grow a
    // few times and give up on formats that expand beyond reason.
    for (std::size_t groesse = 64; groesse <= 4096; groesse *= 4) {
        std::vector<char> puffer(groesse);
        const std::size_t n = std::strftime(puffer.data(), puffer.size(), format.c_str(), &zeit);
        if (n > 0)
            return std::string(puffer.data(), n);
    }
    return {};
}

}  // namespace

datumsformate formate_fuer(std::string_view lc_time, std::string_view datumsformat,
                           std::string_view zeitformat)
{
    const bool ohne_locale = lc_time.empty() || lc_time == "C" || lc_time == "POSIX"
                             || lc_time.substr(0, 2) == "C." || lc_time.substr(0, 6) == "POSIX.";
    if (ohne_locale || datumsformat.empty() || zeitformat.empty())
        return {deutsches_datumsformat, deutsches_zeitformat};
    return {std::string(datumsformat), std::string(zeitformat)};
}

std::string datum_text(const std::tm& zeit, const std::string& datumsformat,
                       const std::string& zeitformat)
{
    std::string text = formatieren(zeit, datumsformat);
    if (zeit.tm_hour == 0 && zeit.tm_min == 0 && zeit.tm_sec == 0)
        return text;
    const std::string uhrzeit = formatieren(zeit, zeitformat);
    if (!uhrzeit.empty())
        text += ' ' + uhrzeit;
    return text;
}

}  // namespace horalo
