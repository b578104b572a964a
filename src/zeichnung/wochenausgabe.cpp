#include "zeichnung/wochenausgabe.h"

#include "dokument/kodierung.h"
#include "dokument/modulpfad.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "model/zeile.h"
#include "zeichnung/svgmodul.h"

#include <horalo/version.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QLibrary>

#include <algorithm>
#include <cmath>

namespace horalo {

namespace {

struct svg_geladen {
    QLibrary* bibliothek = nullptr;  // never unloaded
    svg_schreiber_t schreiben = nullptr;
    QString fehler;
};

const svg_geladen& svg_schreiber()
{
    static const svg_geladen g = [] {
        svg_geladen s;
        const QString pfad = modulpfad(QStringLiteral("horalo-svg.so"));
        s.bibliothek = new QLibrary(pfad);
        s.schreiben = reinterpret_cast<svg_schreiber_t>(s.bibliothek->resolve(svg_schreiber_eingang));
        if (!s.schreiben)
            s.fehler = QStringLiteral("SVG-Bilder sind nicht verfügbar: Das Modul „%1“ fehlt oder lässt sich nicht "
                                      "laden. Bitte Horalo neu installieren.")
                           .arg(QDir::toNativeSeparators(pfad));
        return s;
    }();
    return g;
}

QFont helvetica(double punkte, bool fett = false)
{
    QFont f;
    // Nimbus Sans is the Helvetica the PostScript page prints with;
    // Liberation Sans has the same advance widths.
    f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QString programm()
{
    return QStringLiteral("Horalo v") + QLatin1String(horalo_version);
}

// A font's size in pixels of a device of `dpi`: the same size then on any
// device, an SVG file's 96 dpi as a picture's own resolution.
QFont in_pixeln(QFont f, double dpi)
{
    if (f.pointSizeF() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pointSizeF() * dpi / 72))));
    return f;
}

std::string als_bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

Zeichenvorgabe papiervorgabe(const QRect& flaeche, double dpi, bool dunkel)
{
    Zeichenvorgabe v;
    v.flaeche = flaeche;
    v.schrift = helvetica(9);
    v.kleinste = helvetica(6);
    v.titelschrift = helvetica(14, true);
    v.vermerkschrift = helvetica(6.5);
    // Half a point, never less than a pixel.
    v.linie = std::max(1, int(std::lround(dpi / 144)));
    v.dunkel = dunkel;
    return v;
}

Wochenzeichnung seite_zeichnung(const QPagedPaintDevice& geraet, const plantabelle& t, const QString& titel,
                                const QString& vermerk)
{
    const int breite = geraet.width(), hoehe = geraet.height();
    const QRect flaeche(0, 0, std::max(breite, hoehe), std::min(breite, hoehe));
    Wochenzeichnung w;
    w.setzen(t, titel, vermerk);
    w.anordnen(papiervorgabe(flaeche, geraet.logicalDpiY(), false), &geraet);
    return w;
}

std::vector<QStringList> terminseiten(const QPagedPaintDevice& geraet, const plantabelle& t)
{
    std::vector<QStringList> seiten;
    if (t.termine.empty())
        return seiten;
    const QRect flaeche = terminflaeche(geraet);
    const QFontMetricsF fm(helvetica(9), &geraet), km(helvetica(14, true), &geraet);
    const int zeile = int(std::ceil(fm.lineSpacing()));
    const int rand = int(std::lround(geraet.logicalDpiY() / 4.0));
    const int platz = flaeche.height() - 2 * rand - int(std::ceil(km.height())) - rand / 2;
    const int je_seite = std::max(1, platz / std::max(1, zeile));
    for (std::size_t i = 0; i < t.termine.size(); ++i) {
        if (i % std::size_t(je_seite) == 0)
            seiten.emplace_back();
        seiten.back() << fm.elidedText(von1252(terminzeile(t.termine[i])), Qt::ElideRight, flaeche.width() - 2 * rand);
    }
    return seiten;
}

QRect terminflaeche(const QPagedPaintDevice& geraet)
{
    const int breite = geraet.width(), hoehe = geraet.height();
    return QRect(0, 0, std::max(breite, hoehe), std::min(breite, hoehe));
}

