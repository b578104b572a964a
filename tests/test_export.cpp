// The PostScript document, its column layout and its date text.
#include "export/datumtext.h"
#include "export/prolog.h"
#include "export/psdokument.h"
#include "model/zeile.h"
#include "export/spalten.h"
#include "export_beispiel.h"

#include <horalo/version.h>

#include <QtTest>

#include "planhilfen.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>

using namespace horalo;
using namespace planhilfen;

namespace {

// The grid call's first text: the creation note, with this build's version.
QByteArray erstellt(const QByteArray& datum)
{
    // The date goes in as it is. A caller testing special characters passes the escaped form, for
    // example 1\)2 for the date 1)2.
    return "(Erstellt am " + datum + " von Horalo v" + horalo_version + ")";
}

// The golden document names the version as this placeholder.
constexpr char versionsmarke[] = "@HORALO_VERSION@";

// "Mo 480 240; Mo 510 30" -> entries of day, begin and duration only, in
// exactly that table order (not sorted), for the column layout.
plantabelle spaltentabelle(const QByteArray& beschreibung)
{
    plantabelle t;
    // The text behind a semicolon begins with a blank. simplified() removes it, so that split(' ')
    // gives exactly three fields.
    for (const QByteArray& teil : beschreibung.split(';')) {
        const QList<QByteArray> f = teil.simplified().split(' ');
        // qFatal ends the whole program. A QVERIFY in this helper would only return from the
        // helper, and the test would go on with a half-filled table.
        if (f.size() != 3)
            qFatal("bad entry description");
        // Fills the array directly instead of going through einfuegen(), so the entries stay in
        // the order of the description.
        plantype& e = t.plan[static_cast<std::size_t>(t.anzahl++)];
        e.Tag = f[0].toStdString();
        e.Beginn = f[1].toInt();
        e.Dauer = f[2].toInt();
    }
    return t;
}

// The document's lines without their CR LF.
QList<QByteArray> zeilen(const std::string& dokument)
{
    // A text ending in a line break splits into a last, empty piece. That piece proves the final
    // break is there and is then dropped.
    QList<QByteArray> z = bytes(dokument).split('\n');
    if (z.isEmpty() || !z.last().isEmpty())
        qFatal("document does not end in a line break");
    z.removeLast();
    for (QByteArray& zeile : z) {
        // A bare line feed inside the document ends up here as well, as a line without its
        // carriage return. Every test that uses this helper therefore checks the line ends too.
        if (!zeile.endsWith('\r'))
            qFatal("line without CR LF");
        zeile.chop(1);
    }
    return z;
}

// The template has bare line feeds and the document has CR LF. Both helpers strip the line ends,
// so their lists can be compared directly.
QList<QByteArray> vorlagenzeilen()
{
    const std::string_view v = prolog_vorlage();
    // A string_view need not end in a NUL, so the length is passed along.
    QList<QByteArray> z = QByteArray(v.data(), static_cast<qsizetype>(v.size())).split('\n');
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

// Index of the first line that defines black, or -1 if there is none. The colour definitions of
// the entries are expected right behind this line.
qsizetype blackzeile(const QList<QByteArray>& z)
{
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z[i].trimmed().endsWith("/black fed"))
            return i;
    return -1;
}

std::string dokument(plantabelle t, const char* titel = "Plan", bool quer = true)
{
    // The two dates differ by one second: :09 belongs to the header comment, :10 to the creation
    // note in the grid call. Swapped arguments would show.
    return ps_dokument(t, titel, "22.12.2026 14:05:09", "22.12.2026 14:05:10", quer);
}

std::tm zeitpunkt(int jahr, int monat, int tag, int h, int m, int s)
{
    std::tm z{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    // The weekday and the day of the year stay 0.
    z.tm_year = jahr - 1900;
    z.tm_mon = monat - 1;
    z.tm_mday = tag;
    z.tm_hour = h;
    z.tm_min = m;
    z.tm_sec = s;
    z.tm_isdst = -1;
    return z;
}

// A numeric locale with a decimal comma for C++ streams, whatever is installed.
struct komma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void spaltenBerechnen_data();
    void spaltenBerechnen();
    void farbzeile_data();
    void farbzeile();
    void farbkomponentenAlle();
    void boxzeile_data();
    void boxzeile();
    void wochenmarke_data();
    void wochenmarke();
    void leererPlan();
    void hoch_und_querformat();
    void farbenHinterBlack();
    void vorlageBleibtErhalten();
    void titelUndDatum_data();
    void titelUndDatum();
    void koerperInTabellenfolge();
    void dezimalpunktUnterDeutschemLocale();
    void deutscherZeitstempel_data();
    void deutscherZeitstempel();
    void formateFuerLocale_data();
    void formateFuerLocale();
    void goldenesDokument();
};

void TestExport::spaltenBerechnen_data()
{
    QTest::addColumn<QByteArray>("eintraege");
    QTest::addColumn<QByteArray>("erwartet");  // Spaltenzahl/Spalte per entry

    QTest::newRow("one entry") << QByteArray("Mo 495 90") << QByteArray("1/0");
    QTest::newRow("three each overlapping its predecessor")
        << QByteArray("Mo 480 120; Mo 540 120; Mo 630 90") << QByteArray("3/0 3/1 3/2");
    QTest::newRow("different days") << QByteArray("Mo 480 60; Di 510 60")
                                    << QByteArray("1/0 1/0");
    QTest::newRow("touching do not overlap") << QByteArray("Mo 480 60; Mo 540 60")
                                             << QByteArray("1/0 1/0");
    QTest::newRow("one minute of overlap") << QByteArray("Mo 480 61; Mo 540 60")
                                           << QByteArray("2/0 2/1");
    QTest::newRow("two runs on one day")
        << QByteArray("Mo 480 60; Mo 500 60; Mo 600 60; Mo 620 60")
        << QByteArray("2/0 2/1 2/0 2/1");
    QTest::newRow("run ends at a day change")
        << QByteArray("Mo 480 600; Mo 500 60; Di 510 60; Di 520 60")
        << QByteArray("2/0 2/1 2/0 2/1");
    QTest::newRow("zero length overlaps nothing") << QByteArray("Mo 480 0; Mo 480 60")
                                                  << QByteArray("1/0 1/0");
    // Boxes outside 8 to 19 o'clock are not drawn: the runs stand as they are.
    QTest::newRow("end beyond the 32-bit range still overlaps")
        << QByteArray("Mo 2147483600 100; Mo 2147483647 1") << QByteArray("2/0 2/1");
    QTest::newRow("negative begin") << QByteArray("Mo -60 90; Mo 0 30")
                                    << QByteArray("2/0 2/1");
    QTest::newRow("a covered box before 8:00 is not drawn")
        << QByteArray("Mo 360 300; Mo 370 10; Mo 400 10") << QByteArray("2/0 2/1 1/0");
    QTest::newRow("a foreign day overlapping only after 19:00")
        << QByteArray("Mo 1080 120; Sat 1150 30") << QByteArray("1/0 1/0");

    // Groups whose runs would draw a box over another: each box its own
    // column, the first free one in table order.
    QTest::newRow("chain: the third overlaps only the first")
        << QByteArray("Mo 480 240; Mo 540 60; Mo 660 60") << QByteArray("2/0 2/1 2/1");
    QTest::newRow("long one with a short one inside, then a later one")
        << QByteArray("Mo 480 240; Mo 510 30; Mo 600 60") << QByteArray("2/0 2/1 2/1");
    QTest::newRow("chain beside an untouched run on the same day")
        << QByteArray("Mo 480 240; Mo 540 60; Mo 660 60; Mo 780 60; Mo 800 60")
        << QByteArray("2/0 2/1 2/1 2/0 2/1");
    QTest::newRow("a freed first column is taken again")
        << QByteArray("Mo 480 60; Mo 500 200; Mo 510 10; Mo 600 60")
        << QByteArray("3/0 3/1 3/2 3/0");
    // Days compare by the column they are drawn in.
    QTest::newRow("foreign day over a Monday entry") << QByteArray("Sat 480 60; Mo 500 60")
                                                     << QByteArray("2/0 2/1");
    QTest::newRow("foreign day inside a long Monday entry")
        << QByteArray("Mo 480 120; Sat 540 60; Mo 560 10") << QByteArray("3/0 3/1 3/2");
    QTest::newRow("foreign day touching a Monday entry") << QByteArray("Sat 480 60; Mo 540 60")
                                                         << QByteArray("1/0 1/0");
    // Saturday and Sunday are columns of their own.
    QTest::newRow("Sa beside a Monday entry") << QByteArray("Sa 480 60; Mo 500 60")
                                              << QByteArray("1/0 1/0");
    QTest::newRow("So over So, beside Sa") << QByteArray("Sa 480 60; So 480 60; So 500 60")
                                           << QByteArray("1/0 2/0 2/1");
    // A negative duration draws the box upwards from its begin.
    QTest::newRow("box drawn upwards over another")
        << QByteArray("Mo 600 -120; Mo 540 60") << QByteArray("2/0 2/1");
}

void TestExport::spaltenBerechnen()
{
    QFETCH(QByteArray, eintraege);
    QFETCH(QByteArray, erwartet);

    // The table is handed over as described, unsorted. The layout depends on the table order,
    // since a run compares an entry with its predecessor.
    const plantabelle t = spaltentabelle(eintraege);
    const spaltenlagen l = spalten_berechnen(t);

    QList<QByteArray> ist;
    // All entries go into one text, so a failure shows the complete layout and not just the first
    // wrong pair.
    for (int i = 0; i < t.anzahl; ++i)
        ist << QByteArray::number(l[i].Spaltenzahl) + '/' + QByteArray::number(l[i].Spalte);
    QCOMPARE(ist.join(' '), erwartet);
}

// A colour is an int with red in the lowest byte, then green, then blue. Each byte is divided by
// 255 and written with up to six decimals.
void TestExport::farbzeile_data()
{
    QTest::addColumn<int>("farbe");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("zeile");

    QTest::newRow("red is the lowest byte") << 0x000000FF << 0
                                            << QByteArray("{ 1 0 0 setrgbcolor } /color0 fed");
    QTest::newRow("black") << 0 << 0 << QByteArray("{ 0 0 0 setrgbcolor } /color0 fed");
    QTest::newRow("green is the second byte") << 0x0000FF00 << 1
                                              << QByteArray("{ 0 1 0 setrgbcolor } /color1 fed");
    // 128 / 255 is 0.50196078, rounded at the sixth decimal to 0.501961.
    QTest::newRow("blue 128 is the third byte")
        << 0x00800000 << 7 << QByteArray("{ 0 0 0.501961 setrgbcolor } /color7 fed");
    // 0x99 is 153 and 153 / 255 = 0.6; likewise 0x66 gives 0.4 and 0x33 gives 0.2. The order in
    // the line is red, green, blue, the reverse of the hex digits.
    QTest::newRow("trailing zeros dropped")
        << 0x00336699 << 12 << QByteArray("{ 0.6 0.4 0.2 setrgbcolor } /color12 fed");
    // 1 / 255 is 0.00392157. The two zeros behind the point must survive, or the value would
    // become a hundred times larger.
    QTest::newRow("smallest step keeps its leading zeros")
        << 0x00FE0001 << 3 << QByteArray("{ 0.003922 0 0.996078 setrgbcolor } /color3 fed");
    // 0xFF000000 does not fit into an int as a positive number, hence the unsigned literal and the
    // cast.
    QTest::newRow("top byte ignored") << static_cast<int>(0xFF000000u) << 0
                                      << QByteArray("{ 0 0 0 setrgbcolor } /color0 fed");
    // -1 has all bits set, so the three lower bytes are 255 each and give white.
    QTest::newRow("negative value from a file") << -1 << 100
                                                << QByteArray("{ 1 1 1 setrgbcolor } /color100 fed");
}

void TestExport::farbzeile()
{
    QFETCH(int, farbe);
    QFETCH(int, index);
    QFETCH(QByteArray, zeile);
    // The test slot of the same name hides the function inside this class, so the namespace has to
    // be written out. The same holds for boxzeile.
    QCOMPARE(bytes(horalo::farbzeile(farbe, index)), zeile);
}

// Every byte value: a plain decimal with a point, at most six decimals, no
// trailing zero, within rounding of byte / 255.
void TestExport::farbkomponentenAlle()
{
    for (int b = 0; b < 256; ++b) {
        // Multiplying by 0x010101 puts the byte into red, green and blue at once: 0x80 becomes
        // 0x808080.
        const QByteArray z = bytes(horalo::farbzeile(b * 0x010101, 0));
        const QList<QByteArray> teile = z.split(' ');
        // The eight pieces are the brace, three components, setrgbcolor, the closing brace,
        // /color0 and fed. A comma or an extra blank in a number would not pass the checks that
        // follow.
        QCOMPARE(teile.size(), 8);
        const QByteArray r = teile[1];
        QCOMPARE(teile[2], r);
        QCOMPARE(teile[3], r);
        QVERIFY2(r == "0" || r == "1" || r.startsWith("0."), r.constData());
        // "0." and six decimals are eight characters.
        QVERIFY2(r.size() <= 8, r.constData());
        QVERIFY2(!r.contains('.') || !r.endsWith('0'), r.constData());
        // Parsed by hand: strtod would read the locale's decimal separator.
        double wert = 0;
        if (r == "1") {
            wert = 1;
        } else if (r.size() > 2) {
            // Adds the decimals by their place value: for "0.502" that is 5 * 0.1, 0 * 0.01 and 2
            // * 0.001. "0" has no decimals and stays at the initial 0.
            double stelle = 0.1;
            for (char c : r.mid(2)) {
                // Refuses anything but digits, so an exponent such as 4e-3 cannot slip through.
                QVERIFY(c >= '0' && c <= '9');
                wert += (c - '0') * stelle;
                stelle /= 10;
            }
        }
        // Half a unit of the sixth decimal is the largest error rounding may cause; 1e-12 leaves
        // room for the inexact sums above.
        QVERIFY2(std::abs(wert - b / 255.0) <= 0.5e-6 + 1e-12, r.constData());
        // Only byte 0 may be written as "0" and only 255 as "1". A neighbour such as 1 must not be
        // rounded onto the end of the range.
        QCOMPARE(b == 0, r == "0");
        QCOMPARE(b == 255, r == "1");
    }
}

void TestExport::boxzeile_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<QByteArray>("vorlesung");
    QTest::addColumn<QByteArray>("typ");
    QTest::addColumn<QByteArray>("trennzeichen");
    QTest::addColumn<QByteArray>("hoersaal");
    QTest::addColumn<QByteArray>("zeile");

