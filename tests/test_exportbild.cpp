// The exported page as Ghostscript renders it: no PostScript error, and the
// boxes where the page geometry puts them.
#include "export/prolog.h"
#include "export/psdokument.h"
#include "export_beispiel.h"
#include "storage/plandatei.h"

#include <QtTest>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using namespace horalo;

namespace {

constexpr int dpi = 144;
constexpr double px_pro_pt = dpi / 72.0;
// A4 as Ghostscript sets it up, in points.
constexpr double papierbreite = 595;
constexpr double papierhoehe = 842;

struct Lauf {
    bool ok = false;
    QByteArray ausgabe;
};

Lauf ghostscript(const QStringList& argumente)
{
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty())
        return {false, "gs not found (scripts/install-deps installs ghostscript)"};
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(gs, QStringList{"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"} + argumente);
    if (!p.waitForFinished(-1))
        return {false, "gs did not finish"};
    Lauf l;
    l.ausgabe = p.readAll();
    l.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return l;
}

QByteArray ps_literal(const std::string& s)
{
    return '(' + QByteArray::fromStdString(ps_text(s)) + ')';
}

// Ink extent of a string in Helvetica: the font metrics the page layout
// depends on, measured apart from the prolog.
struct Ausmass {
    double dx = 0;
    double dy = 0;
};

std::optional<Ausmass> messen(const QByteArray& literal, int groesse)
{
    const QByteArray programm = "/Helvetica findfont " + QByteArray::number(groesse)
                                + " scalefont setfont newpath 0 0 moveto " + literal
                                + " false charpath flattenpath pathbbox"
                                  " 3 -1 roll sub = exch sub =";
    const Lauf l = ghostscript({"-dNODISPLAY", "-c", QString::fromLatin1(programm)});
    const QList<QByteArray> z = l.ausgabe.trimmed().split('\n');
    if (!l.ok || z.size() != 2)
        return std::nullopt;
    bool ok1 = false;
    bool ok2 = false;
    Ausmass a;
    a.dy = z[0].trimmed().toDouble(&ok1);
    a.dx = z[1].trimmed().toDouble(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return a;
}

// The hour area of the page, worked out from the paper, the margins and the
// heights of the title, the hour labels and the day headings. Coordinates are
// those of the turned page, in points, with the origin at the lower left
// corner of the hour area (19:00).
struct Seite {
    double x0 = 0;  // hour area's lower left corner on the turned page
    double y0 = 0;
    double tagbreite = 0;
    double hoehe = 0;

    static Seite berechnen(Ausmass titel, Ausmass neunzehn, Ausmass mg)
    {
        // Turned by 90 degrees: the long side is the width.
        double breite = papierhoehe;
        double h = papierbreite;
        double x = breite * 0.03;
        double y = h * 0.05;
        breite *= 1 - 0.03 - 0.03;
        h *= 1 - 0.05 - 0.05;
        h -= 2 * titel.dy;
        const double cx = 0.2 * neunzehn.dx;
        h -= 0.5 * neunzehn.dy;
        breite -= neunzehn.dx + cx;
        x += neunzehn.dx + cx;
        y += 0.5 * neunzehn.dy;
        h -= 1.5 * mg.dy;
        return {x, y, breite / 5, h};
    }

    double zeit(double minuten) const { return (1140 - minuten) * hoehe / 660; }
    double tag(double tage) const { return tage * tagbreite; }

    // A point of the hour area -> pixel of the rendered portrait image.
    QPointF pixel(double x, double y) const
    {
        const double papier_x = papierbreite - (y0 + y);
        const double papier_y = x0 + x;
        return {papier_x * px_pro_pt, (papierhoehe - papier_y) * px_pro_pt};
    }

    QRect pixel(double x1, double y1, double x2, double y2) const
    {
        return QRectF(pixel(x1, y1), pixel(x2, y2)).normalized().toAlignedRect();
    }
};

bool gleich(QRgb p, QColor c, int toleranz = 40)
{
    return std::abs(qRed(p) - c.red()) <= toleranz && std::abs(qGreen(p) - c.green()) <= toleranz
           && std::abs(qBlue(p) - c.blue()) <= toleranz;
}

// Bounding rectangle of every pixel of colour c on the page.
QRect farbflaeche(const QImage& bild, QColor c)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if (gleich(zeile[x], c))
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

int dunkle_pixel(const QImage& bild, const QRect& bereich)
{
    int n = 0;
    const QRect r = bereich & bild.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                ++n;
    return n;
}

bool nahe(const QRect& ist, const QRect& soll, int toleranz = 2)
{
    return std::abs(ist.left() - soll.left()) <= toleranz
           && std::abs(ist.right() - soll.right()) <= toleranz
           && std::abs(ist.top() - soll.top()) <= toleranz
           && std::abs(ist.bottom() - soll.bottom()) <= toleranz;
}

QByteArray text(const QRect& r)
{
    return QByteArray::number(r.left()) + ',' + QByteArray::number(r.top()) + ' '
           + QByteArray::number(r.width()) + 'x' + QByteArray::number(r.height());
}

QColor farbe(std::int32_t f)
{
    return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF);
}

}  // namespace

