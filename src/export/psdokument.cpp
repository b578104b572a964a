#include "export/psdokument.h"

#include "export/prolog.h"
#include "export/spalten.h"
#include "model/zahltext.h"
#include "model/zeile.h"

#include <horalo/version.h>

#include <vector>

namespace horalo {

namespace {

constexpr std::string_view version = horalo_version;

// Integer arithmetic only: nothing here may depend on the numeric locale,
// a decimal comma would break the page.
std::string komponente(std::uint32_t byte)
{
    if (byte == 0)
        return "0";
    if (byte == 255)
        return "1";
    // byte / 255 rounded to millionths; 255 is odd, so there is no tie.
    const std::uint32_t millionstel = (byte * 1000000u + 127u) / 255u;
    std::string ziffern(6, '0');
    std::uint32_t rest = millionstel;
    for (int k = 5; k >= 0; --k) {
        ziffern[static_cast<std::size_t>(k)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    ziffern.erase(ziffern.find_last_not_of('0') + 1);
    return "0." + ziffern;
}

std::vector<std::string_view> zeilen_von(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        // A checkout with CR LF endings must not double them.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return zeilen;
}

bool definiert_black(std::string_view zeile)
{
    constexpr std::string_view ende = "/black fed";
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t'))
        zeile.remove_suffix(1);
    return zeile.size() >= ende.size() && zeile.substr(zeile.size() - ende.size()) == ende;
}

// A week with Saturday or Sunday entries gets the same grid with more
// columns: the prolog's five-day lines widened, every other line as it is,
// so a Monday-to-Friday page keeps its bytes.
std::vector<std::string> tageszeilen(std::string_view zeile, int spalten)
{
    if (spalten <= 5)
        return {std::string(zeile)};
    const std::string n = zahl_zu_text(spalten);
    if (zeile == "  width 5 div /tagwidth fed")
        return {"  width " + n + " div /tagwidth fed"};
    if (zeile == "  0 1 4 {")
        return {"  0 1 " + zahl_zu_text(spalten - 1) + " {"};
    if (zeile == "    [(Montag) (Dienstag) (Mittwoch) (Donnerstag) (Freitag)] exch get")
        return {spalten == 6 ? "    [(Montag) (Dienstag) (Mittwoch) (Donnerstag) (Freitag) (Samstag)] exch get"
                             : "    [(Montag) (Dienstag) (Mittwoch) (Donnerstag) (Freitag) (Samstag) "
                               "(Sonntag)] exch get"};
    if (zeile == "4 /Fr fed")
        return {"4 /Fr fed", "5 /Sa fed", "6 /So fed"};
    return {std::string(zeile)};
}

}  // namespace

std::string ps_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Line breaks as escapes: the string stays the same and every line of
        // the file still ends in CR LF.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        if (c == '\\' || c == '(' || c == ')')
            out += '\\';
        out += c;
    }
    return out;
}

std::string farbzeile(std::int32_t farbe, int i)
{
    const auto f = static_cast<std::uint32_t>(farbe);
    return "{ " + komponente(f & 0xFFu) + " " + komponente((f >> 8) & 0xFFu) + " "
           + komponente((f >> 16) & 0xFFu) + " setrgbcolor } /color" + zahl_zu_text(i) + " fed";
}

std::string boxzeile(const plantype& e, spaltenlage lage)
{
    std::string z = "(" + ps_text(typ_mit_woche(e)) + " " + ps_text(e.Trennzeichen) + " "
                    + ps_text(e.Hoersaal) + ") (" + ps_text(e.Vorlesung) + ") 1 ";
    z += zahl_zu_text(lage.Spalte) + " " + zahl_zu_text(lage.Spaltenzahl) + " " + zahl_zu_text(e.Dauer)
         + " " + zahl_zu_text(e.Beginn) + " ";
    z += tagname(e.Tag);
    z += " plottermin";
    return z;
}

std::string erstellvermerk(std::string_view datum)
{
    return "Erstellt am " + std::string(datum) + " von Horalo v" + std::string(version);
}

std::string ps_dokument(const plantabelle& t, std::string_view titel, std::string_view datum_kopf,
                        std::string_view datum_raster, bool querformat)
{
    std::string out;
    const auto zeile = [&out](std::string_view z) {
        out += z;
        out += "\r\n";
    };

    zeile("%!PS-Adobe-2.0");
    zeile("%%Creator: Horalo v" + std::string(version));
    // A comment ends at CR, LF and FF, so a title holding one would leave
    // its rest as PostScript code for every viewer and printer. Every
    // control character becomes a blank there; the string on the page
    // escapes what it must.
    std::string kommentar(titel);
    for (char& c : kommentar)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    zeile("%%Title: " + kommentar);
    zeile("%%CreationDate: " + std::string(datum_kopf));
    zeile("%%Pages: 1");
    zeile("%%PageOrder: Ascend");
    zeile("%%BoundingBox: (atend)");
    zeile(querformat ? "%%Orientation: Landscape" : "%%Orientation: Portrait");

    // The entry colours go directly behind the definition of black, the
    // last entry's first, as if each were inserted at that same place.
    bool eingefuegt = false;
    const int spalten = tagesspalten(t);
    for (const std::string_view z : zeilen_von(prolog_vorlage())) {
        for (const std::string& breiter : tageszeilen(z, spalten))
            zeile(breiter);
        if (!eingefuegt && definiert_black(z)) {
            for (int i = t.anzahl - 1; i >= 0; --i)
                zeile(farbzeile(t.plan[static_cast<std::size_t>(i)].Farbe, i));
            eingefuegt = true;
        }
    }

    zeile("(" + ps_text(erstellvermerk(datum_raster)) + ") (" + ps_text(titel) + ") strokeraster");

    const spaltenlagen lagen = spalten_berechnen(t);
    for (int i = 0; i < t.anzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        zeile("color" + zahl_zu_text(i));
        zeile(boxzeile(t.plan[k], lagen[k]));
    }

    zeile("showpage");
    zeile("%%Trailer");
    zeile("%%EOF");
    return out;
}

}  // namespace horalo