    QTest::newRow("alone on its day")
        << QByteArray("Mo") << 495 << 90 << QByteArray("Diffnum") << QByteArray("V")
        << QByteArray("/") << QByteArray("Audimax")
        << QByteArray("(V / Audimax) (Diffnum) 1 0 1 90 495 Mo plottermin");
    QTest::newRow("Friday") << QByteArray("Fr") << 960 << 45 << QByteArray("S")
                            << QByteArray("S") << QByteArray("-") << QByteArray("R")
                            << QByteArray("(S - R) (S) 1 0 1 45 960 Fr plottermin");
    QTest::newRow("Saturday") << QByteArray("Sa") << 600 << 60 << QByteArray("X") << QByteArray("V")
                              << QByteArray("/") << QByteArray("R")
                              << QByteArray("(V / R) (X) 1 0 1 60 600 Sa plottermin");
    QTest::newRow("Sunday") << QByteArray("So") << 600 << 60 << QByteArray("X") << QByteArray("V")
                            << QByteArray("/") << QByteArray("R")
                            << QByteArray("(V / R) (X) 1 0 1 60 600 So plottermin");
    QTest::newRow("foreign day written as Monday")
        << QByteArray("Sat") << 600 << 60 << QByteArray("X") << QByteArray("V")
        << QByteArray("/") << QByteArray("R") << QByteArray("(V / R) (X) 1 0 1 60 600 Mo plottermin");
    QTest::newRow("negative numbers") << QByteArray("Di") << -30 << -5 << QByteArray("X")
                                      << QByteArray("V") << QByteArray("/") << QByteArray("R")
                                      << QByteArray("(V / R) (X) 1 0 1 -5 -30 Di plottermin");
    QTest::newRow("unbalanced parenthesis in the lecture")
        << QByteArray("Mi") << 600 << 60 << QByteArray("Algebra (Teil 1") << QByteArray("V")
        << QByteArray("/") << QByteArray("R")
        << QByteArray("(V / R) (Algebra \\(Teil 1) 1 0 1 60 600 Mi plottermin");
    QTest::newRow("closing parenthesis in the type")
        << QByteArray("Mi") << 600 << 60 << QByteArray("A") << QByteArray("V)")
        << QByteArray("/") << QByteArray("R")
        << QByteArray("(V\\) / R) (A) 1 0 1 60 600 Mi plottermin");
    QTest::newRow("parenthesis as separator")
        << QByteArray("Do") << 600 << 60 << QByteArray("A") << QByteArray("V")
        << QByteArray("(") << QByteArray("R")
        << QByteArray("(V \\( R) (A) 1 0 1 60 600 Do plottermin");
    QTest::newRow("backslash in the room")
        << QByteArray("Do") << 600 << 60 << QByteArray("A") << QByteArray("V")
        << QByteArray("/") << QByteArray("C:\\R\\")
        << QByteArray("(V / C:\\\\R\\\\) (A) 1 0 1 60 600 Do plottermin");
    QTest::newRow("Windows-1252 bytes pass unchanged")
        << QByteArray("Fr") << 600 << 60 << QByteArray("\xDC" "bung \x80") << QByteArray("\xDC")
        << QByteArray("\x96") << QByteArray("Geb\xE4ude")
        << QByteArray("(\xDC \x96 Geb\xE4ude) (\xDC" "bung \x80) 1 0 1 60 600 Fr plottermin");
    QTest::newRow("line break as escape")
        << QByteArray("Mo") << 600 << 60 << QByteArray("A\nB") << QByteArray("V")
        << QByteArray("/") << QByteArray("R\r")
        << QByteArray("(V / R\\r) (A\\nB) 1 0 1 60 600 Mo plottermin");
    QTest::newRow("empty texts") << QByteArray("Mo") << 600 << 60 << QByteArray()
                                 << QByteArray() << QByteArray() << QByteArray()
                                 << QByteArray("(  ) () 1 0 1 60 600 Mo plottermin");
}

