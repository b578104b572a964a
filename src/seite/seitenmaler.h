#pragma once
// Paints the week page (export/seite.h) with a QPainter: the same page on a
// PDF, a printer and the screen.

#include "export/seite.h"

#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;
class QPagedPaintDevice;

#include <string>

namespace horalo {

class Seitenmaler {
public:
    // Finds the Helvetica-metric font (Nimbus Sans, else Liberation Sans).
    Seitenmaler();

    // Paints `s` in page points: the caller's transform maps them to the
    // device. The paper is filled white.
    void malen(QPainter& p, const seite& s) const;

private:
    void text(QPainter& p, const seitentext& t) const;
    const QRawFont& schrift(double groesse) const;

    // The page has three sizes of text: the title; the day headings and hour
    // labels; the note and the boxes.
    QRawFont titel_;
    QRawFont beschriftung_;
    QRawFont vermerk_;
};

// The transform that shows a page of `breite` by `hoehe` points in `ziel` as
// large as it fits, its aspect kept, centred.
QTransform seite_einpassen(double breite, double hoehe, const QRectF& ziel);

// The page of `t` on every page of a paged device (PDF writer, printer):
// laid out on its printable area as the prolog lays it out on the paper's,
// turned when the device's page stands upright. False when the device cannot
// be painted on.
bool seite_drucken(QPagedPaintDevice& geraet, const plantabelle& t, std::string_view titel,
                   std::string_view vermerk);

// The week page as a PDF document: A4 landscape, the page of the PostScript
// export drawn as vectors, its texts as text in an embedded font, `titel` as
// the document's title. Empty if no PDF could be made. Needs a
// QGuiApplication (the offscreen platform will do).
std::string pdf_export(const plantabelle& t, const QString& titel);

}  // namespace horalo
