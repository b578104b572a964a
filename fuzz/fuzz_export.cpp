// Export of whatever Open made of any bytes: the document's lines, its string
// literals, its colours and its boxes, read back and compared with the table.
#include "pruefen.h"

#include "export/prolog.h"
#include "export/psdokument.h"
#include "export/spalten.h"
#include "export/wochenraster.h"
#include "model/plan.h"
#include "model/zahltext.h"
#include "model/zeile.h"
#include "storage/plandatei.h"

#include <horalo/version.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace horalo;

namespace {

std::vector<std::string_view> zeilen_crlf(std::string_view doc)
{
    fuzz::pruefen(doc.size() >= 2 && doc.substr(doc.size() - 2) == "\r\n",
                  "document does not end in CR LF");
    std::vector<std::string_view> out;
    while (!doc.empty()) {
        const std::size_t ende = doc.find("\r\n");
        const std::string_view z = doc.substr(0, ende);
        fuzz::pruefen(z.find_first_of("\r\n") == std::string_view::npos,
                      "line end other than CR LF", std::string(z));
        out.push_back(z);
        doc.remove_prefix(ende + 2);
    }
    return out;
}

// The string literals of a line, decoded, and what stands outside them. A
// literal must close on its own line and no ")" may stand outside one.
struct zerlegt {
    std::vector<std::string> literale;
    std::string draussen;
};

zerlegt literale(std::string_view z)
{
    zerlegt out;
    int tiefe = 0;
    std::string aktuell;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const char c = z[i];
        if (tiefe == 0) {
            fuzz::pruefen(c != ')' && c != '\\', "stray ) or \\ outside a literal", std::string(z));
            if (c == '(') {
                tiefe = 1;
                aktuell.clear();
                out.draussen += '@';
            } else {
                out.draussen += c;
            }
            continue;
        }
        if (c == '\\') {
            fuzz::pruefen(i + 1 < z.size(), "escape at line end", std::string(z));
            const char n = z[++i];
            fuzz::pruefen(n == '\\' || n == '(' || n == ')' || n == 'n' || n == 'r',
                          "unexpected escape", std::string(z));
            aktuell += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
            continue;
        }
        // Our texts never hold an unescaped parenthesis.
        fuzz::pruefen(c != '(', "unescaped ( inside a literal", std::string(z));
        if (c == ')') {
            tiefe = 0;
            out.literale.push_back(aktuell);
            continue;
        }
        aktuell += c;
    }
    fuzz::pruefen(tiefe == 0, "string literal left open", std::string(z));
    return out;
}

// "0", "1" or "0." and up to six digits; back to the byte it came from.
int komponente(std::string_view s)
{
    if (s == "0")
        return 0;
    if (s == "1")
        return 255;
    fuzz::pruefen(s.size() > 2 && s.size() <= 8 && s.substr(0, 2) == "0." && s.back() != '0'
                      && s.find_first_not_of("0123456789", 2) == std::string_view::npos,
                  "colour component malformed", std::string(s));
    long millionstel = 0;
    for (std::size_t i = 2; i < 8; ++i)
        millionstel = millionstel * 10 + (i < s.size() ? s[i] - '0' : 0);
    return static_cast<int>((millionstel * 255 + 500000) / 1000000);
}

std::vector<std::string_view> worte(std::string_view s)
{
    std::vector<std::string_view> out;
    while (!s.empty()) {
        const std::size_t b = s.find(' ');
        if (b != 0)
            out.push_back(s.substr(0, b));
        if (b == std::string_view::npos)
            break;
        s.remove_prefix(b + 1);
    }
    return out;
}

// The page's hour area in minutes; a box is drawn only where it has some
// height inside it.
bool gezeichnet(const plantype& e, std::int64_t& von, std::int64_t& bis)
{
    const std::int64_t a = e.Beginn;
    const std::int64_t b = a + e.Dauer;
    von = std::max(std::min(a, b), std::int64_t{480});
    bis = std::min(std::max(a, b), std::int64_t{1140});
    return von < bis;
}