void TestExport::boxzeile()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, beginn);
    QFETCH(int, dauer);
    QFETCH(QByteArray, vorlesung);
    QFETCH(QByteArray, typ);
    QFETCH(QByteArray, trennzeichen);
    QFETCH(QByteArray, hoersaal);
    QFETCH(QByteArray, zeile);

    plantabelle t;
    plantype& e = t.plan[0];
    e.Tag = tag.toStdString();
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung.toStdString();
    e.Typ = typ.toStdString();
    e.Trennzeichen = trennzeichen.toStdString();
    e.Hoersaal = hoersaal.toStdString();
    t.anzahl = 1;

    // Through the document, so the layout has set the columns.
    const QList<QByteArray> z = zeilen(dokument(t));
    // With a single entry the document ends in its colour call, its box, showpage, %%Trailer and
    // %%EOF, so the box is fourth from the end.
    QCOMPARE(z.at(z.size() - 4), zeile);
    QCOMPARE(z.at(z.size() - 5), QByteArray("color0"));
}

// Entries held every other week carry "A" or "B" behind their kind in the
// list and on the page; those held every week look as they always did.
void TestExport::wochenmarke_data()
{
    // The enumerator travels as an int, a type that Qt's test tables know without registration.
    QTest::addColumn<int>("woche");
    QTest::addColumn<QByteArray>("listenzeile");
    QTest::addColumn<QByteArray>("box");

    // 495 minutes are 8:15 and 495 + 90 = 585 is 9:45. Without a mark there is also no extra blank
    // between the kind and the separator.
    QTest::newRow("every week") << int(wochenart::jede)
                                << QByteArray("Mo 08:15-09:45 (90 min)  Diffnum V / Audimax")
                                << QByteArray("(V / Audimax) (Diffnum) 1 0 1 90 495 Mo plottermin");
    QTest::newRow("A-weeks") << int(wochenart::A)
                             << QByteArray("Mo 08:15-09:45 (90 min)  Diffnum V A / Audimax")
                             << QByteArray("(V A / Audimax) (Diffnum) 1 0 1 90 495 Mo plottermin");
    QTest::newRow("B-weeks") << int(wochenart::B)
                             << QByteArray("Mo 08:15-09:45 (90 min)  Diffnum V B / Audimax")
                             << QByteArray("(V B / Audimax) (Diffnum) 1 0 1 90 495 Mo plottermin");
}

