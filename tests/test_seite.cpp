// The page description against the prolog itself: Ghostscript runs the
// exported document with `show` and `stroke` reporting where they draw, and
// every line, frame and text origin must be where the description puts it.
#include "export/helvetica.h"
#include "export/psdokument.h"
#include "export/seite.h"
#include "export/wochenraster.h"
#include "seite_beispiele.h"

#include <QtTest>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace horalo;

// Lets QVariant hold the type, which QTest::addColumn needs. QList<feldtexte>, the column in
// wochenraster_data(), becomes usable through its element type. The macro specialises a template
// of Qt's, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(exportbeispiel::feldtexte)

namespace {

// Reports in the default user space of the portrait paper, which the page's
// turn maps to page coordinates by (x, y) -> (y, x).
constexpr char haken[] = R"PS(
/horalo_punkt { transform matrix defaultmatrix itransform =only ( ) print =only } bind def
/show {
  (T ) print currentpoint horalo_punkt ( ) print
  1 0 dtransform matrix defaultmatrix idtransform =only ( ) print =only (\n) print
  //show
} bind def
/stroke {
  (L ) print pathbbox horalo_punkt ( ) print horalo_punkt (\n) print
  //stroke
} bind def
)PS";

// What one Ghostscript run reported, in page coordinates and in drawing order. The hooks print the
// top of the stack first, so y comes before x in default user space, which is x before y on the
// turned page.
struct Bericht {
    // pathbbox leaves the upper right corner on top of the stack, so that corner is printed before
    // the lower left one. Compare entries through geschnitten(), which sorts the ends.
    QList<QList<double>> linien;  // x1 y1 x2 y2, any order of the ends
    QList<QList<double>> texte;   // x y and the direction of the text
    // Empty after a good run. Callers must check it before they use the lists, which may be empty
    // or incomplete otherwise.
    QByteArray fehler;
};

// Writes hooks and document to one file in ordner, runs gs on it and sorts the printed lines into
// the report. Failures come back in fehler rather than ending the test here, since QVERIFY can't
// return from a function with a result.
Bericht ghostscript_bericht(const std::string& dokument, const QString& ordner)
{
    Bericht b;
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty()) {
        b.fehler = "gs not found (scripts/install-deps installs ghostscript)";
        return b;
    }
    // The name is fixed, so each data row overwrites the file of the row before.
    const QString name = ordner + QStringLiteral("/seite.ps");
    QFile f(name);
    // The hooks have to come first. Their //show and //stroke are resolved while they are read and
    // so still mean the built-in operators, while the document after them finds the reporting
    // versions under the plain names.
    const QByteArray inhalt = QByteArray(haken) + QByteArray::fromStdString(dokument);
    // A short write counts as a failure too: a truncated document could still run and report too
    // few lines.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) {
        b.fehler = "cannot write " + name.toLocal8Bit();
        return b;
    }
    // Flushes Qt's buffer to disk before gs opens the file by name.
    f.close();
    QProcess p;
    // The bbox device renders nothing to a file and writes its bounding boxes to stderr, which
    // leaves stdout to the lines of the hooks.
    p.start(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox",
                 "-sPAPERSIZE=a4", "-sOutputFile=/dev/null", name});
    // -1 waits without a time limit. The call also returns false when gs could not be started, in
    // which case the exit code means nothing.
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        b.fehler = "gs failed: " + p.readAllStandardError() + p.readAllStandardOutput().right(2000);
        return b;
    }
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        // A report is a letter and four numbers, as in "L 30 40 10 20". Other non-blank output is
        // collected as an error but doesn't stop the loop, so the message shows all of it.
        if (teile.size() != 5 || (teile[0] != "L" && teile[0] != "T")) {
            if (!zeile.trimmed().isEmpty())
                b.fehler += "unexpected output: " + zeile + '\n';
            continue;
        }
        QList<double> werte;
        for (int i = 1; i < 5; ++i)
            werte << teile[i].toDouble();
        (teile[0] == "L" ? b.linien : b.texte) << werte;
    }
    return b;
}

// Points. The metric table's ink boxes are the font's, rounded outwards to
// whole thousandths of its size; Ghostscript measures flattened outlines, up
// to 0.02 points lower. The title's height counts twice, the labels' heights
// once more: the grid moves by up to 0.08 points (a twelfth of a pixel at
// 72 dpi).
constexpr double genau = 0.1;

