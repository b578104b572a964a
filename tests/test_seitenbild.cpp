// The native page and the PostScript page are the same page: the PDF export
// rendered by poppler and the PostScript export rendered by Ghostscript, at
// 72 dpi, have every grid line and every entry frame within a pixel of each
// other, in the same colours; and the PDF's text layer holds the texts.
#include "dokument/kodierung.h"
#include "export/helvetica.h"
#include "export/psdokument.h"
#include "export/seite.h"
#include "export_beispiel.h"
#include "seite/seitenmaler.h"
#include "seite_beispiele.h"

#include <QtTest>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace horalo;

namespace {

QByteArray ausfuehren(const QString& programm, const QStringList& argumente, bool* ok)
{
    *ok = false;
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return programm.toUtf8() + " not found (scripts/install-deps test installs it)";
    QProcess p;
    p.start(pfad, argumente);
    if (!p.waitForFinished(-1))
        return programm.toUtf8() + " did not finish";
    *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput() + p.readAllStandardError();
}

bool schreiben(const QString& name, const std::string& inhalt)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly)
           && f.write(inhalt.data(), qint64(inhalt.size())) == qint64(inhalt.size());
}

bool gleich(QRgb p, QColor c, int toleranz)
{
    return std::abs(qRed(p) - c.red()) <= toleranz && std::abs(qGreen(p) - c.green()) <= toleranz
           && std::abs(qBlue(p) - c.blue()) <= toleranz;
}

bool papier(QRgb p)
{
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

// Bounding rectangle of the pixels of colour c inside `bereich`.
QRect farbflaeche(const QImage& bild, const QRect& bereich, QColor c)
{
    QRect r;
    const QRect b = bereich & bild.rect();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (gleich(bild.pixel(x, y), c, 12))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The ink of a line crossing the probe: the middle of the run of non-paper
// pixels nearest to `soll` along the probe, or nothing.
std::optional<double> linie_bei(const QImage& bild, bool waagrecht, int quer, double soll)
{
    const int mitte = int(std::floor(soll));
    std::optional<double> best;
    for (int d = -3; d <= 3; ++d) {
        const int k = mitte + d;
        const QPoint pt = waagrecht ? QPoint(quer, k) : QPoint(k, quer);
        if (!bild.rect().contains(pt) || papier(bild.pixel(pt)))
            continue;
        if (!best || std::abs(k + 0.5 - soll) < std::abs(*best - soll))
            best = k + 0.5;
    }
    return best;
}

QByteArray rechtecktext(const QRect& r)
{
    return QByteArray::number(r.left()) + ',' + QByteArray::number(r.top()) + ' '
           + QByteArray::number(r.width()) + 'x' + QByteArray::number(r.height());
}

// What pdftotext gives back of a Windows-1252 text: the text as typed,
// blanks run together.
QString wie_getippt(const std::string& text1252)
{
    return von1252(text1252).simplified();
}

// Where a text's ink lies on the page.
rechteck tinte_auf_seite(const seitentext& t)
{
    const tinte i = tinte_messen(t.text, t.groesse);
    const punkt o = t.ursprung;
    if (t.gedreht)
        return {o.x - i.ury, o.y - i.urx, i.dy(), i.dx()};
    return {o.x + i.llx, o.y - i.ury, i.dx(), i.dy()};
}

bool innerhalb(const rechteck& innen, const rechteck& aussen)
{
    return innen.links >= aussen.links && innen.rechts() <= aussen.rechts()
           && innen.oben >= aussen.oben && innen.unten() <= aussen.unten();
}

}  // namespace

class TestSeitenbild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        // HORALO_BILDER=folder: keep the pages and documents to look at.
        if (qEnvironmentVariableIsSet("HORALO_BILDER")) {
            tmp_.setAutoRemove(false);
            qInfo("files in %s", qPrintable(tmp_.path()));
        }
    }
    void gleicheSeite_data();
    void gleicheSeite();
    void textSchicht_data();
    void textSchicht();
    void dokumentInfo();

private:
    QImage pdf_bild(const std::string& pdf, const QString& name);
    QImage ps_bild(const std::string& ps, const QString& name);
    static plantabelle beispiel(int nr);
    static std::string beispieltitel(int nr);

    QTemporaryDir tmp_;
    int groesste_abweichung_ = 0;
};