void TestExport::wochenmarke()
{
    QFETCH(int, woche);
    QFETCH(QByteArray, listenzeile);
    QFETCH(QByteArray, box);

    plantype e;
    e.Tag = "Mo";
    e.Beginn = 495;
    e.Dauer = 90;
    e.Vorlesung = "Diffnum";
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = "Audimax";
    e.Woche = static_cast<wochenart>(woche);
    // The list line and the box are built by different functions from the same entry; the mark has
    // to appear in both.
    QCOMPARE(QByteArray::fromStdString(zeile(e)), listenzeile);
    // The position is given by hand here, the one a box alone on its day gets, so the layout plays
    // no part.
    QCOMPARE(QByteArray::fromStdString(horalo::boxzeile(e, spaltenlage{0, 1})), box);
}

void TestExport::leererPlan()
{
    const QList<QByteArray> z = zeilen(dokument(plantabelle{}, "Leer"));

    for (const QByteArray& zeile : z) {
        // The slash marks a definition. The next check finds the calls, which begin with the bare
        // name.
        QVERIFY2(!zeile.contains("/color"), zeile.constData());
        QVERIFY2(!zeile.startsWith("color"), zeile.constData());
        QVERIFY2(!zeile.endsWith(" plottermin"), zeile.constData());
    }
    // The page body: the grid call and the end, nothing else.
    const qsizetype seite = z.indexOf("%%Page: 1 1");
    // indexOf gives -1 when the line is missing, and the slices below would then be taken from the
    // wrong place.
    QVERIFY(seite > 0);
    const QList<QByteArray> koerper = z.mid(seite + 1);
    const QList<QByteArray> erwartet = {
        erstellt("22.12.2026 14:05:10") + " (Leer) strokeraster", "showpage",
        "%%Trailer", "%%EOF"};
    QCOMPARE(koerper, erwartet);
    // Header and template, without any insertion.
    QCOMPARE(z.mid(8, seite - 7), vorlagenzeilen());
}

