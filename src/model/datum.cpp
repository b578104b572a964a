#include "model/datum.h"

#include <tuple>

namespace horalo {

namespace {

bool schaltjahr(int jahr)
{
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int monatslaenge(int jahr, int monat)
{
    static constexpr int laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && schaltjahr(jahr) ? 29 : laengen[monat - 1];
}

}  // namespace

bool operator==(const datum& a, const datum& b)
{
    return std::tie(a.jahr, a.monat, a.tag) == std::tie(b.jahr, b.monat, b.tag);
}

bool operator!=(const datum& a, const datum& b)
{
    return !(a == b);
}

bool operator<(const datum& a, const datum& b)
{
    return std::tie(a.jahr, a.monat, a.tag) < std::tie(b.jahr, b.monat, b.tag);
}

bool operator<=(const datum& a, const datum& b)
{
    return !(b < a);
}

bool gueltig(const datum& d)
{
    return d.jahr >= 1 && d.jahr <= 9999 && d.monat >= 1 && d.monat <= 12 && d.tag >= 1 &&
           d.tag <= monatslaenge(d.jahr, d.monat);
}

// Howard Hinnant's days-from-civil: years counted from March, so the leap day
// comes last and every era of 400 years has the same 146097 days.
std::int64_t tagnummer(const datum& d)
{
    const std::int64_t j = static_cast<std::int64_t>(d.jahr) - (d.monat <= 2 ? 1 : 0);
    const std::int64_t aera = (j >= 0 ? j : j - 399) / 400;
    const std::int64_t jahr_der_aera = j - aera * 400;
    const std::int64_t m = d.monat > 2 ? d.monat - 3 : d.monat + 9;
    const std::int64_t tag_des_jahres = (153 * m + 2) / 5 + d.tag - 1;
    const std::int64_t tag_der_aera =
        jahr_der_aera * 365 + jahr_der_aera / 4 - jahr_der_aera / 100 + tag_des_jahres;
    return aera * 146097 + tag_der_aera - 719468;
}

datum aus_tagnummer(std::int64_t nummer)
{
    const std::int64_t z = nummer + 719468;
    const std::int64_t aera = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t tag_der_aera = z - aera * 146097;
    const std::int64_t jahr_der_aera =
        (tag_der_aera - tag_der_aera / 1460 + tag_der_aera / 36524 - tag_der_aera / 146096) / 365;
    const std::int64_t tag_des_jahres =
        tag_der_aera - (365 * jahr_der_aera + jahr_der_aera / 4 - jahr_der_aera / 100);
    const std::int64_t m = (5 * tag_des_jahres + 2) / 153;
    datum d;
    d.tag = static_cast<int>(tag_des_jahres - (153 * m + 2) / 5 + 1);
    d.monat = static_cast<int>(m < 10 ? m + 3 : m - 9);
    d.jahr = static_cast<int>(jahr_der_aera + aera * 400 + (d.monat <= 2 ? 1 : 0));
    return d;
}

int wochentag(const datum& d)
{
    // 1970-01-01 was a Thursday (3).
    const std::int64_t w = (tagnummer(d) + 3) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

datum naechster_wochentag(const datum& ab, int tag)
{
    const int vorlauf = ((tag - wochentag(ab)) % 7 + 7) % 7;
    return aus_tagnummer(tagnummer(ab) + vorlauf);
}

bool operator==(const datumsspanne& a, const datumsspanne& b)
{
    return a.von == b.von && a.bis == b.bis;
}

namespace {

void ziffern(std::string& out, int zahl, int stellen)
{
    std::string z(static_cast<std::size_t>(stellen), '0');
    for (int i = stellen - 1; i >= 0 && zahl > 0; --i, zahl /= 10)
        z[static_cast<std::size_t>(i)] = static_cast<char>('0' + zahl % 10);
    out += z;
}

}  // namespace

std::string datum_text(const datum& d)
{
    std::string out;
    ziffern(out, d.jahr, 4);
    out += '-';
    ziffern(out, d.monat, 2);
    out += '-';
    ziffern(out, d.tag, 2);
    return out;
}

std::string datum_anzeige(const datum& d)
{
    std::string out;
    ziffern(out, d.tag, 2);
    out += '.';
    ziffern(out, d.monat, 2);
    out += '.';
    ziffern(out, d.jahr, 4);
    return out;
}

std::optional<datum> datum_aus_text(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto zahl = [&text](std::size_t von, std::size_t laenge) {
        int n = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const datum d{zahl(0, 4), zahl(5, 2), zahl(8, 2)};
    if (!gueltig(d))
        return std::nullopt;
    return d;
}

}  // namespace horalo
