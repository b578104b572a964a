#include "dokument/zeitstempel.h"

#include "dokument/kodierung.h"
#include "export/datumtext.h"

#include <QString>

#include <vector>

#ifdef Q_OS_WIN
#include "dokument/windowsdatum.h"
#else
#include <clocale>
#include <langinfo.h>
#endif

namespace horalo {

namespace {

// strftime reads LC_TIME for the names it writes (%a, %b, %p) and writes in
// the locale's character set.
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

// The export is Windows-1252: a date in Japanese, Arabic, Persian or Burmese
// letters or digits would print as gaps. The German form says the same in
// characters that are there.
std::string darstellbar(const QString& text, std::time_t zeit)
{
    if (in1252_darstellbar(text))
        return nach1252(text);
    std::tm lokal{};
#ifdef Q_OS_WIN
    localtime_s(&lokal, &zeit);
#else
    localtime_r(&zeit, &lokal);
#endif
    return deutscher_zeitstempel(lokal);
}

}  // namespace

#ifdef Q_OS_WIN

std::string zeitstempel(std::time_t zeit)
{
    std::tm lokal{};
    localtime_s(&lokal, &zeit);
    return darstellbar(QString::fromStdString(windows_datum_text(lokal)), zeit);
}

#else

std::string zeitstempel(std::time_t zeit)
{
    std::tm lokal{};
    localtime_r(&zeit, &lokal);
    const char* name = std::setlocale(LC_TIME, nullptr);
    const datumsformate f =
        formate_fuer(name ? name : "", nl_langinfo(D_FMT), nl_langinfo(T_FMT));
    // Qt reads local 8-bit as UTF-8.
    return darstellbar(QString::fromLocal8Bit(datum_text(lokal, f.datum, f.zeit)), zeit);
}

#endif

std::string datum_text(const std::tm& zeit, const std::string& datumsformat,
                       const std::string& zeitformat)
{
    return datum_und_uhrzeit(formatieren(zeit, datumsformat), formatieren(zeit, zeitformat), zeit);
}

std::string zeitstempel()
{
    return zeitstempel(std::time(nullptr));
}

}  // namespace horalo