void TestExport::hoch_und_querformat()
{
    const plantabelle t = exportbeispiel::woche();
    const std::string hoch = dokument(t, "T", false);
    const std::string quer = dokument(t, "T", true);
    const QList<QByteArray> h = zeilen(hoch);
    const QList<QByteArray> q = zeilen(quer);

    // The loop reads both lists with the same index, so equal length has to be settled first.
    QCOMPARE(h.size(), q.size());
    QList<qsizetype> verschieden;
    for (qsizetype i = 0; i < h.size(); ++i)
        if (h[i] != q[i])
            verschieden << i;
    // Index 7 is the orientation comment. Nothing else depends on the format, neither the boxes
    // nor the grid call.
    QCOMPARE(verschieden, QList<qsizetype>{7});
    QCOMPARE(h[7], QByteArray("%%Orientation: Portrait"));
    QCOMPARE(q[7], QByteArray("%%Orientation: Landscape"));

    const QList<QByteArray> kopf = {"%!PS-Adobe-2.0",      QByteArray("%%Creator: Horalo v") + horalo_version,
                                    "%%Title: T",          "%%CreationDate: 22.12.2026 14:05:09",
                                    "%%Pages: 1",          "%%PageOrder: Ascend",
                                    "%%BoundingBox: (atend)"};
    QCOMPARE(q.mid(0, 7), kopf);
    // This line is already the first one of the template; the header itself ends with the
    // orientation.
    QCOMPARE(q[8], QByteArray("%%EndComments"));
}

void TestExport::farbenHinterBlack()
{
    // Three pure colours, one per entry, so a definition with the wrong number or with swapped
    // components is seen at once.
    plantabelle t;
    einfuegen(t, exportbeispiel::eintrag({"Mo", "800", "60", "A", "V", "/", "R", 0x000000FF}));
    einfuegen(t, exportbeispiel::eintrag({"Di", "800", "60", "B", "V", "/", "R", 0x0000FF00}));
    einfuegen(t, exportbeispiel::eintrag({"Mi", "800", "60", "C", "V", "/", "R", 0x00FF0000}));

    const QList<QByteArray> z = zeilen(dokument(t));
    const qsizetype b = blackzeile(z);
    // Must lie behind the header and the template's first line. The check also catches the -1 of a
    // missing line before z[b] is read.
    QVERIFY(b > 8);
    QCOMPARE(z[b], QByteArray("{ 0 0 0 setrgbcolor } /black fed"));
    // The definitions come in falling order, the last entry first: color2 is Wednesday's blue.
    QCOMPARE(z[b + 1], QByteArray("{ 0 0 1 setrgbcolor } /color2 fed"));
    QCOMPARE(z[b + 2], QByteArray("{ 0 1 0 setrgbcolor } /color1 fed"));
    QCOMPARE(z[b + 3], QByteArray("{ 1 0 0 setrgbcolor } /color0 fed"));
    // The template's own next line follows directly, so exactly three lines were put in between.
    QCOMPARE(z[b + 4], QByteArray("{ 1 0 0 setrgbcolor } /red fed"));
    // No other colour definitions anywhere.
    qsizetype anzahl = 0;
    // The slash limits the count to definitions; the page body calls the colours without it.
    for (const QByteArray& zeile : z)
        anzahl += zeile.contains("/color") ? 1 : 0;
    QCOMPARE(anzahl, 3);
}

