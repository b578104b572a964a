#include "seite/seitenmaler.h"

#include "dokument/kodierung.h"
#include "dokument/zeitstempel.h"
#include "export/helvetica.h"
#include "export/psdokument.h"

#include <horalo/version.h>

#include <QBuffer>
#include <QFont>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace horalo {

namespace {

QRawFont helvetica(double groesse)
{
    QFont f;
    // Nimbus Sans is the Helvetica Ghostscript prints the PostScript page
    // with; Liberation Sans has the same advance widths.
    f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Helvetica"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setPixelSize(100);
    QRawFont roh = QRawFont::fromFont(f);
    roh.setPixelSize(groesse);
    return roh;
}

QPen stift(const QColor& farbe)
{
    // PostScript's defaults: butt ends, mitred corners.
    return QPen(farbe, linienbreite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QRectF als_rechteck(const rechteck& r)
{
    return {r.links, r.oben, r.breite, r.hoehe};
}

}  // namespace

Seitenmaler::Seitenmaler()
    : titel_(helvetica(16)), beschriftung_(helvetica(10)), vermerk_(helvetica(8))
{
}

const QRawFont& Seitenmaler::schrift(double groesse) const
{
    if (groesse >= 16)
        return titel_;
    if (groesse >= 10)
        return beschriftung_;
    return vermerk_;
}

// Glyph by glyph at the advances of the metric table, so every character
// stands where `show` puts it whatever the font's own hinting or kerning.
void Seitenmaler::text(QPainter& p, const seitentext& t) const
{
    const QRawFont& roh = schrift(t.groesse);
    if (!roh.isValid() || t.text.empty())
        return;
    QString zeichen;
    QList<QPointF> orte;
    zeichen.reserve(qsizetype(t.text.size()));
    orte.reserve(qsizetype(t.text.size()));
    double x = 0;
    for (const char c : t.text) {
        const auto code = static_cast<unsigned char>(c);
        const glyphe& g = helvetica_glyphe(code);
        const double vorschub = g.breite * t.groesse / 1000.0;
        if (g.zeichen != 0 && g.zeichen != U' ') {
            // The prolog's font prints "-", "'" and "`" as a minus and curly
            // quotes, and a PDF viewer copies what a glyph stands for: the
            // typed character's own glyph is drawn instead, centred on the
            // prolog glyph's advance, so the text copies and searches as typed.
            const QChar getippt = QLatin1Char(c);
            const quint32 eigene = code < 0x80 && g.zeichen != code
                                       ? roh.glyphIndexesForString(getippt).value(0)
                                       : 0;
            if (eigene != 0) {
                const double breite = roh.advancesForGlyphIndexes({eigene}).value(0).x();
                zeichen += getippt;
                orte << QPointF(x + (vorschub - breite) / 2, 0);
            } else {
                zeichen += QChar(char16_t(g.zeichen));
                orte << QPointF(x, 0);
            }
        }
        x += vorschub;
    }
    if (zeichen.isEmpty())
        return;
    QList<quint32> indizes = roh.glyphIndexesForString(zeichen);
    // A glyph the font lacks is left out rather than drawn as a box.
    for (qsizetype i = indizes.size() - 1; i >= 0; --i)
        if (indizes[i] == 0) {
            indizes.removeAt(i);
            orte.removeAt(i);
        }
    QGlyphRun lauf;
    lauf.setRawFont(roh);
    lauf.setGlyphIndexes(indizes);
    lauf.setPositions(orte);
    p.save();
    p.translate(t.ursprung.x, t.ursprung.y);
    if (t.gedreht)
        p.rotate(-90);
    p.drawGlyphRun(QPointF(0, 0), lauf);
    p.restore();
}

void Seitenmaler::malen(QPainter& p, const seite& s) const
{
    // One device pixel in page points.
    const double skala = std::sqrt(std::abs(p.worldTransform().determinant()));
    const double pixel = skala > 0 ? 1 / skala : linienbreite;
    p.save();
    p.fillRect(QRectF(0, 0, s.breite, s.hoehe), Qt::white);
    p.setPen(stift(Qt::black));
    text(p, s.titel);
    for (const seitenlinie& l : s.linien) {
        p.setPen(stift(QColor::fromRgbF(float(l.grau), float(l.grau), float(l.grau))));
        p.drawLine(QPointF(l.von.x, l.von.y), QPointF(l.nach.x, l.nach.y));
    }
    p.setPen(stift(Qt::black));
    for (const seitentext& t : s.beschriftungen)
        text(p, t);
    text(p, s.vermerk);

    for (const seitenkasten& k : s.kaesten) {
        const QRectF sichtbar_ = als_rechteck(sichtbar(s, k));
        if (sichtbar_.isEmpty())
            continue;
        p.save();
        p.setClipRect(sichtbar_, Qt::IntersectClip);
        p.fillRect(sichtbar_, Qt::white);
        // The prolog strokes the frame on the box's edge and clips it to the
        // box, which leaves the line's inner half. That half is drawn as a
        // line of its own: a clip that halves a line of one device pixel
        // leaves nothing at all in some renderers.
        // On a coarse device (the screen) it keeps one pixel, still inside
        // the box.
        const QColor farbe = farbe_zu_qcolor(k.farbe);
        QPen halb = stift(farbe);
        const double breite = std::max(linienbreite / 2, pixel);
        halb.setWidthF(breite);
        p.setPen(halb);
        p.setBrush(Qt::NoBrush);
        const double innen = breite / 2;
        p.drawRect(als_rechteck(k.rahmen).adjusted(innen, innen, -innen, -innen));
        text(p, k.titel);
        text(p, k.art);
        p.restore();
    }
    p.restore();
}

QTransform seite_einpassen(double breite, double hoehe, const QRectF& ziel)
{
    if (breite <= 0 || hoehe <= 0 || ziel.isEmpty())
        return {};
    const double f = std::min(ziel.width() / breite, ziel.height() / hoehe);
    QTransform t;
    t.translate(ziel.center().x() - f * breite / 2, ziel.center().y() - f * hoehe / 2);
    t.scale(f, f);
    return t;
}

bool seite_drucken(QPagedPaintDevice& geraet, const plantabelle& t, std::string_view titel,
                   std::string_view vermerk)
{
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    // The painter's origin is the printable area's corner, in device pixels.
    const QRectF flaeche = geraet.pageLayout().paintRectPoints();
    const double pixel_pro_punkt = geraet.logicalDpiX() / 72.0;
    p.scale(pixel_pro_punkt, geraet.logicalDpiY() / 72.0);
    const bool hochkant = flaeche.height() > flaeche.width();
    if (hochkant) {
        // As the prolog turns the page: the grid's long side along the
        // paper's, its top edge on the paper's left.
        p.translate(0, flaeche.height());
        p.rotate(-90);
    }
    const seite s = seite_beschreiben(t, titel, vermerk,
                                      std::max(flaeche.width(), flaeche.height()),
                                      std::min(flaeche.width(), flaeche.height()));
    Seitenmaler().malen(p, s);
    return p.end();
}

std::string pdf_export(const plantabelle& t, const QString& titel)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Horalo v") + QLatin1String(horalo_version));
        if (!seite_drucken(pdf, t, nach1252(titel), erstellvermerk(zeitstempel())))
            return {};
    }
    const QByteArray& bytes = puffer.data();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace horalo