class TestExportBild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void goldenesDokumentOhneFehler();
    void rasterWieBerechnet();
    void eintragWoBerechnet_data();
    void eintragWoBerechnet();
    void ausserhalbZeichnetNichts_data();
    void ausserhalbZeichnetNichts();
    void hochUndQuerformatGleichesBild();
    void zeilenumbruchImTitel();
    void leererPlanOhneEintraege();
    void zeichenDruckenTinte_data();
    void zeichenDruckenTinte();
    void schriftkodierung();
    void dateienOhneAusgabe_data();
    void dateienOhneAusgabe();

private:
    // Renders `dokument` and returns the page, or fails the test.
    QImage rendern(const QByteArray& dokument, const QString& name);
    QImage rendernDatei(const QString& ps);

    QTemporaryDir tmp_;
    Seite seite_;  // the sample week's page
    Seite kurz_;   // a page titled "T"
    QImage woche_;
};

QImage TestExportBild::rendernDatei(const QString& ps)
{
    // Beside the test's other files, never into the source tree.
    const QString png = tmp_.filePath(QFileInfo(ps).fileName() + QStringLiteral(".png"));
    const Lauf l = ghostscript({"-sDEVICE=png16m", QStringLiteral("-r%1").arg(dpi), "-sPAPERSIZE=a4",
                                "-sOutputFile=" + png, ps});
    if (!l.ok || !l.ausgabe.isEmpty()) {
        qWarning("Ghostscript: %s", l.ausgabe.constData());
        return {};
    }
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

QImage TestExportBild::rendern(const QByteArray& dokument, const QString& name)
{
    QFile f(tmp_.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(dokument) != dokument.size())
        return {};
    f.close();
    return rendernDatei(f.fileName());
}

void TestExportBild::initTestCase()
{
    QVERIFY(tmp_.isValid());
    const auto titel = messen(ps_literal(exportbeispiel::titel), 16);
    const auto neunzehn = messen("(19:00)", 10);
    const auto mg = messen("(Mg)", 10);
    QVERIFY2(titel && neunzehn && mg, "cannot measure Helvetica with Ghostscript");
    // Plausible Helvetica extents, so a broken measurement cannot pass quietly.
    QVERIFY(titel->dy > 8 && titel->dy < 20);
    QVERIFY(neunzehn->dx > 20 && neunzehn->dx < 30);
    seite_ = Seite::berechnen(*titel, *neunzehn, *mg);
    const auto t = messen("(T)", 16);
    QVERIFY(t);
    kurz_ = Seite::berechnen(*t, *neunzehn, *mg);

    woche_ = rendernDatei(QStringLiteral(HORALO_TESTDATA "/export/wochenplan.ps"));
    QVERIFY(!woche_.isNull());
    QCOMPARE(woche_.size(), QSize(qRound(papierbreite * px_pro_pt), qRound(papierhoehe * px_pro_pt)));
}

void TestExportBild::goldenesDokumentOhneFehler()
{
    // initTestCase rendered it with an empty Ghostscript output; the page has ink.
    QVERIFY(dunkle_pixel(woche_, woche_.rect()) > 10000);
}

// The hour lines and day lines lie where the geometry puts them: the ground
// the entry probes stand on.
void TestExportBild::rasterWieBerechnet()
{
    const Seite& s = seite_;
    for (int stunde = 8; stunde <= 19; ++stunde) {
        // Where no entry covers the line: Monday early, Thursday from 9:00.
        const double x = s.tag(stunde < 9 ? 0.5 : 3.5);
        const double y = s.zeit(stunde * 60.0);
        QVERIFY2(dunkle_pixel(woche_, s.pixel(x, y - 1, x, y + 1)) > 0, qPrintable(QString::number(stunde)));
    }
    for (int tag = 0; tag <= 5; ++tag) {
        const QRect linie = s.pixel(s.tag(tag) - 1, s.zeit(1130), s.tag(tag) + 1, s.zeit(1130));
        QVERIFY2(dunkle_pixel(woche_, linie) > 0, qPrintable(QString::number(tag)));
    }
    // Between two quarter lines (18:45 and 19:00) there is only paper.
    QCOMPARE(dunkle_pixel(woche_, s.pixel(s.tag(3.1), s.zeit(1127), s.tag(3.9), s.zeit(1138))), 0);
    // Nothing right of the grid but the margin.
    QCOMPARE(dunkle_pixel(woche_, s.pixel(s.tag(5) + 3, s.zeit(480), s.tag(5) + 15, s.zeit(1140))), 0);
}

void TestExportBild::eintragWoBerechnet_data()
{
    QTest::addColumn<std::int32_t>("farbwert");
    QTest::addColumn<double>("vonTag");  // day span, 0 = Monday's left edge
    QTest::addColumn<double>("bisTag");
    QTest::addColumn<int>("vonMinute");  // minute span of the box as drawn
    QTest::addColumn<int>("bisMinute");

    // Each colour stands for entries of the sample week alone.
    QTest::newRow("Mo 10:00 for 90 minutes, in its day column")
        << exportbeispiel::rot << 0.0 << 1.0 << 600 << 690;
    QTest::newRow("Di 8:15 for 90 minutes, the mixed colour")
        << exportbeispiel::schiefer << 1.0 << 2.0 << 495 << 585;
    // Mi 9:00-11:00 and Mi 10:00-12:00 share the day: left and right half.
    QTest::newRow("overlapping, the earlier on the left")
        << exportbeispiel::blau << 2.0 << 2.5 << 540 << 660;
    QTest::newRow("overlapping, the later on the right")
        << exportbeispiel::gruen << 2.5 << 3.0 << 600 << 720;
    QTest::newRow("Do 7:00-9:00 is cut at the 8:00 line")
        << exportbeispiel::fuchsia << 3.0 << 4.0 << 480 << 540;
    // Fr 10:00 for 0 minutes and Fr 14:00 for 60, both orange.
    QTest::newRow("zero duration draws nothing, the other shows")
        << exportbeispiel::orange << 4.0 << 5.0 << 840 << 900;
}

// Every pixel of the entry's colour lies in the frame's rectangle and the
// frame fills it (text alone would not reach the edges).
void TestExportBild::eintragWoBerechnet()
{
    QFETCH(std::int32_t, farbwert);
    QFETCH(double, vonTag);
    QFETCH(double, bisTag);
    QFETCH(int, vonMinute);
    QFETCH(int, bisMinute);

    const Seite& s = seite_;
    const QRect ist = farbflaeche(woche_, farbe(farbwert));
    const QRect soll = s.pixel(s.tag(vonTag), s.zeit(vonMinute), s.tag(bisTag), s.zeit(bisMinute));
    QVERIFY2(nahe(ist, soll), text(ist) + " expected " + text(soll));
}

void TestExportBild::ausserhalbZeichnetNichts_data()
{
    QTest::addColumn<QByteArray>("beginn");
    QTest::addColumn<QByteArray>("dauer");
    QTest::addColumn<bool>("sichtbar");

    QTest::newRow("inside shows") << QByteArray("1000") << QByteArray("60") << true;
    QTest::newRow("zero length") << QByteArray("1000") << QByteArray("0") << false;
    QTest::newRow("zero length at 8:00") << QByteArray("800") << QByteArray("0") << false;
    QTest::newRow("ends at 8:00") << QByteArray("700") << QByteArray("60") << false;
    QTest::newRow("begins at 19:00") << QByteArray("1900") << QByteArray("60") << false;
    QTest::newRow("ends at 19:00") << QByteArray("1800") << QByteArray("60") << true;
    QTest::newRow("begins one minute before 19:00") << QByteArray("1859") << QByteArray("60") << true;
    QTest::newRow("negative duration grows upwards") << QByteArray("1100") << QByteArray("-60") << true;
}

// A box without height inside the hour area leaves no pixel of its colour,
// not even a hairline where it touches the grid.
void TestExportBild::ausserhalbZeichnetNichts()
{
    QFETCH(QByteArray, beginn);
    QFETCH(QByteArray, dauer);
    QFETCH(bool, sichtbar);

    plantabelle t;
    einfuegen(t, exportbeispiel::eintrag({"Di", beginn.constData(), dauer.constData(), "X", "V", "/",
                                          "R", exportbeispiel::orange}));
    const QImage bild = rendern(QByteArray::fromStdString(ps_dokument(t, "T", "d", "d", true)),
                                QStringLiteral("ausserhalb.ps"));
    QVERIFY(!bild.isNull());
    const QRect ist = farbflaeche(bild, farbe(exportbeispiel::orange));
    QCOMPARE(!ist.isEmpty(), sichtbar);
}

void TestExportBild::hochUndQuerformatGleichesBild()
{
    plantabelle a = exportbeispiel::woche();
    plantabelle b = exportbeispiel::woche();
    const QImage hoch = rendern(QByteArray::fromStdString(ps_dokument(a, "T", "d", "d", false)),
                                QStringLiteral("hoch.ps"));
    const QImage quer = rendern(QByteArray::fromStdString(ps_dokument(b, "T", "d", "d", true)),
                                QStringLiteral("quer.ps"));
    QVERIFY(!hoch.isNull() && !quer.isNull());
    QVERIFY(hoch == quer);
}

// A title pasted with a line break still gives a page (no stray code).
void TestExportBild::zeilenumbruchImTitel()
{
    plantabelle t;
    einfuegen(t, exportbeispiel::eintrag({"Mo", "1000", "60", "Zwei\nZeilen", "V", "/", "R", exportbeispiel::rot}));
    const QImage bild = rendern(
        QByteArray::fromStdString(ps_dokument(t, "Plan\r\nshowpage WS", "d", "d", true)),
        QStringLiteral("umbruch.ps"));
    QVERIFY(!bild.isNull());
    QVERIFY(!farbflaeche(bild, farbe(exportbeispiel::rot)).isEmpty());
}

void TestExportBild::leererPlanOhneEintraege()
{
    plantabelle t;
    const QImage bild = rendern(QByteArray::fromStdString(ps_dokument(t, "Leer", "d", "d", true)),
                                QStringLiteral("leer.ps"));
    QVERIFY(!bild.isNull());
    // Grid and texts only: black and the grey of the quarter lines.
    int bunt = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            bunt += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) ? 0 : 1;
        }
    QCOMPARE(bunt, 0);
    QVERIFY(dunkle_pixel(bild, bild.rect()) > 5000);
}