// The template comes through whole, in order, with the colours as the only
// insertion; it has the sections the page needs.
void TestExport::vorlageBleibtErhalten()
{
    const QList<QByteArray> v = vorlagenzeilen();
    QCOMPARE(v.first(), QByteArray("%%EndComments"));
    QCOMPARE(v.last(), QByteArray("%%Page: 1 1"));
    QCOMPARE(blackzeile(v) >= 0, true);
    // The document adds the carriage returns. One already in the template would be doubled, and
    // zeilen() takes off just one per line.
    QVERIFY(!QByteArray(prolog_vorlage().data(), static_cast<qsizetype>(prolog_vorlage().size()))
                 .contains('\r'));
    const QList<QByteArray> abschnitte = {
        "%%EndComments", "%%BeginProcSet: Horalo_stdplan.pro", "%!", "/fed {exch def} def",
        "{ 0 0 0 setrgbcolor } /black fed", "{ 1 1 1 setrgbcolor } /white fed", "0 /Mo fed",
        "4 /Fr fed", "% ReEncodeSmall from Adobe Postscript Tutorial and Cookbook",
        "/reencsmalldict 12 dict def",
        "%%BeginResource: procset Genscript-Encoding-latin1 1.2 0", "%%EndResource",
        "% Local Variables:", "% mode: postscript", "% End:", "%%EndProcSet", "%%EndProlog",
        "%%BeginSetup", "/Helvetica /Helvetica-Latin1 encode_vector ReEncodeSmall",
        "%%EndSetup", "%%Page: 1 1"};
    // Each search starts behind the previous hit, so the sections must come in this order. A
    // missing one gives -1, which is less than ab and fails.
    qsizetype ab = 0;
    for (const QByteArray& a : abschnitte) {
        const qsizetype i = v.indexOf(a, ab);
        QVERIFY2(i >= ab, a.constData());
        ab = i + 1;
    }

    plantabelle t = exportbeispiel::woche();
    QList<QByteArray> z = zeilen(dokument(t));
    const qsizetype seite = z.indexOf("%%Page: 1 1");
    z = z.mid(8, seite - 7);
    z.erase(std::remove_if(z.begin(), z.end(),
                           [](const QByteArray& zeile) {
                               // Picks out the inserted definitions alone. The template's own
                               // ones, such as /black or /red, have other names and stay in the
                               // comparison.
                               return zeile.startsWith("{ ") && zeile.contains(" setrgbcolor } /color");
                           }),
            z.end());
    QCOMPARE(z, v);
}

// The title is written twice under different rules: unescaped in the %%Title comment, where a line
// end is the danger, and escaped in the grid call's string, where parentheses and backslashes are.
void TestExport::titelUndDatum_data()
{
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QByteArray>("datum");
    QTest::addColumn<QByteArray>("kommentar");
    QTest::addColumn<QByteArray>("raster");

    QTest::newRow("plain") << QByteArray("WS 2026") << QByteArray("22.12.2026 14:05:10")
                           << QByteArray("%%Title: WS 2026")
                           << erstellt("22.12.2026 14:05:10") + " (WS 2026) strokeraster";
    QTest::newRow("unbalanced parenthesis")
        << QByteArray("Plan (Entwurf") << QByteArray("22.12.2026")
        << QByteArray("%%Title: Plan (Entwurf")
        << erstellt("22.12.2026") + " (Plan \\(Entwurf) strokeraster";
    // The date of the grid call is escaped like the title: 1)2 becomes 1\)2.
    QTest::newRow("backslash and closing parenthesis")
        << QByteArray("a\\b)") << QByteArray("1)2") << QByteArray("%%Title: a\\b)")
        << erstellt("1\\)2") + " (a\\\\b\\)) strokeraster";
    QTest::newRow("umlauts and euro") << QByteArray("\xDC" "bung \x80") << QByteArray("x")
                                      << QByteArray("%%Title: \xDC" "bung \x80")
                                      << QByteArray(erstellt("x") + " (\xDC" "bung \x80) strokeraster");
    // Pasted into the title field; in the comment it would start a line of code.
    QTest::newRow("line breaks") << QByteArray("Plan\r\nWS\n26") << QByteArray("x")
                                 << QByteArray("%%Title: Plan  WS 26")
                                 << erstellt("x") + " (Plan\\r\\nWS\\n26) strokeraster";
    // A form feed ends a comment too: "print" would run in every viewer.
    QTest::newRow("form feed") << QByteArray("Plan\f(INJIZIERT) print") << QByteArray("x")
                               << QByteArray("%%Title: Plan (INJIZIERT) print")
                               << erstellt("x") + " (Plan\f\\(INJIZIERT\\) print) strokeraster";
    // Blanks replace the bytes below 0x20 in the comment only; 0x7F stays there too. In the string
    // these characters remain unchanged, as they do not end it.
    QTest::newRow("every control character becomes a blank")
        << QByteArray("a\tb\vc\x01" "d\x1F" "e\x1B" "f\x7F" "g") << QByteArray("x")
        << QByteArray("%%Title: a b c d e f\x7F" "g")
        << QByteArray(erstellt("x") + " (a\tb\vc\x01" "d\x1F" "e\x1B" "f\x7F" "g) strokeraster");
    // The length 3 is given because a literal without it would end at the NUL. For the same reason
    // the expected text adds the NUL as a single character.
    QTest::newRow("NUL in the title") << QByteArray("a\0b", 3) << QByteArray("x")
                                      << QByteArray("%%Title: a b")
                                      << erstellt("x") + " (a" + '\0' + QByteArray("b) strokeraster");
    // The blank behind the colon stays even without a title.
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray("%%Title: ")
                           << erstellt("") + " () strokeraster";
}