// Absolute tolerance in points, limits included. The wochenraster test works in a unit square and
// must not use it: 0.1 would be half a day's column there.
bool nahe(double a, double b)
{
    return std::abs(a - b) <= genau;
}

// The sum of the advances: where `show` leaves the current point.
double vorschub(const QByteArray& text1252, double groesse)
{
    // Adds whole thousandths of the font size and scales once at the end, so no rounding builds up
    // per character. Two glyphs of width 500 at size 10 give 1000 * 10 / 1000 = 10 points.
    long stift = 0;
    // The cast matters for Windows-1252 codes from 0x80 on, which are negative where char is
    // signed.
    for (const char c : text1252)
        stift += helvetica_glyphe(static_cast<unsigned char>(c)).breite;
    return static_cast<double>(stift) * groesse / 1000.0;
}

// For failure messages: three decimals, well below the tolerance, and a blank after each number,
// so text can follow directly.
QByteArray zahlen(const QList<double>& w)
{
    QByteArray out;
    for (const double x : w)
        out += QByteArray::number(x, 'f', 3) + ' ';
    return out;
}

// Ghostscript's bounding box of a line or frame, cut to a rectangle.
QList<double> geschnitten(const QList<double>& l, const rechteck& r)
{
    // Returns left, top, right, bottom, whichever way the ends were given. Ends (300, 700) and
    // (100, 400) cut to a page of 842 by 595 give 100, 400, 300, 595. A line wholly outside r
    // yields a left beyond its right or a top beyond its bottom, not an empty list.
    return {std::max(std::min(l[0], l[2]), r.links), std::max(std::min(l[1], l[3]), r.oben),
            std::min(std::max(l[0], l[2]), r.rechts()), std::min(std::max(l[1], l[3]), r.unten())};
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and a slot with a _data partner
// once per row of that partner. Q_OBJECT in a .cpp file needs the include of the .moc file at the
// end.
class TestSeite : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots. If it fails, QtTest skips them, so they can rely on a usable
    // directory.
    void initTestCase() { QVERIFY(tmp_.isValid()); }
    void wieDerProlog_data();
    void wieDerProlog();
    void tinteWieGhostscript_data();
    void tinteWieGhostscript();
    void kaestenNurMitHoehe_data();
    void kaestenNurMitHoehe();
    void kastenBeiPunkt_data();
    void kastenBeiPunkt();
    void seitengroesseFolgtPapier();
    void wochenraster_data();
    void wochenraster();

private:
    // Shared by the two tests that run Ghostscript. The directory is removed with its files when
    // the test object is destroyed.
    QTemporaryDir tmp_;
};

void TestSeite::wieDerProlog_data()
{
    QTest::addColumn<int>("beispiel");
    QTest::newRow("empty week, empty title") << 0;
    QTest::newRow("overlaps, cut boxes, turned texts") << 1;
    QTest::newRow("101 entries") << 2;
    QTest::newRow("Saturday column") << 3;
    QTest::newRow("Saturday and Sunday columns") << 4;
}

