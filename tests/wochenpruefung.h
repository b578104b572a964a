#pragma once
// What the week's drawing promises on every device, checked on its layout
// and on what an independent reader finds in the file: every lecture (or its
// first characters and "…") inside its box, no box over another, the hours
// around every entry. Each check returns what is wrong, empty when nothing.

#include "dokument/kodierung.h"
#include "model/plan.h"
#include "zeichnung/wochenzeichnung.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace wochenpruefung {

inline QString auslassung()
{
    return QStringLiteral("…");
}

// The lecture as the drawing writes it: one line of blanks.
inline QString vorlesung(const horalo::plantype& e)
{
    QString text = horalo::von1252(e.Vorlesung);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.simplified();
}

// What a box shows of its lecture, its lines joined.
inline QString gezeigt(const horalo::Wochenkasten& k)
{
    return k.zeilen.mid(0, k.titelzeilen).join(QLatin1Char(' '));
}

// The box's lecture lines are the lecture, whole, or its first characters
// and "…"; a box that can hold a line shows at least "…" of a lecture.
inline QString vorlesung_im_kasten(const horalo::plantabelle& t, const horalo::Wochenkasten& k,
                                  const QPaintDevice* geraet)
{
    const QString soll = vorlesung(t.plan[std::size_t(k.eintrag)]);
    const QString ist = gezeigt(k);
    const QString wo = QStringLiteral("entry %1 (\"%2\"): ").arg(k.eintrag).arg(soll);
    if (ist == soll)
        return {};
    QFont fett = k.schrift;
    fett.setBold(true);
    // A box too narrow for a letter and "…" at the smallest size shows none.
    const bool zu_schmal =
        QFontMetricsF(fett, geraet).horizontalAdvance(soll.left(1) + auslassung()) > k.textbreite;
    if (ist.endsWith(auslassung())) {
        const QString anfang = ist.chopped(1).trimmed();
        if (!anfang.isEmpty() && soll.startsWith(anfang))
            return {};
        if (anfang.isEmpty() && zu_schmal)
            return {};
    }
    if (ist.isEmpty() && (soll.isEmpty() || zu_schmal))
        return {};
    return wo + QStringLiteral("shows \"%1\"").arg(ist);
}

// Every line stands within the box, across and down, at the size drawn.
inline QString zeilen_im_kasten(const horalo::Wochenkasten& k, const QPaintDevice* geraet)
{
    QFont fett = k.schrift;
    fett.setBold(true);
    const QFontMetricsF fn(k.schrift, geraet), fb(fett, geraet);
    for (int z = 0; z < k.zeilen.size(); ++z) {
        const double breite = (z < k.titelzeilen ? fb : fn).horizontalAdvance(k.zeilen[z]);
        if (k.text.x() + breite > k.rahmen.right() + 1 || k.text.x() < k.rahmen.left())
            return QStringLiteral("entry %1: line \"%2\" wider than its box").arg(k.eintrag).arg(k.zeilen[z]);
    }
    const int unten = k.text.y() + int(k.zeilen.size()) * k.zeilenhoehe;
    if (k.zeilen.size() > 1 && unten > k.rahmen.bottom() + 1)
        return QStringLiteral("entry %1: %2 lines below its box").arg(k.eintrag).arg(k.zeilen.size());
    return {};
}

inline QString keiner_ueber_dem_anderen(const std::vector<horalo::Wochenkasten>& kaesten)
{
    for (std::size_t i = 0; i < kaesten.size(); ++i)
        for (std::size_t j = i + 1; j < kaesten.size(); ++j)
            if (kaesten[i].rahmen.intersects(kaesten[j].rahmen))
                return QStringLiteral("entries %1 and %2 overlap").arg(kaesten[i].eintrag).arg(kaesten[j].eintrag);
    return {};
}

// At least 8:00 to 19:00, and every entry with some time within the day whole.
inline QString stunden_um_jeden(const horalo::plantabelle& t, const horalo::wochenraster& r)
{
    if (r.von_stunde > 8 || r.bis_stunde < 19)
        return QStringLiteral("hours %1 to %2").arg(r.von_stunde).arg(r.bis_stunde);
    for (int i = 0; i < t.anzahl; ++i) {
        const horalo::plantype& e = t.plan[std::size_t(i)];
        const long long a = e.Beginn, b = a + e.Dauer;
        const long long von = std::max(0LL, std::min(a, b)), bis = std::min(24LL * 60, std::max(a, b));
        if (bis <= von)
            continue;
        if (von < r.von_stunde * 60LL || bis > r.bis_stunde * 60LL)
            return QStringLiteral("entry %1 outside %2 to %3").arg(i).arg(r.von_stunde).arg(r.bis_stunde);
    }
    return {};
}

