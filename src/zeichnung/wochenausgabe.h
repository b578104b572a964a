#pragma once
// The week's drawing on paper and in pictures: the printer and its preview,
// the PDF export, PNG and SVG. Each is drawn at its own size and resolution;
// all need a QGuiApplication (the offscreen platform will do).

#include "model/plan.h"
#include "zeichnung/wochenzeichnung.h"

#include <QSize>
#include <QString>

#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;

namespace horalo {

// The fonts, lines and margins of paper and pictures at `dpi` on `flaeche`
// pixels: Helvetica's metric twin, 9 points in the boxes, down to 6.
Zeichenvorgabe papiervorgabe(const QRect& flaeche, double dpi, bool dunkel);

// The page of `t` on every page of a paged device (PDF writer, printer), its
// printable area filled, turned when the page stands upright so the week
// keeps the long side across. `titel` and `vermerk` are Windows-1252, as the
// PostScript page takes them. False when the device cannot be painted on.
bool seite_drucken(QPagedPaintDevice& geraet, const plantabelle& t, std::string_view titel,
                   std::string_view vermerk);
// The lines of the pages after the week, one QStringList a page: the
// timetable's dated sittings by date, as the list shows them ("Mo 08.02.2027
// 10:00-12:00 (120 min)  Analysis I Klausur / HS 1"), cut to the page's
// width. None without dated sittings: the week's page is then the only one.
std::vector<QStringList> terminseiten(const QPagedPaintDevice& geraet, const plantabelle& t);
// The area those pages are written in, landscape as the week's.
QRect terminflaeche(const QPagedPaintDevice& geraet);
// The drawing seite_drucken paints on `geraet`, laid out, unturned.
Wochenzeichnung seite_zeichnung(const QPagedPaintDevice& geraet, const plantabelle& t, const QString& titel,
                                const QString& vermerk);

// The resolution PDF pages are drawn at.
inline constexpr int pdf_dpi = 600;

// The week as a PDF document: one A4 landscape page without margins of its
// own, its texts as text in an embedded font, `titel` as the document's
// title. Empty if no PDF could be made.
std::string pdf_export(const plantabelle& t, const QString& titel);
// The drawing of pdf_export's page, in pixels of pdf_dpi.
Wochenzeichnung pdf_zeichnung(const plantabelle& t, const QString& titel, const QString& vermerk);

// Pictures.
enum class bildformat { png, svg };

// The format a file name's extension asks for (.png or .svg, in any case);
// false for any other.
bool bildformat_von(const QString& datei, bildformat& format);

// A picture's size: width and height in pixels; the named ones of the
// picture dialog, and A4 landscape at 300 dpi, the command line's default.
struct bildgroesse {
    QSize pixel;
    double dpi = 300;
};
inline constexpr QSize telefon_pixel{1080, 2400};
inline constexpr QSize tablet_pixel{2048, 1536};
inline constexpr QSize a4_quer_pixel{3508, 2480};  // 297 x 210 mm at 300 dpi
inline constexpr int bild_kleinste_seite = 200;
inline constexpr int bild_groesste_seite = 10000;

// The resolution a picture of `pixel` is drawn at: a sheet of paper's 300
// dpi, less for a small picture so its week still has room (a phone's
// picture, 1080 pixels across, at 240 dpi).
double bild_dpi(QSize pixel);

// A picture as tall as a phone's screen keeps its top fifth free for the
// clock of the lock screen.
bool fuer_sperrbildschirm(QSize pixel);

// The drawing of a picture, laid out: what bild_export paints.
Wochenzeichnung bild_zeichnung(const plantabelle& t, const QString& titel, const QString& vermerk, QSize pixel,
                               bool dunkel);

// The week as a PNG (title, creation time and program in its text fields)
// or an SVG (real text, title and description). Empty when the size is out
// of range (bild_kleinste_seite to bild_groesste_seite pixels a side) or
// nothing could be made.
std::string bild_export(const plantabelle& t, const QString& titel, QSize pixel, bool dunkel, bildformat format);

// Why no SVG can be made (its module missing), in German; empty when it can.
QString svg_fehlt();

}  // namespace horalo