void TestSeite::wieDerProlog()
{
    QFETCH(int, beispiel);
    plantabelle t = beispiel == 1   ? seitenbeispiele::vielfalt()
                    : beispiel == 2 ? seitenbeispiele::voll()
                    : beispiel >= 3 ? seitenbeispiele::wochenende(beispiel == 4)
                                    : plantabelle{};
    const std::string titel = beispiel ? seitenbeispiele::titel : "";
    const std::string vermerk = erstellvermerk("22.12.2026 14:05:10");
    plantabelle kopie = t;
    const seite s = seite_beschreiben(t, titel, vermerk);
    const Bericht b = ghostscript_bericht(
        ps_dokument(kopie, titel, "22.12.2026 14:05:09", "22.12.2026 14:05:10", true), tmp_.path());
    QVERIFY2(b.fehler.isEmpty(), b.fehler.constData());

    // Lines: the grid first, then one frame per box, in drawing order.
    QCOMPARE(b.linien.size(), s.linien.size() + s.kaesten.size());
    const rechteck ganz{0, 0, s.breite, s.hoehe};
    for (int i = 0; i < int(s.linien.size()); ++i) {
        const seitenlinie& l = s.linien[static_cast<std::size_t>(i)];
        const QList<double> soll = geschnitten({l.von.x, l.von.y, l.nach.x, l.nach.y}, ganz);
        const QList<double> ist = geschnitten(b.linien[i], ganz);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(nahe(ist[k], soll[k]), "line " + QByteArray::number(i) + ": " + zahlen(ist)
                                                + "expected " + zahlen(soll));
    }
    for (std::size_t i = 0; i < s.kaesten.size(); ++i) {
        const rechteck r = sichtbar(s, s.kaesten[i]);
        const QList<double> soll{r.links, r.oben, r.rechts(), r.unten()};
        const QList<double> ist = geschnitten(b.linien[int(s.linien.size() + i)], s.stundenbereich);
        for (int k = 0; k < 4; ++k)
            QVERIFY2(nahe(ist[k], soll[k]), "box of entry " + QByteArray::number(s.kaesten[i].eintrag)
                                                + ": " + zahlen(ist) + "expected " + zahlen(soll));
    }

    // Texts: title, headings and labels, the note, then two per box.
    std::vector<const seitentext*> texte{&s.titel};
    for (const seitentext& x : s.beschriftungen)
        texte.push_back(&x);
    texte.push_back(&s.vermerk);
    for (const seitenkasten& k : s.kaesten) {
        texte.push_back(&k.titel);
        texte.push_back(&k.art);
    }
    QCOMPARE(b.texte.size(), int(texte.size()));
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const seitentext& x = *texte[i];
        const QList<double>& ist = b.texte[int(i)];
        // Unturned text runs right, turned text upwards, by one unit.
        const QList<double> soll{x.ursprung.x, x.ursprung.y, x.gedreht ? 0.0 : 1.0,
                                 x.gedreht ? -1.0 : 0.0};
        for (int k = 0; k < 4; ++k)
            QVERIFY2(nahe(ist[k], soll[k]), "text " + QByteArray::number(int(i)) + " \""
                                                + QByteArray::fromStdString(x.text) + "\": "
                                                + zahlen(ist) + "expected " + zahlen(soll));
    }
    if (beispiel == 1) {
        // Both of a box's texts turn when either is too wide: the long
        // lecture on Thursday (entry 9) turns, the short one on Friday (11)
        // does not.
        const auto kasten = [&s](int eintrag) {
            for (const seitenkasten& k : s.kaesten)
                if (k.eintrag == eintrag)
                    return &k;
            return static_cast<const seitenkasten*>(nullptr);
        };
        QVERIFY(kasten(9) && kasten(11));
        QVERIFY(kasten(9)->titel.gedreht && kasten(9)->art.gedreht);
        QVERIFY(!kasten(11)->titel.gedreht && !kasten(11)->art.gedreht);
        // Boxes without height are left out: Wednesday 19:00 (8) and 10:00
        // for 0 minutes (6).
        QVERIFY(!kasten(8) && !kasten(6));
        QCOMPARE(s.kaesten.size(), std::size_t(11));
    }
    // One heading and one line per day column, and the closing line.
    const int spalten = beispiel == 4 ? 7 : beispiel == 3 ? 6 : 5;
    QCOMPARE(s.beschriftungen.front().text, std::string("Montag"));
    QCOMPARE(s.beschriftungen[std::size_t(spalten - 1)].text,
             std::string(spalten == 7 ? "Sonntag" : spalten == 6 ? "Samstag" : "Freitag"));
    QCOMPARE(s.beschriftungen[std::size_t(spalten)].text, std::string("8:00"));
}

void TestSeite::tinteWieGhostscript_data()
{
    // Texts are Windows-1252 bytes, not UTF-8: one byte is one glyph for both the metric table and
    // the font.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("groesse");
    QTest::newRow("digits") << QByteArray("19:00") << 10;
    QTest::newRow("ascender and descender") << QByteArray("Mg") << 10;
    QTest::newRow("leading blank does not count") << QByteArray("  Hof") << 8;
    QTest::newRow("trailing blank does not count") << QByteArray("Hof  ") << 16;
    QTest::newRow("umlauts and sharp s") << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF") << 8;
    // The literal is split because a hex escape takes as many digits as it finds: "\x84a" would be
    // read as one number.
    QTest::newRow("euro, low and high quotes") << QByteArray("\x80 \x84" "a\x93") << 16;
    QTest::newRow("minus and apostrophe glyphs") << QByteArray("A-B'C`") << 10;
    QTest::newRow("undefined codes advance") << QByteArray("I\x81\x01I") << 10;
    QTest::newRow("the sample title") << QByteArray(seitenbeispiele::titel) << 16;
    QTest::newRow("blanks only") << QByteArray("   ") << 8;
    QTest::newRow("empty") << QByteArray("") << 8;
}