plantabelle TestSeitenbild::beispiel(int nr)
{
    switch (nr) {
    case 1: return exportbeispiel::woche();
    case 2: return seitenbeispiele::vielfalt();
    case 3: return seitenbeispiele::voll();
    case 4: return seitenbeispiele::wochenende(false);
    case 5: return seitenbeispiele::wochenende(true);
    default: return {};
    }
}

std::string TestSeitenbild::beispieltitel(int nr)
{
    return nr == 1 ? exportbeispiel::titel : nr == 0 ? "Leer" : seitenbeispiele::titel;
}

QImage TestSeitenbild::pdf_bild(const std::string& pdf, const QString& name)
{
    const QString datei = tmp_.filePath(name + QStringLiteral(".pdf"));
    if (!schreiben(datei, pdf))
        return {};
    bool ok = false;
    // Without anti-aliasing, as Ghostscript renders. A frame's visible half
    // line is half a pixel wide at 72 dpi: Ghostscript paints every pixel a
    // line touches, poppler only those whose centre it covers unless thin
    // lines are drawn solid.
    const QByteArray aus = ausfuehren(QStringLiteral("pdftoppm"),
                                      {"-r", "72", "-aa", "no", "-aaVector", "no", "-thinlinemode", "solid", "-png",
                                       "-singlefile", datei, tmp_.filePath(name)},
                                      &ok);
    if (!ok) {
        qWarning("pdftoppm: %s", aus.constData());
        return {};
    }
    return QImage(tmp_.filePath(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_RGB32);
}

QImage TestSeitenbild::ps_bild(const std::string& ps, const QString& name)
{
    const QString datei = tmp_.filePath(name + QStringLiteral(".ps"));
    const QString png = tmp_.filePath(name + QStringLiteral("-ps.png"));
    if (!schreiben(datei, ps))
        return {};
    bool ok = false;
    const QByteArray aus = ausfuehren(QStringLiteral("gs"),
                                      {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m",
                                       "-r72", "-sPAPERSIZE=a4", "-sOutputFile=" + png, datei},
                                      &ok);
    if (!ok || !aus.isEmpty()) {
        qWarning("gs: %s", aus.constData());
        return {};
    }
    // The paper as it comes out of the printer, turned to read the page.
    return QImage(png).convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(90));
}

void TestSeitenbild::gleicheSeite_data()
{
    QTest::addColumn<int>("nr");
    QTest::newRow("empty week") << 0;
    QTest::newRow("sample week") << 1;
    QTest::newRow("overlaps, cut at 8:00 and 19:00, turned texts") << 2;
    QTest::newRow("101 entries") << 3;
    QTest::newRow("Saturday column") << 4;
    QTest::newRow("Saturday and Sunday columns") << 5;
}