// Whether any two drawn boxes of one day column share some area.
bool verdeckt(const plantabelle& t, const spaltenlagen& l)
{
    for (int i = 0; i < t.anzahl; ++i)
        for (int k = i + 1; k < t.anzahl; ++k) {
            std::int64_t vi, bi, vk, bk;
            if (tagindex(t.plan[i].Tag) != tagindex(t.plan[k].Tag) || !gezeichnet(t.plan[i], vi, bi)
                || !gezeichnet(t.plan[k], vk, bk) || !(vi < bk && vk < bi))
                continue;
            const std::int64_t si = l[i].Spalte, zi = l[i].Spaltenzahl;
            const std::int64_t sk = l[k].Spalte, zk = l[k].Spaltenzahl;
            if (si * zk < (sk + 1) * zi && sk * zi < (si + 1) * zk)
                return true;
        }
    return false;
}

// The original layout: a run of consecutive entries, each overlapping its
// predecessor on the same day text, shares the width: its length is the
// count, columns 0, 1, 2, ...
spaltenlagen laeufe(const plantabelle& t)
{
    spaltenlagen l{};
    int anfang = 0;
    for (int i = 0; i <= t.anzahl; ++i) {
        const bool weiter = i > 0 && i < t.anzahl && t.plan[i - 1].Tag == t.plan[i].Tag
                            && std::int64_t{t.plan[i - 1].Beginn} + t.plan[i - 1].Dauer
                                   > t.plan[i].Beginn;
        if (i == t.anzahl || (i > 0 && !weiter)) {
            for (int k = anfang; k < i; ++k)
                l[static_cast<std::size_t>(k)] = {k - anfang, i - anfang};
            anfang = i;
        }
    }
    return l;
}

// No box is drawn over another; a table whose runs draw none keeps them.
void spalten_pruefen(const plantabelle& t, const spaltenlagen& l)
{
    for (int i = 0; i < t.anzahl; ++i)
        fuzz::pruefen(l[i].Spaltenzahl >= 1 && l[i].Spalte >= 0 && l[i].Spalte < l[i].Spaltenzahl,
                      "column outside its count");
    fuzz::pruefen(!verdeckt(t, l), "a box drawn over another");
    const spaltenlagen alt = laeufe(t);
    if (!verdeckt(t, alt))
        for (int i = 0; i < t.anzahl; ++i)
            fuzz::pruefen(l[i].Spalte == alt[i].Spalte && l[i].Spaltenzahl == alt[i].Spaltenzahl,
                          "layout changed where no box was covered");
}

// The week's drawing over the hours every entry needs: at least 8 to 19,
// every box inside the hour area, none over another of its day.
void raster_pruefen(const plantabelle& t)
{
    const wochenraster w = wochenraster_beschreiben(t);
    fuzz::pruefen(w.von_stunde >= 0 && w.von_stunde <= 8 && w.bis_stunde >= 19 && w.bis_stunde <= 24,
                  "hours of the week's drawing");
    constexpr double rand = 1e-9;
    for (const rasterkasten& k : w.kaesten)
        fuzz::pruefen(k.lage.links >= -rand && k.lage.rechts() <= 1 + rand && k.lage.oben >= -rand
                          && k.lage.unten() <= 1 + rand && k.lage.hoehe > 0,
                      "a box of the week's drawing outside its area");
    for (std::size_t i = 0; i < w.kaesten.size(); ++i)
        for (std::size_t j = i + 1; j < w.kaesten.size(); ++j) {
            const rechteck& a = w.kaesten[i].lage;
            const rechteck& b = w.kaesten[j].lage;
            fuzz::pruefen(!(a.links < b.rechts() - rand && b.links < a.rechts() - rand && a.oben < b.unten() - rand
                            && b.oben < a.unten() - rand),
                          "a box of the week's drawing over another");
        }
}