// The metric table against the font Ghostscript prints the page with.
void TestSeite::tinteWieGhostscript()
{
    QFETCH(QByteArray, text);
    QFETCH(int, groesse);
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    QVERIFY2(!gs.isEmpty(), "gs not found");
    // Each byte becomes a three-digit octal escape, so parentheses, backslashes and high codes
    // need no special care. "(" is 40, octal 50, and is written \050. The padding keeps a digit
    // that follows from being read as part of the code.
    QByteArray literal;
    for (const char c : text)
        literal += "\\" + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
    // The prolog's own font and measuring procedure.
    const QByteArray programm =
        QByteArray::fromStdString(ps_dokument(*std::make_unique<plantabelle>(), "", "", "", true))
            .replace("showpage", "")
        + "/Helvetica-Latin1 findfont " + QByteArray::number(groesse) + " scalefont setfont ("
        + literal + ") charpathbboxassign dx = dy = vorschub_ende\n";
    // The placeholder gives way to a measurement of the advance: the text's outline is appended
    // from x = 0 and the current point's x is printed, its y dropped. The literal is all
    // backslashes and digits, so the replacement can't hit it.
    const QByteArray mit_vorschub = QByteArray(programm).replace(
        "vorschub_ende", "newpath 0 0 moveto (" + literal + ") false charpath currentpoint pop =");
    QFile f(tmp_.filePath(QStringLiteral("tinte.ps")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(mit_vorschub);
    f.close();
    QProcess p;
    p.start(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox",
                 "-sPAPERSIZE=a4", "-sOutputFile=/dev/null", f.fileName()});
    QVERIFY(p.waitForFinished(-1));
    const QList<QByteArray> z = p.readAllStandardOutput().trimmed().split('\n');
    // Width, height and advance, in that order. A run that fails early prints something else and
    // stops here, before z is indexed, with gs's own message.
    QVERIFY2(z.size() == 3, p.readAllStandardError().constData());

    const tinte t = tinte_messen(text.toStdString(), groesse);
    QVERIFY2(nahe(t.dx(), z[0].toDouble()), QByteArray::number(t.dx()) + " vs " + z[0]);
    QVERIFY2(nahe(t.dy(), z[1].toDouble()), QByteArray::number(t.dy()) + " vs " + z[1]);
    // The advance counts blanks that the ink leaves out. The rows with leading and trailing blanks
    // tell the two measures apart.
    QVERIFY2(nahe(vorschub(text, groesse), z[2].toDouble()), z[2].constData());
}

void TestSeite::kaestenNurMitHoehe_data()
{
    // Begin and duration are in minutes, the begin counted from midnight. The page shows 480
    // (8:00) to 1140 (19:00).
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<bool>("kasten");
    QTest::newRow("inside") << 600 << 60 << true;
    QTest::newRow("zero length") << 600 << 0 << false;
    QTest::newRow("zero length at 8:00") << 480 << 0 << false;
    QTest::newRow("ends at 8:00") << 420 << 60 << false;
    // 420 + 61 = 481: one visible minute is enough for a box.
    QTest::newRow("over 8:00") << 420 << 61 << true;
    QTest::newRow("begins at 19:00") << 1140 << 60 << false;
    QTest::newRow("begins a minute before 19:00") << 1139 << 60 << true;
    QTest::newRow("negative, upwards from 19:30 to 18:30") << 1170 << -60 << true;
    QTest::newRow("negative, ends at 19:00") << 1200 << -60 << false;
    // The end, 2000000000, still fits an int. A larger begin in this row would overflow the sum in
    // the test itself.
    QTest::newRow("the whole day and far beyond") << 0 << 2000000000 << true;
    QTest::newRow("absurd begin") << -2000000000 << 60 << false;
}

void TestSeite::kaestenNurMitHoehe()
{
    QFETCH(int, beginn);
    QFETCH(int, dauer);
    QFETCH(bool, kasten);
    plantabelle t;
    plantype e;
    e.Tag = "Di";
    e.Beginn = beginn;
    e.Dauer = dauer;
    QVERIFY(einfuegen(t, e));
    const seite s = seite_beschreiben(t, "T", "v");
    // The bool converts to 0 or 1, the expected number of boxes for a single entry.
    QCOMPARE(s.kaesten.size(), std::size_t(kasten));
    if (!kasten)
        return;
    // What shows lies in Tuesday's column and inside the hour area.
    const rechteck r = sichtbar(s, s.kaesten[0]);
    // Five equal day columns. The entry is alone on its day, so its box fills the column, and
    // Tuesday begins one column from the left.
    const double tag = s.stundenbereich.breite / 5;
    QVERIFY(nahe(r.links, s.stundenbereich.links + tag));
    QVERIFY(nahe(r.breite, tag));
    QVERIFY(r.hoehe > 0);
    QVERIFY(r.oben >= s.stundenbereich.oben && r.unten() <= s.stundenbereich.unten());
    // Height of one minute: 8:00 to 19:00 are 660 minutes.
    const double minute = s.stundenbereich.hoehe / 660;
    // The span is sorted first and then cut to the visible hours, so negative durations need no
    // case of their own. Begin 1170 with duration -60 runs from 1110 to 1170 and is cut to 1110 to
    // 1140, half an hour of box.
    const double von = std::max(480, std::min(beginn, beginn + dauer));
    const double bis = std::min<double>(1140, std::max<double>(beginn, double(beginn) + dauer));
    QVERIFY(nahe(r.oben, s.stundenbereich.oben + (von - 480) * minute));
    QVERIFY(nahe(r.unten(), s.stundenbereich.oben + (bis - 480) * minute));
}

namespace {

// The entry whose box shows at `p`: the box drawn last there, or -1.
int kasten_bei(const seite& s, punkt p)
{
    for (auto k = s.kaesten.rbegin(); k != s.kaesten.rend(); ++k) {
        const rechteck r = sichtbar(s, *k);
        if (r.breite > 0 && r.hoehe > 0 && r.enthaelt(p))
            return k->eintrag;
    }
    return -1;
}

}  // namespace

void TestSeite::kastenBeiPunkt_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("minute");
    // 0 is the left edge of the day's column and 1 its right edge. With Monday in three columns,
    // 0.1, 0.5 and 0.9 fall into the first, second and third.
    QTest::addColumn<double>("anteil");  // across the day's column
    QTest::addColumn<int>("eintrag");
    // vielfalt(): Mo 8:00-10:00 (0), Mo 9:00-11:00 (1), Mo 10:30-12:00 (2) in
    // three columns, "Sat" sorted in as Monday (3); Di 7:00-9:00 (4), Di
    // 18:00-19:30 (5); Mi 13:00 back to 12:00 (7); Fr 14:00 (11), 14:30 (12).
    QTest::newRow("first column") << 0 << 500 << 0.1 << 0;
    QTest::newRow("second column") << 0 << 600 << 0.5 << 1;
    QTest::newRow("third column") << 0 << 660 << 0.9 << 2;
    // 11:00 in the first column: entry 0 ended at 10:00, and the boxes beside it must not be
    // found.
    QTest::newRow("beside a box in its column") << 0 << 660 << 0.1 << -1;
    QTest::newRow("cut box inside") << 1 << 485 << 0.5 << 4;
    QTest::newRow("cut box above the grid") << 1 << 470 << 0.5 << -1;
    QTest::newRow("box cut at 19:00, below it") << 1 << 1150 << 0.5 << -1;
    QTest::newRow("zero length shows nothing") << 2 << 600 << 0.5 << -1;
    QTest::newRow("negative duration above its begin") << 2 << 750 << 0.5 << 7;
    // 14:35 lies in both boxes. The one drawn last is on top and has to win.
    QTest::newRow("later box drawn over an earlier one") << 4 << 875 << 0.5 << 12;
    QTest::newRow("earlier box where the later one ends") << 4 << 860 << 0.5 << 11;
}