void TestSeitenbild::gleicheSeite()
{
    QFETCH(int, nr);
    plantabelle t = beispiel(nr);
    plantabelle fuer_ps = t;
    const std::string titel = beispieltitel(nr);
    const QString name = QStringLiteral("seite%1").arg(nr);
    const QImage pdf = pdf_bild(pdf_export(t, von1252(titel)), name);
    const QImage ps = ps_bild(ps_dokument(fuer_ps, titel, "22.12.2026 14:05:09",
                                          "22.12.2026 14:05:10", true), name);
    QVERIFY(!pdf.isNull() && !ps.isNull());
    QCOMPARE(pdf.size(), QSize(842, 595));
    QCOMPARE(ps.size(), QSize(842, 595));
    if (const QString ablage = qEnvironmentVariable("HORALO_BILDER"); !ablage.isEmpty()) {
        pdf.save(ablage + QLatin1Char('/') + name + QStringLiteral("-pdf.png"));
        ps.save(ablage + QLatin1Char('/') + name + QStringLiteral("-ps.png"));
    }

    const seite s = seite_beschreiben(t, titel, "v");
    const rechteck& a = s.stundenbereich;

    // Grid lines, probed across: horizontal ones in every day column and at
    // the grid's left edge, vertical ones in the headings' band and low down.
    int verglichen = 0;
    int abweichung = 0;
    for (const seitenlinie& l : s.linien) {
        const bool waagrecht = l.von.y == l.nach.y;
        QList<int> sonden;
        if (waagrecht)
            for (const double anteil : {0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99})
                sonden << int(a.links + anteil * a.breite);
        else
            sonden << int(a.oben - 4) << int(a.unten() - 2);
        const double soll = waagrecht ? l.von.y : l.von.x;
        for (const int q : sonden) {
            // Where a box lies on the line, its white covers it.
            const punkt sonde = waagrecht ? punkt{q + 0.5, soll} : punkt{soll, q + 0.5};
            bool verdeckt = false;
            for (const seitenkasten& k : s.kaesten) {
                const rechteck r = sichtbar(s, k);
                verdeckt |= rechteck{r.links - 4, r.oben - 4, r.breite + 8, r.hoehe + 8}.enthaelt(sonde);
            }
            if (verdeckt)
                continue;
            const std::optional<double> in_pdf = linie_bei(pdf, waagrecht, q, soll);
            const std::optional<double> in_ps = linie_bei(ps, waagrecht, q, soll);
            const QByteArray wo = QByteArray(waagrecht ? "horizontal line at y " : "vertical line at x ")
                                  + QByteArray::number(soll) + ", probe " + QByteArray::number(q);
            // Hidden by a box in one page, it must be hidden in the other.
            QVERIFY2(bool(in_pdf) == bool(in_ps),
                     wo + (in_pdf ? " missing in the PostScript page" : " missing in the PDF"));
            if (!in_pdf)
                continue;
            ++verglichen;
            const int d = int(std::lround(std::abs(*in_pdf - *in_ps)));
            abweichung = std::max(abweichung, d);
            QVERIFY2(d <= 1, wo + ": PDF " + QByteArray::number(*in_pdf) + ", PostScript "
                                 + QByteArray::number(*in_ps));
            // Black hour and day lines, grey quarter hours.
            const QPoint p_pdf = waagrecht ? QPoint(q, int(*in_pdf)) : QPoint(int(*in_pdf), q);
            const QPoint p_ps = waagrecht ? QPoint(q, int(*in_ps)) : QPoint(int(*in_ps), q);
            // Where both found it at the same place, the same colour; on the
            // empty page nothing else is near, so it is the line's.
            if (d == 0)
                QVERIFY2(gleich(pdf.pixel(p_pdf), QColor(ps.pixel(p_ps)), 8),
                         wo + ": PDF " + QColor(pdf.pixel(p_pdf)).name().toLatin1() + ", PostScript "
                             + QColor(ps.pixel(p_ps)).name().toLatin1());
            if (nr == 0) {
                const QColor farbe = QColor::fromRgbF(float(l.grau), float(l.grau), float(l.grau));
                QVERIFY2(gleich(ps.pixel(p_ps), farbe, 8), wo + " PostScript colour");
            }
        }
    }
    QVERIFY2(verglichen >= (nr == 3 ? 30 : 200), QByteArray::number(verglichen));

    // Entry frames: the pixels of each box's colour, in and around its box.
    for (const seitenkasten& k : s.kaesten) {
        const rechteck r = sichtbar(s, k);
        const QRect bereich = QRectF(r.links, r.oben, r.breite, r.hoehe).toAlignedRect().adjusted(-3, -3, 3, 3);
        const QColor farbe = farbe_zu_qcolor(k.farbe);
        const QRect in_pdf = farbflaeche(pdf, bereich, farbe);
        const QRect in_ps = farbflaeche(ps, bereich, farbe);
        const QByteArray wo = "entry " + QByteArray::number(k.eintrag) + ": PDF "
                              + rechtecktext(in_pdf) + ", PostScript " + rechtecktext(in_ps);
        QVERIFY2(in_pdf.isEmpty() == in_ps.isEmpty(), wo);
        if (in_ps.isEmpty())
            continue;
        const int d = std::max({std::abs(in_pdf.left() - in_ps.left()),
                                std::abs(in_pdf.right() - in_ps.right()),
                                std::abs(in_pdf.top() - in_ps.top()),
                                std::abs(in_pdf.bottom() - in_ps.bottom())});
        abweichung = std::max(abweichung, d);
        QVERIFY2(d <= 1, wo);
    }
    groesste_abweichung_ = std::max(groesste_abweichung_, abweichung);
    qInfo("largest offset of a line or frame: %d pixel", abweichung);
}

void TestSeitenbild::textSchicht_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("vorlesung");
    QTest::newRow("sample week") << 1 << QString();
    QTest::newRow("overlaps, cut at 8:00 and 19:00, turned texts") << 2 << QString();
    QTest::newRow("101 entries") << 3 << QString();
    QTest::newRow("Saturday and Sunday columns") << 5 << QString();
    // The prolog's font prints these three as other characters; a search in
    // the PDF viewer finds what was typed.
    QTest::newRow("hyphen") << 0 << QStringLiteral("PC-Pool");
    QTest::newRow("apostrophe") << 0 << QStringLiteral("Rock'n'Roll");
    QTest::newRow("grave accent") << 0 << QStringLiteral("`make`");
}

