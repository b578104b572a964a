#pragma once
// The week as one drawing for every device: the week window, the printer and
// its preview, PDF, PNG and SVG. Each device gives its own size, resolution
// and fonts; the drawing lays the week out in that device's pixels over the
// whole hours every entry needs, texts horizontal on as many lines as a box
// holds. The PostScript page is not drawn here: it stays the prolog's.

#include "export/wochenraster.h"
#include "kalender/wochentermine.h"
#include "model/plan.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

class QPainter;
class QPaintDevice;

namespace horalo {

// What a device asks of the drawing.
struct Zeichenvorgabe {
    QRect flaeche;         // where to draw, in the device's pixels
    QFont schrift;         // boxes, day headings and hour labels
    QFont kleinste;        // the smallest size a box's text may shrink to
    QFont titelschrift;    // the title on top
    QFont vermerkschrift;  // the creation note below the grid
    int linie = 1;         // width of lines and frames in pixels
    int frei_oben = 0;     // pixels left free at the top (a phone's clock)
    bool dunkel = false;   // a dark sheet, the entries' colours made readable on it
};

// The colours of a sheet.
struct Wochenfarben {
    QColor papier, tinte, viertel;
};
Wochenfarben wochenfarben(bool dunkel);
// The mark of a clash, on a light or a dark sheet.
QColor ueberschneidungsfarbe(bool dunkel);

// One box as drawn: its frame, its lines of text and what they are drawn in.
struct Wochenkasten {
    int eintrag = 0;      // index into the table
    QRect rahmen;         // in device pixels
    QStringList zeilen;   // the lecture's lines first, each whole or cut with "…"
    int titelzeilen = 0;  // how many of them are the lecture's (drawn in bold)
    QFont schrift;        // the size the lines are drawn at; the lecture's in bold
    int zeilenhoehe = 0;  // pixels from one line to the next
    QPoint text;          // the first line's top left corner
    int textbreite = 0;   // the width every line keeps within
    QColor grund, rahmenfarbe, textfarbe;
    bool datiert = false;          // a dated sitting: its frame dashed
    bool ueberschneidung = false;  // a clash: a mark in its top right corner
};

// A holiday's or a lecture-free day's name at the top of its column.
struct Tagesname {
    int spalte = 0;
    QRect flaeche;        // the room of its lines, inside the column
    QStringList zeilen;   // broken between words, each whole or cut with "…"
    QFont schrift;        // the size the lines are drawn at
    int zeilenhoehe = 0;  // pixels from one line to the next
};

class Wochenzeichnung {
public:
    Wochenzeichnung();

    // The week of `t` with `titel` on top and `vermerk` below; the drawing
    // keeps a copy of the table.
    void setzen(const plantabelle& t, const QString& titel, const QString& vermerk);
    // A calendar week `w` of `t` instead: only what takes place in it, the
    // dated sittings with a dashed frame, each day headed with its date and
    // a day without lectures named in its column. tabelle() is then the
    // week's own table (one entry per sitting, the first plangroesse of
    // them), herkunft() says where each of its entries comes from.
    void setzen(const plantabelle& t, const kalenderwoche& w, const QString& titel, const QString& vermerk);
    // The entries of tabelle() that clash with another (a mark in their
    // box); none by default, as on paper. Takes effect at the next anordnen.
    void ueberschneidungenSetzen(std::vector<bool> je_eintrag);

    // For tabelle().plan[i]: the sitting of the week it stands for; in the
    // plain week plan[i] itself.
    wochentermin herkunft(int i) const;
    bool echteWoche() const { return echt_; }
    const kalenderwoche& woche() const { return woche_; }
    // Lays the drawing out for `v` on `geraet`, whose resolution sizes the fonts.
    void anordnen(const Zeichenvorgabe& v, const QPaintDevice* geraet);
    // Paints what was laid out last; the painter draws in device pixels.
    void malen(QPainter& p) const;

    const plantabelle& tabelle() const { return tabelle_; }
    const wochenraster& raster() const { return raster_; }
    // In the raster's order: by day column, then top, then left.
    const std::vector<Wochenkasten>& kaesten() const { return kaesten_; }
    // In a calendar week, by column.
    const std::vector<Tagesname>& tagesnamen() const { return tagesnamen_; }
    QRect titelflaeche() const { return titel_; }
    QRect kopfflaeche() const { return kopf_; }
    QRect stundenflaeche() const { return stunden_; }
    QRect vermerkflaeche() const { return vermerk_; }
    // The x of column `spalte`'s left line (of the last line for the column
    // count), and the y of the line of hour `stunde`.
    int spalte_x(int spalte) const;
    int stunde_y(double stunde) const;

private:
    Wochenkasten kasten_setzen(const rasterkasten& rk) const;
    void tagesnamen_setzen(int zeilenhoehe);
    QColor lesbar_gemerkt(const QColor& farbe, const QColor& grund, double mindestens) const;

    plantabelle tabelle_;
    bool echt_ = false;
    kalenderwoche woche_;
    std::vector<wochentermin> herkunft_;
    std::vector<bool> ueberschneidung_;
    QString titeltext_, vermerktext_;
    wochenraster raster_;

    Zeichenvorgabe vorgabe_;
    Wochenfarben farben_;
    QString titelzeile_;  // the title as it fits its line
    QRect titel_, kopf_, stunden_, vermerk_;
    int stundenspalte_ = 0;
    std::vector<Wochenkasten> kaesten_;
    std::vector<Tagesname> tagesnamen_;

    // The sizes a box's text may take, from the device's own down to the
    // smallest readable one.
    struct Stufe {
        QFont schrift, fett;
        QFontMetricsF mass{QFont()}, fettmass{QFont()};  // on the device
        int zeilenhoehe = 0;
    };
    std::vector<Stufe> stufen_;
    int rand_ = 0;  // between a box's frame and its text

    // Making a colour readable searches; a table uses few colours.
    mutable std::map<std::uint64_t, QColor> lesbar_;
};

}  // namespace horalo