void TestSeite::kastenBeiPunkt()
{
    QFETCH(int, tag);
    QFETCH(int, minute);
    QFETCH(double, anteil);
    QFETCH(int, eintrag);
    plantabelle t = seitenbeispiele::vielfalt();
    const seite s = seite_beschreiben(t, "T", "v");
    const rechteck& a = s.stundenbereich;
    // Inverts nothing and clamps nothing: minute 470 lands above the hour area on purpose. Monday,
    // 0.5 and minute 600 give a tenth of the width and 120/660 of the height.
    const punkt p{a.links + (tag + anteil) * a.breite / 5, a.oben + (minute - 480) * a.hoehe / 660};
    // The result is the number of an entry in the table, not of a box in s.kaesten, and -1 where
    // nothing is drawn.
    const int gefunden = kasten_bei(s, p);
    QCOMPARE(gefunden, eintrag);
    if (eintrag >= 0) {
        // Checks that the number fits the table as it is after seite_beschreiben(): the entry
        // found must belong to the day that was pointed at.
        const plantype& e = t.plan[std::size_t(eintrag)];
        QCOMPARE(tagindex(e.Tag), tag);
    }
}

// Letter-size or a printer's smaller printable area: the page keeps its
// margins as fractions and fills what it is given.
void TestSeite::seitengroesseFolgtPapier()
{
    plantabelle t = seitenbeispiele::vielfalt();
    const seite a4 = seite_beschreiben(t, "T", "v");
    // The last two arguments are width and height in points. Without them the page is 842 wide, A4
    // on its side.
    const seite klein = seite_beschreiben(t, "T", "v", 700, 500);
    QCOMPARE(a4.breite, 842.0);
    QCOMPARE(klein.hoehe, 500.0);
    QVERIFY(nahe(klein.stundenbereich.rechts(), 700 * 0.97));
    QVERIFY(nahe(a4.stundenbereich.rechts(), 842 * 0.97));
    // A range rather than a value: for a height of 500 the hour area must end between 450 and 475.
    QVERIFY(klein.stundenbereich.unten() < 500 * 0.95 && klein.stundenbereich.unten() > 500 * 0.9);
    // The paper scales the boxes but must not decide which entries get one.
    QCOMPARE(klein.kaesten.size(), a4.kaesten.size());
}

