#include "export/seite.h"

#include "export/helvetica.h"
#include "export/spalten.h"
#include "model/zahltext.h"
#include "model/zeile.h"

#include <algorithm>
#include <cstdint>

namespace horalo {

namespace {

constexpr double titelgroesse = 16;
constexpr double beschriftungsgroesse = 10;
constexpr double vermerkgroesse = 8;
constexpr double grau_viertel = 0.75;


// The prolog's user space while it draws: y upwards, origin moved by the
// set-up and by strokeraster. Everything is handed out in page coordinates.
struct zeichenraum {
    double seitenhoehe;
    double ox = 0, oy = 0;

    // Flips y: with a page height of 595 and oy 29.75, y 0 lands 565.25 below the top.
    punkt seitenpunkt(double x, double y) const { return {ox + x, seitenhoehe - (oy + y)}; }
};

// The show procedures: the string's origin relative to the current point,
// moved by fractions of its own ink extent.
seitentext gesetzt(const zeichenraum& r, std::string text, double groesse, double x, double y,
                   double fx, double fy)
{
    // fx -0.5 shifts the text left by half its ink width, -1 by all of it. It is measured before
    // the move gives it away.
    const tinte t = tinte_messen(text, groesse);
    return {std::move(text), r.seitenpunkt(x + fx * t.dx(), y + fy * t.dy()), groesse, false};
}

}  // namespace

seite seite_beschreiben(const plantabelle& t, std::string_view titel, std::string_view vermerk,
                        double breite, double hoehe)
{
    seite s;
    s.breite = breite;
    s.hoehe = hoehe;
    zeichenraum r{hoehe};

    // Set-up: the margins.
    r.ox = breite * 0.03;
    r.oy = hoehe * 0.05;
    double width = (1 - 0.03 - 0.03) * breite;
    double height = (1 - 0.05 - 0.05) * hoehe;

    // strokeraster
    s.titel = gesetzt(r, std::string(titel), titelgroesse, 0.5 * width, height, -0.5, -0.7);
    height -= 2 * tinte_messen(titel, titelgroesse).dy();

    const tinte neunzehn = tinte_messen("19:00", beschriftungsgroesse);
    const double cx = 0.2 * neunzehn.dx();
    height -= 0.5 * neunzehn.dy();
    width -= neunzehn.dx() + cx;
    r.ox += neunzehn.dx() + cx;
    r.oy += 0.5 * neunzehn.dy();

    const double tagh = 1.5 * tinte_messen("Mg", beschriftungsgroesse).dy();
    const int spalten = tagesspalten(t);
    const double tagwidth = width / spalten;

    const auto linie = [&](double x1, double y1, double x2, double y2, double grau) {
        s.linien.push_back({r.seitenpunkt(x1, y1), r.seitenpunkt(x2, y2), grau});
    };
    for (int d = 0; d < spalten; ++d) {
        linie(d * tagwidth, 0, d * tagwidth, height, 0);
        s.beschriftungen.push_back(gesetzt(r, std::string(tagesname(d)), beschriftungsgroesse,
                                           (d + 0.5) * tagwidth, height, -0.5, -0.7));
    }
    linie(width, 0, width, height, 0);

    height -= tagh;
    const auto stdtoy = [&](double h) { return (19 - h) * height / 11; };
    for (int h = 8; h <= 19; ++h) {
        s.beschriftungen.push_back(gesetzt(r, zahl_zu_text(h) + ":00", beschriftungsgroesse, -cx,
                                           stdtoy(h), -1, -0.5));
        linie(0, stdtoy(h), width, stdtoy(h), 0);
        if (h < 19)
            for (const double viertel : {0.25, 0.5, 0.75})
                linie(0, stdtoy(h + viertel), width, stdtoy(h + viertel), grau_viertel);
    }

    s.vermerk = gesetzt(r, std::string(vermerk), vermerkgroesse, width, 0, -1, -1);

    const punkt oben_links = r.seitenpunkt(0, height);
    s.stundenbereich = {oben_links.x, oben_links.y, width, height};

    // plottermin, once per entry
    const spaltenlagen lagen = spalten_berechnen(t);
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[static_cast<std::size_t>(i)];
        const spaltenlage& lage = lagen[static_cast<std::size_t>(i)];
        // Only a box with some height inside the hour area is drawn.
        if (!sichtbar_von_bis(e))
            continue;

        const double beg = (1140.0 - e.Beginn) * height / 660;
        const double len = -double(e.Dauer) * height / 660;
        const double br = tagwidth / lage.Spaltenzahl;
        const double x = tagindex(e.Tag) * tagwidth + lage.Spalte * br;
        const double wd = br;

        seitenkasten k;
        k.eintrag = i;
        k.farbe = e.Farbe;
        // Cut far outside the hour area, where nothing of the frame shows,
        // so absurd times from a hand-edited file stay plain numbers.
        const double y_oben = std::min(std::max(beg, beg + len), height + 1);
        const double y_unten = std::max(std::min(beg, beg + len), -1.0);
        const punkt ecke = r.seitenpunkt(x, y_oben);
        k.rahmen = {ecke.x, ecke.y, wd, y_oben - y_unten};

        std::string art = typ_mit_woche(e) + " " + e.Trennzeichen + " " + e.Hoersaal;
        const tinte ti = tinte_messen(e.Vorlesung, vermerkgroesse);
        const tinte ta = tinte_messen(art, vermerkgroesse);
        const double mx = x + 0.5 * wd;
        const double my = beg + 0.5 * len;
        if (ti.dx() > 0.9 * wd || ta.dx() > 0.9 * wd) {
            // Turned by 90 degrees about the centre: the string's own x runs
            // upwards, its y to the left.
            k.titel = {e.Vorlesung, r.seitenpunkt(mx - 0.4 * ti.dy(), my - 0.5 * ti.dx()),
                       vermerkgroesse, true};
            k.art = {std::move(art), r.seitenpunkt(mx + 0.7 * ta.dy(), my - 0.5 * ta.dx()),
                     vermerkgroesse, true};
        } else {
            k.titel = {e.Vorlesung, r.seitenpunkt(mx - 0.5 * ti.dx(), my + 0.4 * ti.dy()),
                       vermerkgroesse, false};
            k.art = {std::move(art), r.seitenpunkt(mx - 0.5 * ta.dx(), my - 0.7 * ta.dy()),
                     vermerkgroesse, false};
        }
        s.kaesten.push_back(std::move(k));
    }
    return s;
}

rechteck sichtbar(const seite& s, const seitenkasten& k)
{
    const rechteck& a = s.stundenbereich;
    const double links = std::max(a.links, k.rahmen.links);
    const double oben = std::max(a.oben, k.rahmen.oben);
    const double rechts = std::min(a.rechts(), k.rahmen.rechts());
    const double unten = std::min(a.unten(), k.rahmen.unten());
    // A box wholly outside the hour area would give a negative size, which becomes 0.
    return {links, oben, std::max(0.0, rechts - links), std::max(0.0, unten - oben)};
}

}  // namespace horalo