// The text is real text: title, day names and every shown entry's texts.
void TestSeitenbild::textSchicht()
{
    QFETCH(int, nr);
    QFETCH(QString, vorlesung);
    plantabelle t = beispiel(nr);
    const std::string vorlesung1252 = nach1252(vorlesung);
    if (!vorlesung.isEmpty())
        einfuegen(t, exportbeispiel::eintrag({"Di", "1000", "120", vorlesung1252.c_str(), "V", "-", "R'1`", 255}));
    const std::string titel = beispieltitel(nr);
    const QString datei = tmp_.filePath(QStringLiteral("text%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(schreiben(datei, pdf_export(t, von1252(titel))));
    bool ok = false;
    const QByteArray aus = ausfuehren(QStringLiteral("pdftotext"), {"-raw", datei, "-"}, &ok);
    QVERIFY2(ok, aus.constData());
    const QString text = QString::fromUtf8(aus).simplified();

    QStringList erwartet{wie_getippt(titel), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                         QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                         QStringLiteral("Freitag"), QStringLiteral("8:00"), QStringLiteral("19:00"),
                         QStringLiteral("Erstellt am")};
    if (nr == 5)
        erwartet << QStringLiteral("Samstag") << QStringLiteral("Sonntag");
    // Every box text that shows whole; what its box cuts off is not shown,
    // and poppler leaves it out of the text.
    const seite s = seite_beschreiben(t, titel, "v");
    int ganz = 0;
    for (const seitenkasten& k : s.kaesten)
        for (const seitentext* x : {&k.titel, &k.art})
            if (!x->text.empty() && innerhalb(tinte_auf_seite(*x), sichtbar(s, k))) {
                erwartet << wie_getippt(x->text);
                ++ganz;
            }
    QVERIFY2(ganz >= (nr == 1 ? 14 : nr == 2 ? 16 : nr == 3 ? 50 : nr == 5 ? 8 : 2), QByteArray::number(ganz));
    for (const QString& soll : erwartet)
        if (!soll.isEmpty())
            QVERIFY2(text.contains(soll), qPrintable(QStringLiteral("\"%1\" not in the PDF's text").arg(soll)));
    if (!vorlesung.isEmpty())
        for (const QString& soll : {vorlesung, QStringLiteral("V - R'1`")})
            QVERIFY2(text.contains(soll), qPrintable(QStringLiteral("\"%1\" not in \"%2\"").arg(soll, text)));
    if (nr == 2) {
        // The fixture's own characters, spelt out.
        for (const char* soll : {"\xE2\x80\x9EGr\xC3\xBC\xC3\x9F" "e\xE2\x80\x9C", "Kolloquium 5 \xE2\x82\xAC",
                                 "Fr\xC3\xBChsport", "\xC3\x9C - HS 1"})
            QVERIFY2(text.contains(QString::fromUtf8(soll)), soll);
    }
}

void TestSeitenbild::dokumentInfo()
{
    plantabelle t = seitenbeispiele::vielfalt();
    const QString titel = von1252(seitenbeispiele::titel);
    const QString datei = tmp_.filePath(QStringLiteral("info.pdf"));
    QVERIFY(schreiben(datei, pdf_export(t, titel)));
    bool ok = false;
    const QString info = QString::fromUtf8(ausfuehren(QStringLiteral("pdfinfo"), {datei}, &ok));
    QVERIFY2(ok, qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Title:") ) && info.contains(titel), qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\n")).match(info).hasMatch(), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
    const QString schriften = QString::fromUtf8(ausfuehren(QStringLiteral("pdffonts"), {datei}, &ok));
    QVERIFY2(ok, qPrintable(schriften));
    // One embedded font, the Helvetica-metric one; "yes" under "emb".
    QVERIFY2(schriften.contains(QStringLiteral("NimbusSans")), qPrintable(schriften));
    QVERIFY2(QRegularExpression(QStringLiteral("NimbusSans\\S*\\s+.*\\s+yes\\s+\\S+\\s+yes"))
                 .match(schriften).hasMatch(),
             qPrintable(schriften));
}

int main(int argc, char** argv)
{
    // What the command line has: a QGuiApplication, no widgets.
    QGuiApplication app(argc, argv);
    TestSeitenbild test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_seitenbild.moc"
