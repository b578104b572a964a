#include "model/zeile.h"

#include "model/zahltext.h"

namespace horalo {

std::string zweistellig(std::int64_t n)
{
    std::string text = zahl_zu_text(n);
    return n < 10 ? "0" + text : text;
}

std::string auffuellen(std::string text, std::size_t breite)
{
    // Sizes are unsigned, so without this check a longer text would make the difference wrap to a
    // huge count.
    if (text.size() < breite)
        text.append(breite - text.size(), ' ');
    return text;
}

std::string_view wochenart_text(wochenart woche)
{
    switch (woche) {
    case wochenart::A:
        return "A-Woche";
    case wochenart::B:
        return "B-Woche";
    case wochenart::jede:
        break;
    }
    return "jede Woche";
}

std::string typ_mit_woche(const plantype& e)
{
    switch (e.Woche) {
    case wochenart::A:
        return e.Typ + " A";
    case wochenart::B:
        return e.Typ + " B";
    case wochenart::jede:
        break;
    }
    return e.Typ;
}

std::string zeile(const plantype& e)
{
    // 64 bits: begin plus duration may leave the 32-bit range.
    const std::int64_t beginn = e.Beginn;
    const std::int64_t ende = beginn + e.Dauer;
    std::string z = e.Tag;
    z += ' ';
    z += zweistellig(beginn / 60);
    z += ':';
    z += zweistellig(beginn % 60);
    z += '-';
    // Begin 1410 plus 90 minutes ends at 1500, shown as 25:00.
    z += zweistellig(ende / 60);
    z += ':';
    z += zweistellig(ende % 60);
    z += ' ';
    // "(90 min)" has 8 characters and gets one blank; "(100 min)" fills all 9.
    z += auffuellen("(" + zahl_zu_text(e.Dauer) + " min)", 9);
    z += ' ';
    z += auffuellen(e.Vorlesung, 7);
    z += ' ';
    z += typ_mit_woche(e);
    z += ' ';
    z += e.Trennzeichen;
    z += ' ';
    z += e.Hoersaal;
    return z;
}

std::string terminzeile(const termintype& s)
{
    const std::string z = zeile(s);
    return s.Tag + " " + datum_anzeige(s.Datum) + z.substr(s.Tag.size());
}

}  // namespace horalo