void TestExport::titelUndDatum()
{
    QFETCH(QByteArray, titel);
    QFETCH(QByteArray, datum);
    QFETCH(QByteArray, kommentar);
    QFETCH(QByteArray, raster);

    plantabelle t;
    const QList<QByteArray> z = zeilen(ps_dokument(t, titel.toStdString(), "K", datum.toStdString(), true));
    QCOMPARE(z[2], kommentar);
    QCOMPARE(z[3], QByteArray("%%CreationDate: K"));
    // The table is empty, so just showpage, %%Trailer and %%EOF follow the grid call.
    QCOMPARE(z.at(z.size() - 4), raster);
}

void TestExport::koerperInTabellenfolge()
{
    const plantabelle t = exportbeispiel::woche();
    const spaltenlagen l = spalten_berechnen(t);
    const QList<QByteArray> z = zeilen(ps_dokument(t, "T", "d", "d", true));
    const qsizetype seite = z.indexOf("%%Page: 1 1");
    // seite + 1 is the grid call. Behind it each entry has two lines, its colour call and its box.
    const QList<QByteArray> koerper = z.mid(seite + 2, 2 * t.anzahl);

    // mid() returns a shorter list without complaint when lines are missing, and the loop would
    // then read past its end.
    QCOMPARE(koerper.size(), 2 * qsizetype{t.anzahl});
    for (int i = 0; i < t.anzahl; ++i) {
        QCOMPARE(koerper[2 * i], "color" + QByteArray::number(i));
        // Entry, colour number and column position share one index. A document that sorted the
        // entries on its own would fail here.
        QCOMPARE(koerper[2 * i + 1], bytes(horalo::boxzeile(t.plan[i], l[i])));
    }
    // The overlapping pair side by side.
    QCOMPARE(t.plan[3].Vorlesung, std::string("Programmieren"));
    // Makes sure the sample week really has an overlap. If all entries stood alone, the loop above
    // would say little about the columns.
    QCOMPARE(l[3].Spaltenzahl, 2);
    QCOMPARE(l[3].Spalte, 0);
    QCOMPARE(l[4].Spaltenzahl, 2);
    QCOMPARE(l[4].Spalte, 1);
    QCOMPARE(z.mid(seite + 2 + 2 * t.anzahl), (QList<QByteArray>{"showpage", "%%Trailer", "%%EOF"}));
}

// The C library and the C++ streams both set to a decimal comma: colour
// components keep their point. The program runs with setlocale(LC_ALL, "").
void TestExport::dezimalpunktUnterDeutschemLocale()
{
    // std::locale takes over the facet and deletes it with its last copy, so there is no delete
    // here. The mixed locale has no name, and installing it leaves the C library's locale alone;
    // that one is set separately below.
    const std::locale vorher_cpp = std::locale::global(std::locale(std::locale::classic(), new komma));
    // With a null pointer setlocale just reports the current setting. The text is copied, as a
    // later call may overwrite the returned buffer.
    const std::string vorher_c = std::setlocale(LC_ALL, nullptr);
    // Stays null when none of the names is installed. The test then still runs under the C++
    // locale with its comma.
    const char* de = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if ((de = std::setlocale(LC_ALL, name)) != nullptr)
            break;

    // The lowest byte 0x33 is red, 51 / 255 = 0.2; the third byte 0x80 is blue. Both need a
    // decimal separator.
    const std::string zeile = horalo::farbzeile(0x00800000 | 0x33, 5);
    const std::string ganz = dokument(exportbeispiel::woche());

    // Formatted while the German locale is still set, but compared at the end: it shows that a
    // comma would have come out of the C library.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    std::setlocale(LC_ALL, vorher_c.c_str());
    std::locale::global(vorher_cpp);

    QCOMPARE(QByteArray::fromStdString(zeile), QByteArray("{ 0.2 0 0.501961 setrgbcolor } /color5 fed"));
    QVERIFY(bytes(ganz).contains("{ 0.6 0.4 0.2 setrgbcolor } /color2 fed"));
    // The skip comes after the two comparisons, so they count without a German locale as well.
    if (!de)
        QSKIP("no German locale installed (scripts/install-deps generates de_DE.UTF-8); "
              "checked under a decimal-comma C++ locale only");
    // The locale really was in force.
    QCOMPARE(QByteArray(probe), QByteArray("0,5"));
}