QTEST_GUILESS_MAIN(TestSeite)
// The week window's grid: the hours grow to whole hours around every entry
// (the page keeps 8 to 19), the boxes stand in the page's columns.
void TestSeite::wochenraster_data()
{
    using exportbeispiel::feldtexte;
    QTest::addColumn<QList<feldtexte>>("eintraege");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    // The first box in day and time order: left, top, width, height of the unit square.
    QTest::addColumn<QList<double>>("erster");
    QTest::addColumn<int>("kaesten");

    using L = QList<feldtexte>;
    QTest::newRow("empty: 8 to 19") << L{} << 8 << 19 << QList<double>{} << 0;
    QTest::newRow("inside: as the page") << L{{"Di", "815", "90", "A", "V", "/", "H", 0}} << 8 << 19
                                          << QList<double>{0.2, 15.0 / 660, 0.2, 90.0 / 660} << 1;
    QTest::newRow("7:30 early course from 7") << L{{"Mo", "730", "60", "A", "V", "/", "H", 0}} << 7 << 19
                                              << QList<double>{0, 30.0 / 720, 0.2, 60.0 / 720} << 1;
    QTest::newRow("18:30-20:30 evening lecture to 21")
        << L{{"Fr", "1830", "120", "A", "V", "/", "H", 0}} << 8 << 21
        << QList<double>{0.8, 630.0 / 780, 0.2, 120.0 / 780} << 1;
    QTest::newRow("both") << L{{"Mo", "730", "60", "A", "V", "/", "H", 0}, {"Fr", "1830", "120", "B", "V", "/", "H", 0}}
                          << 7 << 21 << QList<double>{0, 30.0 / 840, 0.2, 60.0 / 840} << 2;
    QTest::newRow("ending on the hour: no hour more") << L{{"Mo", "1900", "60", "A", "V", "/", "H", 0}} << 8 << 20
                                                      << QList<double>{0, 660.0 / 720, 0.2, 60.0 / 720} << 1;
    QTest::newRow("past midnight: clamped to 24") << L{{"Mo", "2300", "120", "A", "V", "/", "H", 0}} << 8 << 24
                                                  << QList<double>{0, 900.0 / 960, 0.2, 60.0 / 960} << 1;
    QTest::newRow("before midnight: clamped to 0") << L{{"Mo", "-30", "60", "A", "V", "/", "H", 0}} << 0 << 19
                                                   << QList<double>{0, 0, 0.2, 30.0 / 1140} << 1;
    QTest::newRow("negative duration grows upwards") << L{{"Mi", "800", "-60", "A", "V", "/", "H", 0}} << 7 << 19
                                                     << QList<double>{0.4, 0, 0.2, 60.0 / 720} << 1;
    QTest::newRow("no duration: no box, no hours") << L{{"Mo", "600", "0", "A", "V", "/", "H", 0}} << 8 << 19
                                                   << QList<double>{} << 0;
    QTest::newRow("next day only: no box") << L{{"Mo", "2500", "60", "A", "V", "/", "H", 0}} << 8 << 19
                                           << QList<double>{} << 0;
    QTest::newRow("overlapping: half the day each")
        << L{{"Do", "800", "240", "A", "V", "/", "H", 0}, {"Do", "830", "30", "B", "V", "/", "H", 0}} << 8 << 19
        << QList<double>{0.6, 0, 0.1, 240.0 / 660} << 2;
    // Weekend columns only while an entry uses them, the week's days narrower.
    QTest::newRow("Saturday: six columns") << L{{"Sa", "815", "90", "A", "V", "/", "H", 0}} << 8 << 19
                                           << QList<double>{5.0 / 6, 15.0 / 660, 1.0 / 6, 90.0 / 660} << 1;
    QTest::newRow("Sunday: seven columns") << L{{"So", "815", "90", "A", "V", "/", "H", 0}} << 8 << 19
                                           << QList<double>{6.0 / 7, 15.0 / 660, 1.0 / 7, 90.0 / 660} << 1;
    QTest::newRow("Monday beside a Sunday")
        << L{{"So", "815", "90", "A", "V", "/", "H", 0}, {"Mo", "815", "90", "B", "V", "/", "H", 0}} << 8 << 19
        << QList<double>{0, 15.0 / 660, 1.0 / 7, 90.0 / 660} << 2;
    QTest::newRow("foreign day text: Monday, five columns")
        << L{{"Sat", "815", "90", "A", "V", "/", "H", 0}} << 8 << 19
        << QList<double>{0, 15.0 / 660, 0.2, 90.0 / 660} << 1;
}

