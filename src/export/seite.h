#pragma once
// The PostScript week page as geometry: what the prolog's strokeraster and
// plottermin draw, worked out here so the page's lines, frames and texts can
// be checked against the prolog without reading PostScript. Every other
// device draws the week's drawing (zeichnung/) instead.
//
// Coordinates are PostScript points on the turned page, landscape, with the
// origin at its top left corner and y growing downwards. Every line is 1 point
// wide with butt ends; texts are Helvetica-Latin1 (helvetica.h), placed by
// their origin on the baseline.

#include "model/plan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

struct punkt {
    double x = 0, y = 0;
};

struct rechteck {
    double links = 0, oben = 0, breite = 0, hoehe = 0;
    double rechts() const { return links + breite; }
    double unten() const { return oben + hoehe; }
    bool enthaelt(punkt p) const
    {
        return p.x >= links && p.x <= rechts() && p.y >= oben && p.y <= unten();
    }
};

// Windows-1252 bytes; `gedreht` texts run upwards, turned by 90 degrees.
struct seitentext {
    std::string text;
    punkt ursprung;
    double groesse = 0;
    bool gedreht = false;
};

// grau: 0 is black, 0.75 the quarter hours.
struct seitenlinie {
    punkt von, nach;
    double grau = 0;
};

// One entry's box: filled white, framed in its colour and its texts in the
// same colour, all clipped to `rahmen` within the hour area. Only the inner
// half of the frame's line shows.
struct seitenkasten {
    int eintrag = 0;  // index into the table
    rechteck rahmen;
    std::int32_t farbe = 0;  // 0x00BBGGRR
    seitentext titel;        // the lecture, above the centre
    seitentext art;          // type, separator and room, below it
};

struct seite {
    double breite = 0, hoehe = 0;  // the turned page
    seitentext titel;
    // In drawing order: later lines paint over earlier ones where they cross.
    std::vector<seitenlinie> linien;
    std::vector<seitentext> beschriftungen;  // day headings, hour labels
    seitentext vermerk;                      // the creation note
    rechteck stundenbereich;                 // 8:00 to 19:00; boxes are clipped to it
    std::vector<seitenkasten> kaesten;       // in drawing order
};

inline constexpr double linienbreite = 1.0;

// A4 as Ghostscript sets it up, in points.
inline constexpr double a4_breite = 842;
inline constexpr double a4_hoehe = 595;

// The page of `t` with `titel` on top and `vermerk` (erstellvermerk) below
// the grid, on a page of `breite` by `hoehe` points, the long side across
// (the extent the prolog finds in the paper's clipping path, turned). The
// boxes stand as spalten_berechnen lays them out; the grid has the
// tagesspalten(t) day columns of equal width.
seite seite_beschreiben(const plantabelle& t, std::string_view titel, std::string_view vermerk,
                        double breite = a4_breite, double hoehe = a4_hoehe);

// The part of a box that shows: its frame cut to the hour area.
rechteck sichtbar(const seite& s, const seitenkasten& k);

}  // namespace horalo