void TestExportBild::zeichenDruckenTinte_data()
{
    QTest::addColumn<QByteArray>("zeichen");
    QTest::addColumn<bool>("tinte");

    QTest::newRow("blank draws nothing") << QByteArray(" ") << false;
    QTest::newRow("a umlaut") << QByteArray("\xE4") << true;
    QTest::newRow("sharp s") << QByteArray("\xDF") << true;
    QTest::newRow("euro") << QByteArray("\x80") << true;
    QTest::newRow("low double quote") << QByteArray("\x84") << true;
    QTest::newRow("en dash") << QByteArray("\x96") << true;
    QTest::newRow("ellipsis") << QByteArray("\x85") << true;
}

// The character alone as the lecture of a large black box: ink inside the
// frame comes from the character only.
void TestExportBild::zeichenDruckenTinte()
{
    QFETCH(QByteArray, zeichen);
    QFETCH(bool, tinte);

    plantabelle t;
    einfuegen(t, exportbeispiel::eintrag({"Mo", "1000", "120", zeichen.constData(), "", "", "", 0}));
    const QImage bild = rendern(QByteArray::fromStdString(ps_dokument(t, "T", "d", "d", true)),
                                QStringLiteral("zeichen.ps"));
    QVERIFY(!bild.isNull());
    const Seite& hier = kurz_;
    const QRect innen = hier.pixel(hier.tag(0) + 3, hier.zeit(603), hier.tag(1) - 3, hier.zeit(717));
    const int n = dunkle_pixel(bild, innen);
    if (tinte)
        QVERIFY2(n >= 5, qPrintable(QString::number(n)));
    else
        QCOMPARE(n, 0);
    // The frame itself is there, so the box lies where it was measured.
    QVERIFY(dunkle_pixel(bild, hier.pixel(hier.tag(0.5), hier.zeit(600) - 1, hier.tag(0.5), hier.zeit(600) + 1)) > 0);
}