// The year is fixed at 2026 in the test; the rows vary the rest.
void TestExport::deutscherZeitstempel_data()
{
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("sekunde");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("afternoon") << 12 << 22 << 14 << 5 << 9 << QByteArray("22.12.2026 14:05:09");
    QTest::newRow("day, month and hour of one digit")
        << 2 << 3 << 9 << 3 << 0 << QByteArray("03.02.2026 09:03:00");
    // The time is left out only when hour, minute and second are all 0. The two rows after it show
    // that a single second or minute brings it back in full.
    QTest::newRow("midnight leaves the time out") << 12 << 22 << 0 << 0 << 0 << QByteArray("22.12.2026");
    QTest::newRow("one second after midnight") << 12 << 22 << 0 << 0 << 1 << QByteArray("22.12.2026 00:00:01");
    QTest::newRow("one minute after midnight") << 12 << 22 << 0 << 1 << 0 << QByteArray("22.12.2026 00:01:00");
    // Minute and second are 0 here too, but the hour is not, so the time stays.
    QTest::newRow("noon") << 12 << 22 << 12 << 0 << 0 << QByteArray("22.12.2026 12:00:00");
    QTest::newRow("last second of the year") << 12 << 31 << 23 << 59 << 59 << QByteArray("31.12.2026 23:59:59");
}

// The form of the C and POSIX locales and of texts Windows-1252 cannot hold;
// digits only, so it is the same whatever locale is in force.
void TestExport::deutscherZeitstempel()
{
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, sekunde);
    QFETCH(QByteArray, text);

    const std::tm z = zeitpunkt(2026, monat, tag, stunde, minute, sekunde);
    QCOMPARE(QByteArray::fromStdString(deutscher_zeitstempel(z)), text);
}

// The first three values are what a locale states about itself, the last two the patterns to be
// used, both in strftime's notation.
void TestExport::formateFuerLocale_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("datum");
    QTest::addColumn<QByteArray>("zeit");
    QTest::addColumn<QByteArray>("erwartetDatum");
    QTest::addColumn<QByteArray>("erwartetZeit");

    // The month-first pattern of the C locale is replaced by the German one. The name decides, not
    // the pattern: American formats further down pass unchanged.
    QTest::newRow("C") << QByteArray("C") << QByteArray("%m/%d/%y") << QByteArray("%H:%M:%S")
                       << QByteArray("%d.%m.%Y") << QByteArray("%H:%M:%S");
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray("%m/%d/%y") << QByteArray("%H:%M:%S")
                           << QByteArray("%d.%m.%Y") << QByteArray("%H:%M:%S");
    // The encoding behind the point does not make it another locale; it is treated like plain C.
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray("%m/%d/%y")
                             << QByteArray("%H:%M:%S") << QByteArray("%d.%m.%Y")
                             << QByteArray("%H:%M:%S");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QByteArray("%d.%m.%Y") << QByteArray("%T")
                            << QByteArray("%d.%m.%Y") << QByteArray("%T");
    QTest::newRow("American") << QByteArray("en_US.UTF-8") << QByteArray("%m/%d/%Y")
                              << QByteArray("%r") << QByteArray("%m/%d/%Y") << QByteArray("%r");
    QTest::newRow("Catalan") << QByteArray("ca_ES") << QByteArray("%d/%m/%y")
                                     << QByteArray("%T") << QByteArray("%d/%m/%y") << QByteArray("%T");
    // Empty patterns would print no date at all, so the same defaults as for C step in.
    QTest::newRow("locale without formats") << QByteArray("xx_XX") << QByteArray() << QByteArray()
                                            << QByteArray("%d.%m.%Y") << QByteArray("%H:%M:%S");
}

void TestExport::formateFuerLocale()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, datum);
    QFETCH(QByteArray, zeit);
    QFETCH(QByteArray, erwartetDatum);
    QFETCH(QByteArray, erwartetZeit);

    // Name and patterns are passed in as texts, so none of these locales has to be installed for
    // the test.
    const datumsformate f = formate_fuer(name.toStdString(), datum.toStdString(), zeit.toStdString());
    QCOMPARE(QByteArray::fromStdString(f.datum), erwartetDatum);
    QCOMPARE(QByteArray::fromStdString(f.zeit), erwartetZeit);
}

void TestExport::goldenesDokument()
{
    plantabelle t = exportbeispiel::woche();
    const std::string ist = ps_dokument(t, exportbeispiel::titel, exportbeispiel::datum_kopf,
                                        exportbeispiel::datum_raster, true);

    // The version stands in for itself, so a new version needs no new file.
    const QByteArray version = QByteArray("Horalo v") + horalo_version;
    // Once in the %%Creator comment and once in the creation note. A third or a missing place
    // would make the replacement below hide a change.
    QCOMPARE(bytes(ist).count(version), 2);
    // Replaces the version together with "Horalo v", so equal digits elsewhere in the document are
    // left alone. bytes() makes a new copy, and ist itself does not change.
    const QByteArray vergleichbar = bytes(ist).replace(version, QByteArray("Horalo v") + versionsmarke);

    QFile datei(QStringLiteral(HORALO_TESTDATA "/export/wochenplan.ps"));
    // A file that cannot be opened gives an empty text, which the next condition treats as a
    // difference.
    const QByteArray soll = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    if (soll.isEmpty() || vergleichbar != soll) {
        // The written copy already has the placeholder in place of the version, so it can be
        // compared with the expected file line by line.
        QFile neu(QDir::temp().filePath(QStringLiteral("wochenplan.ps")));
        if (neu.open(QIODevice::WriteOnly))
            neu.write(vergleichbar);
        QFAIL(qPrintable(QStringLiteral("document differs from %1; this run's is in %2")
                             .arg(datei.fileName(), neu.fileName())));
    }
}

// Without a GUI application the test needs no display. The moc output follows because the class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestExport)
#include "test_export.moc"