// All of the above for a drawing laid out on `geraet`.
inline QString alles(const horalo::Wochenzeichnung& w, const QPaintDevice* geraet)
{
    if (QString f = stunden_um_jeden(w.tabelle(), w.raster()); !f.isEmpty())
        return f;
    if (QString f = keiner_ueber_dem_anderen(w.kaesten()); !f.isEmpty())
        return f;
    for (const horalo::Wochenkasten& k : w.kaesten()) {
        if (QString f = vorlesung_im_kasten(w.tabelle(), k, geraet); !f.isEmpty())
            return f;
        if (QString f = zeilen_im_kasten(k, geraet); !f.isEmpty())
            return f;
    }
    return {};
}

// Whether box k's frame can be told by its colour from what lies around it
// in a picture of the light sheet: the grid's ink and greys, and the boxes
// next to it.
inline bool unterscheidbar(const horalo::Wochenzeichnung& w, const horalo::Wochenkasten& k)
{
    const auto nah = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 30 && std::abs(a.green() - b.green()) <= 30
               && std::abs(a.blue() - b.blue()) <= 30;
    };
    const horalo::Wochenfarben f = horalo::wochenfarben(false);
    if (nah(k.rahmenfarbe, f.tinte) || nah(k.rahmenfarbe, f.viertel) || nah(k.rahmenfarbe, f.papier))
        return false;
    for (const horalo::Wochenkasten& n : w.kaesten())
        if (&n != &k && n.rahmen.intersects(k.rahmen.adjusted(-6, -6, 6, 6))
            && (nah(k.rahmenfarbe, n.rahmenfarbe) || nah(k.rahmenfarbe, n.textfarbe) || nah(k.rahmenfarbe, n.grund)))
            return false;
    return true;
}

// A word as a reader of the file found it, where it stands (in the
// drawing's pixels once scaled).
struct Wort {
    QString text;
    QRectF ort;
};

// The words of a PDF's first page with their boxes in points, by pdftotext.
inline std::vector<Wort> pdfwoerter(const QString& datei, QString* fehler)
{
    std::vector<Wort> woerter;
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) {
        *fehler = QStringLiteral("pdftotext not found (scripts/install-deps test installs poppler-utils)");
        return woerter;
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        *fehler = QStringLiteral("pdftotext failed");
        return woerter;
    }
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble(), y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble(), y1 = a.value(QLatin1String("yMax")).toDouble();
            woerter.push_back({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    if (xml.hasError())
        *fehler = QStringLiteral("pdftotext's page unreadable: ") + xml.errorString();
    return woerter;
}

// Without blanks, for comparing what a reader splits into words otherwise.
inline QString ohne_leerraum(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The words whose middle lies in `r`, from left to right, joined.
inline QString text_in(const std::vector<Wort>& woerter, const QRectF& r)
{
    std::vector<const Wort*> drin;
    for (const Wort& w : woerter)
        if (r.contains(w.ort.center()))
            drin.push_back(&w);
    std::sort(drin.begin(), drin.end(), [](const Wort* a, const Wort* b) { return a->ort.left() < b->ort.left(); });
    QString text;
    for (const Wort* w : drin)
        text += w->text;
    return text;
}

// Every line of every box is found by the reader on its line inside the
// box, and no word found inside a box reaches out of it by more than
// `toleranz`. `massstab` turns the drawing's pixels into the reader's units,
// `versatz` is where the drawing's origin lies there (a printer's margins).
inline QString text_in_kaesten(const horalo::Wochenzeichnung& w, const std::vector<Wort>& woerter, double massstab,
                               double toleranz, QPointF versatz = {})
{
    const auto skaliert = [&](const QRect& r) {
        return QRectF(r.left() * massstab, r.top() * massstab, r.width() * massstab, r.height() * massstab)
            .translated(versatz);
    };
    int gefunden = 0;
    for (const horalo::Wochenkasten& k : w.kaesten()) {
        const QRectF kasten = skaliert(k.rahmen);
        for (int z = 0; z < k.zeilen.size(); ++z) {
            const QString soll = ohne_leerraum(k.zeilen[z]);
            if (soll.isEmpty())
                continue;
            const QRect zeile(k.rahmen.left(), k.text.y() + z * k.zeilenhoehe, k.rahmen.width(), k.zeilenhoehe);
            const QString ist = ohne_leerraum(text_in(woerter, skaliert(zeile) & kasten));
            if (ist != soll)
                return QStringLiteral("entry %1: \"%2\" not found on its line in its box, there: \"%3\"")
                    .arg(k.eintrag)
                    .arg(soll, ist);
            ++gefunden;
        }
        for (const Wort& wort : woerter)
            if (kasten.contains(wort.ort.center())
                && !kasten.adjusted(-toleranz, -toleranz, toleranz, toleranz).contains(wort.ort))
                return QStringLiteral("entry %1: \"%2\" reaches out of its box").arg(k.eintrag).arg(wort.text);
    }
    return gefunden == 0 && !w.kaesten().empty() ? QStringLiteral("no text in any box") : QString();
}

}  // namespace wochenpruefung