// The re-encoded font: Latin-1 names for 32 to 126 and 160 to 255, the
// Windows glyphs for 128 to 159, nothing for the rest; Helvetica itself keeps
// its own encoding.
void TestExportBild::schriftkodierung()
{
    QByteArray windows =
        "/Euro /.notdef /quotesinglbase /florin /quotedblbase /ellipsis /dagger /daggerdbl"
        " /circumflex /perthousand /Scaron /guilsinglleft /OE /.notdef /Zcaron /.notdef"
        " /.notdef /quoteleft /quoteright /quotedblleft /quotedblright /bullet /endash /emdash"
        " /tilde /trademark /scaron /guilsinglright /oe /.notdef /zcaron /Ydieresis";
    const std::string_view v = prolog_vorlage();
    const QByteArray pruefung =
        QByteArray(v.data(), static_cast<qsizetype>(v.size())) + "\n/soll 256 array def\n"
        "0 1 255 { soll exch /.notdef put } for\n"
        "32 1 126 { dup ISOLatin1Encoding exch get soll 3 1 roll put } for\n"
        "160 1 255 { dup ISOLatin1Encoding exch get soll 3 1 roll put } for\n"
        "soll 128 [" + windows + "] putinterval\n"
        "/ist /Helvetica-Latin1 findfont /Encoding get def\n"
        "/fehler 0 def\n"
        "0 1 255 { dup ist exch get exch dup soll exch get 3 -1 roll ne\n"
        "  { (code ) print = /fehler fehler 1 add def } { pop } ifelse } for\n"
        "/Helvetica findfont /Encoding get StandardEncoding ne\n"
        "  { 0 1 255 { dup /Helvetica findfont /Encoding get exch get exch StandardEncoding exch get ne\n"
        "    { (Helvetica changed) = } if } for } if\n"
        "/Helvetica-Latin1 findfont /FontName get /Helvetica-Latin1 ne { (FontName) = } if\n"
        "fehler 0 eq { (OK) = } if\n";
    QFile f(tmp_.filePath(QStringLiteral("kodierung.ps")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pruefung);
    f.close();
    const Lauf l = ghostscript({"-sDEVICE=nullpage", f.fileName()});
    QVERIFY2(l.ok, l.ausgabe.constData());
    QCOMPARE(l.ausgabe, QByteArray("OK\n"));
}

// Whatever a timetable file holds, its export runs as the page and nothing
// else: Ghostscript prints nothing, so no text of the file ran as code.
void TestExportBild::dateienOhneAusgabe_data()
{
    QTest::addColumn<QByteArray>("datei");

    const QDir ini(QStringLiteral(HORALO_TESTDATA "/ini"));
    const QStringList namen = ini.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    QVERIFY(namen.size() > 20);
    for (const QString& name : namen) {
        QFile f(ini.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(name)) << f.readAll();
    }
    // A comment ends at a form feed: the rest of the title would run.
    QTest::newRow("form feed in the title")
        << QByteArray("[Titel]\r\nCaption=Plan\f(INJIZIERT) print\r\n");
    QTest::newRow("form feed before a redefinition of show")
        << QByteArray("[Titel]\r\nCaption=P\f/show { (GEKAPERT) print pop } def\r\n"
                      "[0]\r\nVorlesung=\f(INJIZIERT) print\r\n");
    QTest::newRow("vertical tab and other controls")
        << QByteArray("[Titel]\r\nCaption=a\v\x01\x1B(INJIZIERT) print\r\n");
}

void TestExportBild::dateienOhneAusgabe()
{
    QFETCH(QByteArray, datei);

    geladener_plan g = plan_lesen(std::string_view(datei.constData(), static_cast<std::size_t>(datei.size())));
    // Both orientations in one run of Ghostscript, which reads one file after the other.
    QStringList dateien;
    for (const bool quer : {false, true}) {
        const QByteArray dokument = QByteArray::fromStdString(
            ps_dokument(g.tabelle, g.titel, "22.12.2026 14:05:09", "22.12.2026 14:05:09", quer));
        QFile f(tmp_.filePath(quer ? QStringLiteral("quer.ps") : QStringLiteral("hoch.ps")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(dokument), dokument.size());
        dateien << f.fileName();
    }
    const Lauf l = ghostscript(QStringList{"-sDEVICE=nullpage"} + dateien);
    QVERIFY2(l.ok, l.ausgabe.constData());
    QCOMPARE(l.ausgabe, QByteArray());
}

QTEST_GUILESS_MAIN(TestExportBild)
#include "test_exportbild.moc"