bool seite_drucken(QPagedPaintDevice& geraet, const plantabelle& t, std::string_view titel,
                   std::string_view vermerk)
{
    const QString titeltext = von1252(std::string(titel));
    const Wochenzeichnung w = seite_zeichnung(geraet, t, titeltext, von1252(std::string(vermerk)));
    const std::vector<QStringList> termine = terminseiten(geraet, t);
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    // The painter's origin is the printable area's corner, in device pixels.
    const auto drehen = [&] {
        p.resetTransform();
        if (geraet.height() > geraet.width()) {
            // The week's long side along the paper's, its top on the paper's left.
            p.translate(0, geraet.height());
            p.rotate(-90);
        }
    };
    drehen();
    w.malen(p);
    // The dated sittings by date on the pages after the week, in the list's
    // own line form.
    const QRect flaeche = terminflaeche(geraet);
    const QFont schrift = helvetica(9), kopf = helvetica(14, true);
    const QFontMetricsF fm(schrift, &geraet), km(kopf, &geraet);
    const int zeile = int(std::ceil(fm.lineSpacing()));
    const int rand = int(std::lround(geraet.logicalDpiY() / 4.0));
    for (std::size_t s = 0; s < termine.size(); ++s) {
        if (!geraet.newPage())
            return false;
        drehen();
        p.fillRect(flaeche, Qt::white);
        p.setPen(Qt::black);
        p.setFont(kopf);
        QString ueberschrift = titeltext.isEmpty() ? QStringLiteral("Termine") : QStringLiteral("Termine – ") + titeltext;
        if (termine.size() > 1)
            ueberschrift += QStringLiteral(" (%1/%2)").arg(s + 1).arg(termine.size());
        const QRect oben(flaeche.left() + rand, flaeche.top() + rand, flaeche.width() - 2 * rand,
                         int(std::ceil(km.height())));
        p.drawText(oben, Qt::AlignLeft | Qt::AlignVCenter,
                   km.elidedText(ueberschrift, Qt::ElideRight, oben.width()));
        p.setFont(schrift);
        int y = oben.bottom() + 1 + rand / 2;
        for (const QString& text : termine[s]) {
            p.drawText(QRect(oben.left(), y, oben.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter, text);
            y += zeile;
        }
    }
    return p.end();
}

namespace {

void pdf_einrichten(QPdfWriter& pdf, const QString& titel)
{
    pdf.setResolution(pdf_dpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    pdf.setTitle(titel);
    pdf.setCreator(programm());
}

}  // namespace

Wochenzeichnung pdf_zeichnung(const plantabelle& t, const QString& titel, const QString& vermerk)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf_einrichten(pdf, titel);
    return seite_zeichnung(pdf, t, titel, vermerk);
}

std::string pdf_export(const plantabelle& t, const QString& titel)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf_einrichten(pdf, titel);
        if (!seite_drucken(pdf, t, nach1252(titel), erstellvermerk(zeitstempel())))
            return {};
    }
    return als_bytes(puffer.data());
}

bool bildformat_von(const QString& datei, bildformat& format)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == QLatin1String("png"))
        format = bildformat::png;
    else if (endung == QLatin1String("svg"))
        format = bildformat::svg;
    else
        return false;
    return true;
}

double bild_dpi(QSize pixel)
{
    const int kurz = std::min(pixel.width(), pixel.height());
    return std::clamp(kurz / 4.5, 96.0, 300.0);
}

bool fuer_sperrbildschirm(QSize pixel)
{
    return pixel.height() >= pixel.width() * 9 / 5;
}

Wochenzeichnung bild_zeichnung(const plantabelle& t, const QString& titel, const QString& vermerk, QSize pixel,
                               bool dunkel)
{
    // A device of the picture's resolution for the fonts' metrics; the
    // picture itself is painted into a like one.
    QImage mass(1, 1, QImage::Format_RGB32);
    const double dpi = bild_dpi(pixel);
    mass.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    mass.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    Zeichenvorgabe v = papiervorgabe(QRect(QPoint(0, 0), pixel), dpi, dunkel);
    for (QFont* f : {&v.schrift, &v.kleinste, &v.titelschrift, &v.vermerkschrift})
        *f = in_pixeln(*f, dpi);
    if (fuer_sperrbildschirm(pixel))
        v.frei_oben = pixel.height() / 5;
    Wochenzeichnung w;
    w.setzen(t, titel, vermerk);
    w.anordnen(v, &mass);
    return w;
}

std::string bild_export(const plantabelle& t, const QString& titel, QSize pixel, bool dunkel, bildformat format)
{
    if (std::min(pixel.width(), pixel.height()) < bild_kleinste_seite
        || std::max(pixel.width(), pixel.height()) > bild_groesste_seite)
        return {};
    const QString vermerk = von1252(erstellvermerk(zeitstempel()));
    const Wochenzeichnung w = bild_zeichnung(t, titel, vermerk, pixel, dunkel);
    const double dpi = bild_dpi(pixel);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (format == bildformat::svg) {
        // Qt writes both into the file as they are: escaped here, and
        // without the control characters XML cannot hold.
        const auto fuer_xml = [](QString text) {
            for (QChar& c : text)
                if (c.category() == QChar::Other_Control)
                    c = QLatin1Char(' ');
            return text.toHtmlEscaped();
        };
        const svg_schreiber_t schreiben = svg_schreiber().schreiben;
        if (!schreiben || !schreiben(&puffer, pixel, fuer_xml(titel), fuer_xml(vermerk),
                                     [&w](QPainter& p) { w.malen(p); }))
            return {};
        // Qt writes the size in millimetres, which readers turn into pixels
        // at 90 or 96 dpi: the picture's own pixels instead.
        QByteArray bytes = puffer.data();
        static const QRegularExpression groesse(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
        const QRegularExpressionMatch m = groesse.match(QString::fromLatin1(bytes.left(400)));
        if (!m.hasMatch())
            return {};
        bytes.replace(m.capturedStart(), m.capturedLength(),
                      QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(pixel.width()).arg(pixel.height()).toLatin1());
        return als_bytes(bytes);
    }
    QImage bild(pixel, QImage::Format_RGB32);
    if (bild.isNull())
        return {};
    bild.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    bild.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    {
        QPainter p(&bild);
        w.malen(p);
    }
    bild.setText(QStringLiteral("Title"), titel);
    bild.setText(QStringLiteral("Creation Time"), QDateTime::currentDateTime().toOffsetFromUtc(
                                                       QDateTime::currentDateTime().offsetFromUtc())
                                                      .toString(Qt::ISODate));
    bild.setText(QStringLiteral("Software"), programm());
    if (!bild.save(&puffer, "PNG"))
        return {};
    return als_bytes(puffer.data());
}

QString svg_fehlt()
{
    return svg_schreiber().fehler;
}

}  // namespace horalo