// A comment runs from a "%" outside any string literal to the end of its
// line, and in PostScript a line also ends at a bare CR or a form feed: the
// rest of a comment holding one would run as code. zeilen_crlf has split at
// CR LF and found no other CR or LF; no comment may hold a form feed either.
void kommentare_bis_crlf(std::string_view z)
{
    int tiefe = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const char c = z[i];
        if (tiefe > 0) {
            if (c == '\\')
                ++i;
            else if (c == '(')
                ++tiefe;
            else if (c == ')')
                --tiefe;
        } else if (c == '(') {
            tiefe = 1;
        } else if (c == '%') {
            fuzz::pruefen(z.find_first_of("\r\n\f", i) == std::string_view::npos,
                          "comment ended before its CR LF", std::string(z));
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string ganz = fuzz::entfalten(daten, n);
    const std::string_view text = ganz;
    const geladener_plan g = plan_lesen(text);
    const plantabelle& t = g.tabelle;
    const bool quer = n % 2 == 1;
    // Any bytes in the creation note too: the file's title stands in for it.
    const std::string kopfdatum = "22.12.2026 14:05:09";
    const std::string& rasterdatum = g.titel;

    const std::string doc = ps_dokument(t, g.titel, kopfdatum, rasterdatum, quer);
    const std::vector<std::string_view> z = zeilen_crlf(doc);

    const spaltenlagen lagen = spalten_berechnen(t);
    spalten_pruefen(t, lagen);
    raster_pruefen(t);

    // Header.
    fuzz::pruefen(z.size() > 8 && z[0] == "%!PS-Adobe-2.0", "first line");
    // The prolog's lines are checked once (they are the template's, as
    // checked below), all others each time.
    static const bool vorlage_geprueft = [] {
        for (std::string_view v = prolog_vorlage(); !v.empty();) {
            const std::size_t e = std::min(v.find('\n'), v.size());
            std::string_view l = v.substr(0, e);
            if (!l.empty() && l.back() == '\r')
                l.remove_suffix(1);
            kommentare_bis_crlf(l);
            v.remove_prefix(std::min(e + 1, v.size()));
        }
        return true;
    }();
    (void)vorlage_geprueft;
    for (std::size_t i = 0; i < 8 && i < z.size(); ++i)
        kommentare_bis_crlf(z[i]);
    std::string titelkommentar = g.titel;
    for (char& c : titelkommentar)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    fuzz::pruefen(z[2] == "%%Title: " + titelkommentar, "title comment");
    fuzz::pruefen(z[3] == "%%CreationDate: " + kopfdatum, "creation date comment");
    fuzz::pruefen(z[7] == (quer ? "%%Orientation: Landscape" : "%%Orientation: Portrait"),
                  "orientation");

    // The prolog, with the colours behind black, last entry first.
    std::vector<std::string_view> vorlage;
    for (std::string_view v = prolog_vorlage(); !v.empty();) {
        const std::size_t e = v.find('\n');
        std::string_view l = v.substr(0, e);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        vorlage.push_back(l);
        if (e == std::string_view::npos)
            break;
        v.remove_prefix(e + 1);
    }
    // A week with Saturday or Sunday entries widens the five-day lines of
    // the grid to six or seven columns and names the two days.
    int spalten = 5;
    for (int i = 0; i < t.anzahl; ++i)
        for (int tag = 5; tag < 7; ++tag)
            if (t.plan[i].Tag == (tag == 5 ? "Sa" : "So"))
                spalten = std::max(spalten, tag + 1);
    std::vector<std::string> breiter;
    for (const std::string_view l : vorlage) {
        if (spalten > 5 && l == "  width 5 div /tagwidth fed")
            breiter.push_back("  width " + std::to_string(spalten) + " div /tagwidth fed");
        else if (spalten > 5 && l == "  0 1 4 {")
            breiter.push_back("  0 1 " + std::to_string(spalten - 1) + " {");
        else if (spalten > 5 && l == "    [(Montag) (Dienstag) (Mittwoch) (Donnerstag) (Freitag)] exch get")
            breiter.push_back(std::string("    [(Montag) (Dienstag) (Mittwoch) (Donnerstag) (Freitag) (Samstag)")
                              + (spalten == 7 ? " (Sonntag)" : "") + "] exch get");
        else
            breiter.emplace_back(l);
        if (spalten > 5 && l == "4 /Fr fed") {
            breiter.emplace_back("5 /Sa fed");
            breiter.emplace_back("6 /So fed");
        }
    }
    vorlage.assign(breiter.begin(), breiter.end());
    const std::size_t a = static_cast<std::size_t>(t.anzahl);
    fuzz::pruefen(z.size() == 8 + vorlage.size() + a + 1 + 2 * a + 3, "line count");
    std::size_t k = 8;
    std::size_t farbzeilen = 0;
    bool hinter_black = false;
    for (const std::string_view v : vorlage) {
        fuzz::pruefen(z[k++] == v, "prolog line changed", std::string(v));
        if (v.find("/black fed") != std::string_view::npos && !hinter_black) {
            hinter_black = true;
            for (int i = t.anzahl - 1; i >= 0; --i, ++farbzeilen) {
                const std::vector<std::string_view> w = worte(z[k++]);
                fuzz::pruefen(w.size() == 8 && w[0] == "{" && w[4] == "setrgbcolor" && w[5] == "}"
                                  && w[6] == "/color" + zahl_zu_text(i) && w[7] == "fed",
                              "colour line", std::string(z[k - 1]));
                const auto f = static_cast<std::uint32_t>(t.plan[i].Farbe);
                fuzz::pruefen(komponente(w[1]) == static_cast<int>(f & 0xFF)
                                  && komponente(w[2]) == static_cast<int>((f >> 8) & 0xFF)
                                  && komponente(w[3]) == static_cast<int>((f >> 16) & 0xFF),
                              "colour components", std::string(z[k - 1]));
            }
        }
    }
    fuzz::pruefen(hinter_black && farbzeilen == a, "colour lines behind black != anzahl");
    // Texts of the title or the boxes never make a line of their own.
    std::size_t alle_farben = 0;
    for (const std::string_view l : z)
        alle_farben += l.substr(0, 2) == "{ " && l.find(" setrgbcolor } /color") != std::string_view::npos;
    fuzz::pruefen(alle_farben == a, "colour definitions in the document != anzahl");

    for (std::size_t i = k; i < z.size(); ++i)
        kommentare_bis_crlf(z[i]);

    // The page body: every literal balanced and holding exactly our text.
    const zerlegt raster = literale(z[k++]);
    fuzz::pruefen(raster.literale.size() == 2 && raster.draussen == "@ @ strokeraster"
                      && raster.literale[0] == "Erstellt am " + rasterdatum + " von Horalo v" + horalo_version
                      && raster.literale[1] == g.titel,
                  "grid call");
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[i];
        fuzz::pruefen(z[k++] == "color" + zahl_zu_text(i), "colour call");
        const zerlegt box = literale(z[k++]);
        fuzz::pruefen(box.literale.size() == 2
                          && box.literale[0] == typ_mit_woche(e) + " " + e.Trennzeichen + " " + e.Hoersaal
                          && box.literale[1] == e.Vorlesung,
                      "box texts", std::string(z[k - 1]));
        const spaltenlage& lage = lagen[static_cast<std::size_t>(i)];
        const std::string zahlen = "@ @ 1 " + zahl_zu_text(lage.Spalte) + " " + zahl_zu_text(lage.Spaltenzahl)
                                   + " " + zahl_zu_text(e.Dauer) + " " + zahl_zu_text(e.Beginn) + " "
                                   + std::string(tagname(e.Tag)) + " plottermin";
        fuzz::pruefen(box.draussen == zahlen, "box numbers", std::string(z[k - 1]));
    }
    fuzz::pruefen(z[k] == "showpage" && z[k + 1] == "%%Trailer" && z[k + 2] == "%%EOF", "trailer");
    return 0;
}