void TestSeite::wochenraster()
{
    QFETCH(QList<exportbeispiel::feldtexte>, eintraege);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QList<double>, erster);
    QFETCH(int, kaesten);
    plantabelle t;
    for (const exportbeispiel::feldtexte& f : eintraege)
        einfuegen(t, exportbeispiel::eintrag(f));
    // The qualification is needed: inside the class, the plain name means this test method, which
    // hides the type.
    const horalo::wochenraster w = wochenraster_beschreiben(t);
    QCOMPARE(w.von_stunde, von);
    QCOMPARE(w.bis_stunde, bis);
    QCOMPARE(int(w.kaesten.size()), kaesten);
    // Rows without a first box expect no boxes at all, so front() below would have nothing to
    // return.
    if (erster.isEmpty())
        return;
    const rechteck& r = w.kaesten.front().lage;
    const QList<double> ist{r.links, r.oben, r.breite, r.hoehe};
    // The values are fractions of the unit square, computed from whole minutes, so just rounding
    // errors are allowed.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(ist[i] - erster[i]) < 1e-9, qPrintable(QStringLiteral("%1: %2").arg(i).arg(ist[i])));
    // Day and time order, each box inside the unit square.
    for (std::size_t k = 0; k < w.kaesten.size(); ++k) {
        const rechteck& b = w.kaesten[k].lage;
        QVERIFY(b.links >= 0 && b.oben >= 0 && b.rechts() <= 1 + 1e-9 && b.unten() <= 1 + 1e-9);
        // Pairs compare by day first and by top edge within a day. Equal pairs are allowed, as
        // boxes side by side may begin together.
        if (k > 0)
            QVERIFY(std::make_pair(w.kaesten[k - 1].tag, w.kaesten[k - 1].lage.oben)
                    <= std::make_pair(w.kaesten[k].tag, b.oben));
    }
}

#include "test_seite.moc"
