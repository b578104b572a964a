// The timetable table, its conversions and the entry list's line text.
#include "model/eingabezeit.h"
#include "model/plan.h"
#include "model/zahltext.h"
#include "model/zeile.h"

#include <QtTest>

#include <cstdio>
#include <limits>

using namespace horalo;

namespace {

// An entry as the editor makes it of its texts, with the ones that matter here.
plantype eintrag(const char* tag, const char* beginn, const std::string& vorlesung = "V",
                 const char* dauer = "90")
{
    plantype e;
    e.Tag = tag;
    // Goes through the same text conversion as typed input: "815" becomes 495 minutes, and text
    // that is no number becomes 495 as well.
    e.Beginn = beginn_aus_text(beginn);
    e.Dauer = dauer_aus_text(dauer);
    e.Vorlesung = vorlesung;
    // Typ, Trennzeichen and Hoersaal are the same for each entry, so tests tell entries apart by
    // Vorlesung.
    e.Typ = "Typ";
    e.Trennzeichen = "/";
    e.Hoersaal = "Raum";
    return e;
}

// Returns the index at which the entry was placed, which the order tests compare directly. Tests
// that expect a full table call einfuegen themselves, because here a full table ends the program.
int hinzu(plantabelle& t, const char* tag, const char* beginn, const char* vorlesung = "V",
          const char* dauer = "90")
{
    const auto i = einfuegen(t, eintrag(tag, beginn, vorlesung, dauer));
    // An empty optional means that nothing was inserted. qFatal is used because the test macros
    // cannot leave a function that returns an int.
    if (!i)
        qFatal("table unexpectedly full");
    return *i;
}

// Names in table order. Only the first `anzahl` slots count; the array behind them has a fixed
// size and may hold anything.
QStringList vorlesungen(const plantabelle& t)
{
    QStringList out;
    for (int i = 0; i < t.anzahl; ++i)
        out << QString::fromLatin1(t.plan[i].Vorlesung.c_str());
    return out;
}

}  // namespace

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void textZuZahl_data();
    void textZuZahl();
    void zahlZuText_data();
    void zahlZuText();
    void tagindexExakt_data();
    void tagindexExakt();
    void hhmmUmrechnung_data();
    void hhmmUmrechnung();
    void hhmmRundreise_data();
    void hhmmRundreise();
    void einfuegenFelder_data();
    void einfuegenFelder();
    void getippterBeginn_data();
    void getippterBeginn();
    void getippteDauer_data();
    void getippteDauer();
    void ganzzahlenWieImmer();
    void einfuegenOrdnetNachTagUndBeginn();
    void gleicheSchluesselBehaltenEinfuegereihenfolge();
    void fremderTagSortiertAlsMontag();
    void volleTabelleBleibtUnveraendert();
    void loeschenVerschiebt();
    void loeschenAusserhalbAendertNichts();
    void zweistelligUndAuffuellen();
    void zeileText_data();
    void zeileText();
};

void TestModel::textZuZahl_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gueltig");
    // In rows that are not valid this is a mere filler: textZuZahl then expects its own fallback
    // instead.
    QTest::addColumn<int>("wert");

    QTest::newRow("plain") << QByteArray("815") << true << 815;
    QTest::newRow("leading blanks skipped") << QByteArray("   900") << true << 900;
    // Blanks are skipped in front only, and only the space character; a blank behind or a tab in
    // front makes the whole text invalid.
    QTest::newRow("trailing blank is no integer") << QByteArray("900 ") << false << 0;
    QTest::newRow("leading tab is no blank") << QByteArray("\t900") << false << 0;
    QTest::newRow("plus sign") << QByteArray("+42") << true << 42;
    QTest::newRow("minus sign") << QByteArray("-130") << true << -130;
    QTest::newRow("leading zeros") << QByteArray("0007") << true << 7;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << false << 0;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("letters after digits") << QByteArray("12ab") << false << 0;
    QTest::newRow("decimal comma") << QByteArray("1,5") << false << 0;
    // The limits of int are accepted and one step beyond is refused, neither wrapped nor clamped.
    QTest::newRow("max") << QByteArray("2147483647") << true << std::numeric_limits<int>::max();
    QTest::newRow("max + 1") << QByteArray("2147483648") << false << 0;
    QTest::newRow("min") << QByteArray("-2147483648") << true << std::numeric_limits<int>::min();
    QTest::newRow("min - 1") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
    // Five prefixes mark hexadecimal: $, x, X, 0x and 0X. X1A is 1 * 16 + 10 = 26.
    QTest::newRow("dollar hex") << QByteArray("$FF") << true << 255;
    QTest::newRow("x hex") << QByteArray("xff") << true << 255;
    QTest::newRow("X hex") << QByteArray("X1A") << true << 26;
    QTest::newRow("0x hex") << QByteArray("0xFF") << true << 255;
    QTest::newRow("0X hex") << QByteArray("0X00ff00") << true << 0xff00;
    QTest::newRow("blank then hex") << QByteArray(" $10") << true << 16;
    QTest::newRow("hex max") << QByteArray("$7FFFFFFF") << true << std::numeric_limits<int>::max();
    // Would be the smallest int if its 32 bits were taken as they are. Hex is held to the same
    // upper limit as decimal, so it is refused.
    QTest::newRow("hex beyond 32-bit signed") << QByteArray("$80000000") << false << 0;
    QTest::newRow("prefix without digits") << QByteArray("0x") << false << 0;
    QTest::newRow("dollar without digits") << QByteArray("$") << false << 0;
    // A sign goes with decimal digits only.
    QTest::newRow("signed hex") << QByteArray("-$10") << false << 0;
    QTest::newRow("hex digit in decimal") << QByteArray("1F") << false << 0;
    QTest::newRow("bad hex digit") << QByteArray("$FG") << false << 0;
    // The length 3 is given because the constructor would otherwise stop at the NUL and the row
    // would test a plain "12".
    QTest::newRow("NUL after digits") << QByteArray("12\0", 3) << false << 0;
}

void TestModel::textZuZahl()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, gueltig);
    QFETCH(int, wert);
    // Built with the size, so that a NUL inside the text reaches the function.
    const std::string_view sv(text.constData(), static_cast<std::size_t>(text.size()));
    const auto gelesen = text_zu_zahl(sv);
    QCOMPARE(gelesen.has_value(), gueltig);
    // The two-argument form returns its second argument for invalid text. -77 occurs as no row's
    // value, so a fallback cannot pass for a number that was read, as 0 could.
    QCOMPARE(text_zu_zahl(sv, -77), gueltig ? wert : -77);
}

void TestModel::zahlZuText_data()
{
    QTest::addColumn<qint64>("zahl");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << qint64(0) << QByteArray("0");
    QTest::newRow("positive") << qint64(495) << QByteArray("495");
    QTest::newRow("negative") << qint64(-130) << QByteArray("-130");
    // The one number whose amount does not fit in an int; negating it first would overflow.
    QTest::newRow("min") << qint64(std::numeric_limits<int>::min()) << QByteArray("-2147483648");
}

void TestModel::zahlZuText()
{
    QFETCH(qint64, zahl);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(zahl_zu_text(zahl)), text);
    // What we write, we read back.
    if (zahl >= std::numeric_limits<int>::min() && zahl <= std::numeric_limits<int>::max())
        QCOMPARE(text_zu_zahl(zahl_zu_text(zahl)).value(), static_cast<int>(zahl));
}

void TestModel::tagindexExakt_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Mo") << QByteArray("Mo") << 0 << QByteArray("Mo");
    QTest::newRow("Di") << QByteArray("Di") << 1 << QByteArray("Di");
    QTest::newRow("Mi") << QByteArray("Mi") << 2 << QByteArray("Mi");
    QTest::newRow("Do") << QByteArray("Do") << 3 << QByteArray("Do");
    QTest::newRow("Fr") << QByteArray("Fr") << 4 << QByteArray("Fr");
    QTest::newRow("case matters") << QByteArray("fr") << 0 << QByteArray("Mo");
    QTest::newRow("Sa") << QByteArray("Sa") << 5 << QByteArray("Sa");
    QTest::newRow("So") << QByteArray("So") << 6 << QByteArray("So");
    QTest::newRow("case matters at the weekend") << QByteArray("SA") << 0 << QByteArray("Mo");
    QTest::newRow("English Saturday") << QByteArray("Sat") << 0 << QByteArray("Mo");
    QTest::newRow("empty") << QByteArray("") << 0 << QByteArray("Mo");
    QTest::newRow("blank behind") << QByteArray("Di ") << 0 << QByteArray("Mo");
}

void TestModel::tagindexExakt()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, index);
    QFETCH(QByteArray, name);
    QCOMPARE(tagindex(tag.toStdString()), index);
    // The name follows the index, not the text given: "fr" yields "Mo".
    QCOMPARE(QByteArray::fromStdString(std::string(tagname(tag.toStdString()))), name);
}

void TestModel::hhmmUmrechnung_data()
{
    QTest::addColumn<qint64>("hhmm");
    QTest::addColumn<qint64>("minuten");
    // Hours are the hundreds, minutes the rest: 8 * 60 + 15 = 495.
    QTest::newRow("8:15") << qint64(815) << qint64(495);
    // 13 * 60 + 75 = 855, which is 14:15; the 75 minutes are carried over, not refused.
    QTest::newRow("minutes above 59 kept") << qint64(1375) << qint64(855);
    QTest::newRow("below 100") << qint64(99) << qint64(99);
    // The sign applies to hours and minutes alike: -(1 * 60 + 30) = -90.
    QTest::newRow("negative") << qint64(-130) << qint64(-90);
    QTest::newRow("zero") << qint64(0) << qint64(0);
}

void TestModel::hhmmUmrechnung()
{
    QFETCH(qint64, hhmm);
    QFETCH(qint64, minuten);
    // Checked in this direction only, since several notations can mean the same minute: 1375 gives
    // 855, but 855 goes back to 1415.
    QCOMPARE(hhmm_zu_minuten(hhmm), minuten);
}

void TestModel::hhmmRundreise_data()
{
    QTest::addColumn<qint64>("minuten");
    QTest::addColumn<qint64>("hhmm");
    QTest::newRow("495") << qint64(495) << qint64(815);
    // Mirrors the positive side: 90 minutes are 1:30, so -90 becomes -130. Rounding the hours down
    // instead would give other digits.
    QTest::newRow("-90") << qint64(-90) << qint64(-130);
    QTest::newRow("-59") << qint64(-59) << qint64(-59);
    QTest::newRow("-61") << qint64(-61) << qint64(-101);
    // 25 hours stay 25; nothing wraps at midnight.
    QTest::newRow("midnight past 24h") << qint64(1500) << qint64(2500);
    // 2147483647 minutes are 35791394 hours and 7 minutes. The result, 3579139407, no longer fits
    // in an int, which is why both columns are 64 bits wide.
    QTest::newRow("int max") << qint64(std::numeric_limits<int>::max()) << qint64(3579139407);
    QTest::newRow("int min") << qint64(std::numeric_limits<int>::min()) << qint64(-3579139408);
}

void TestModel::hhmmRundreise()
{
    QFETCH(qint64, minuten);
    QFETCH(qint64, hhmm);
    QCOMPARE(minuten_zu_hhmm(minuten), hhmm);
    // Going from minutes to HHMM and back loses nothing, for negative values and the limits of int
    // too.
    QCOMPARE(hhmm_zu_minuten(minuten_zu_hhmm(minuten)), minuten);
}

void TestModel::einfuegenFelder_data()
{
    QTest::addColumn<QByteArray>("beginText");
    QTest::addColumn<QByteArray>("dauerText");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");
    QTest::newRow("start values") << QByteArray("815") << QByteArray("90") << 495 << 90;
    // Text that is no number gives the default begin, 8:15, instead of an error.
    QTest::newRow("letters give 8:15") << QByteArray("acht") << QByteArray("90") << 495 << 90;
    QTest::newRow("1375 is 14:15") << QByteArray("1375") << QByteArray("90") << 855 << 90;
    QTest::newRow("blank in front") << QByteArray(" 900") << QByteArray("90") << 540 << 90;
    // Not 540: the blank behind makes the text invalid, so the default steps in, while the blank
    // in front one row above is skipped.
    QTest::newRow("blank behind") << QByteArray("900 ") << QByteArray("90") << 495 << 90;
    // The default duration is 90 minutes.
    QTest::newRow("empty duration") << QByteArray("1000") << QByteArray("") << 600 << 90;
    // Both are valid numbers and pass unchanged in sign; no range is imposed on begin or duration.
    QTest::newRow("negative kept") << QByteArray("-130") << QByteArray("-5") << -90 << -5;
    // 21474836 * 60 + 47 = 1288490207, so even the largest number that can be read still fits in
    // an int as minutes. A duration of 0 is a value, not a missing one.
    QTest::newRow("extreme begin") << QByteArray("2147483647") << QByteArray("0")
                                   << 1288490207 << 0;
}

// The begin field's text as typed: the integers keep the editor's reading,
// the usual ways of writing a time read as that time.
void TestModel::getippterBeginn_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<bool>("vorgabe");

    // Integers: an hhmm number, exactly as the editor reads it.
    QTest::newRow("1315") << QByteArray("1315") << 795 << false;
    QTest::newRow("blank in front") << QByteArray(" 900") << 540 << false;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 16 << false;
    QTest::newRow("negative") << QByteArray("-130") << -90 << false;
    QTest::newRow("1375 is 14:15") << QByteArray("1375") << 855 << false;
    QTest::newRow("blank behind an integer") << QByteArray("900 ") << 495 << true;
    QTest::newRow("letters") << QByteArray("acht") << 495 << true;
    QTest::newRow("empty") << QByteArray("") << 495 << true;
    // Times as people write them.
    QTest::newRow("H:MM") << QByteArray("9:30") << 570 << false;
    QTest::newRow("H.MM") << QByteArray("9.30") << 570 << false;
    QTest::newRow("HH:MM") << QByteArray("09:30") << 570 << false;
    QTest::newRow("HH.MM") << QByteArray("13.15") << 795 << false;
    QTest::newRow("with Uhr") << QByteArray("9:30 Uhr") << 570 << false;
    QTest::newRow("Uhr without blank, any case") << QByteArray("9:30uhr") << 570 << false;
    QTest::newRow("blanks around") << QByteArray("  18:05  Uhr ") << 1085 << false;
    QTest::newRow("midnight") << QByteArray("0:00") << 0 << false;
    QTest::newRow("last minute") << QByteArray("23:59") << 1439 << false;
    // Not a time of day: the default, and it says so.
    QTest::newRow("24:00") << QByteArray("24:00") << 495 << true;
    QTest::newRow("60 minutes") << QByteArray("9:60") << 495 << true;
    QTest::newRow("one minute digit") << QByteArray("9:5") << 495 << true;
    QTest::newRow("three hour digits") << QByteArray("123:00") << 495 << true;
    QTest::newRow("seconds") << QByteArray("9:30:00") << 495 << true;
    QTest::newRow("no hours") << QByteArray(":30") << 495 << true;
    QTest::newRow("sign") << QByteArray("-9:30") << 495 << true;
    QTest::newRow("Uhr twice") << QByteArray("9:30 Uhr Uhr") << 495 << true;
    QTest::newRow("Uhr alone") << QByteArray("Uhr") << 495 << true;
    QTest::newRow("hour with Uhr only") << QByteArray("900 Uhr") << 495 << true;
}

void TestModel::getippterBeginn()
{
    QFETCH(QByteArray, text);
    QFETCH(int, minuten);
    QFETCH(bool, vorgabe);
    const eingabezeit z = beginn_eingabe(text.toStdString());
    QCOMPARE(z.minuten, minuten);
    QCOMPARE(z.vorgabe, vorgabe);
}

void TestModel::getippteDauer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<bool>("vorgabe");

    QTest::newRow("90") << QByteArray("90") << 90 << false;
    QTest::newRow("blank in front") << QByteArray(" 45") << 45 << false;
    QTest::newRow("hexadecimal") << QByteArray("$2D") << 45 << false;
    QTest::newRow("negative") << QByteArray("-5") << -5 << false;
    QTest::newRow("empty") << QByteArray("") << 90 << true;
    QTest::newRow("letters") << QByteArray("lang") << 90 << true;
    QTest::newRow("N min") << QByteArray("45 min") << 45 << false;
    QTest::newRow("Nmin") << QByteArray("45min") << 45 << false;
    QTest::newRow("N Min.") << QByteArray("45 Min.") << 45 << false;
    QTest::newRow("N MIN, blanks around") << QByteArray(" 120  MIN ") << 120 << false;
    QTest::newRow("min alone") << QByteArray("min") << 90 << true;
    QTest::newRow("sign before min") << QByteArray("-45 min") << 90 << true;
    QTest::newRow("hexadecimal before min") << QByteArray("0x10 min") << 90 << true;
    QTest::newRow("blank inside the number") << QByteArray("4 5 min") << 90 << true;
    QTest::newRow("minutes spelt out") << QByteArray("45 Minuten") << 90 << true;
    QTest::newRow("beyond 32 bits") << QByteArray("2147483648 min") << 90 << true;
    QTest::newRow("largest") << QByteArray("2147483647 min") << 2147483647 << false;
}

void TestModel::getippteDauer()
{
    QFETCH(QByteArray, text);
    QFETCH(int, minuten);
    QFETCH(bool, vorgabe);
    const eingabezeit z = dauer_eingabe(text.toStdString());
    QCOMPARE(z.minuten, minuten);
    QCOMPARE(z.vorgabe, vorgabe);
}

// Wherever the editor's rule reads an integer, the typed reading gives
// exactly its result: every number from -3000 to 3000, written plain, with
// blanks in front, a plus sign and in hexadecimal.
void TestModel::ganzzahlenWieImmer()
{
    for (int n = -3000; n <= 3000; ++n) {
        const std::string plain = std::to_string(n);
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(n));
        for (const std::string& text : {plain, "  " + plain, "+" + plain, std::string(hex)}) {
            if (!text_zu_zahl(text))
                continue;  // "+-5"
            QCOMPARE(beginn_eingabe(text).minuten, beginn_aus_text(text));
            QCOMPARE(dauer_eingabe(text).minuten, dauer_aus_text(text));
            QVERIFY(!beginn_eingabe(text).vorgabe);
            QVERIFY(!dauer_eingabe(text).vorgabe);
        }
    }
}

void TestModel::einfuegenFelder()
{
    QFETCH(QByteArray, beginText);
    QFETCH(QByteArray, dauerText);
    QFETCH(int, beginn);
    QFETCH(int, dauer);
    // The conversions are checked alone first, so that a failure further down points at the
    // insertion.
    QCOMPARE(beginn_aus_text(beginText.toStdString()), beginn);
    QCOMPARE(dauer_aus_text(dauerText.toStdString()), dauer);

    plantabelle t;
    plantype neu;
    neu.Tag = "Di";
    neu.Beginn = beginn_aus_text(beginText.toStdString());
    neu.Dauer = dauer_aus_text(dauerText.toStdString());
    neu.Vorlesung = "Diffnum";
    neu.Typ = "V";
    neu.Trennzeichen = "/";
    neu.Hoersaal = "Audimax";
    neu.Farbe = 0xFF;
    const auto i = einfuegen(t, neu);
    // In an empty table the first entry gets index 0, and `anzahl` grows with it.
    QCOMPARE(i, std::optional<int>(0));
    QCOMPARE(t.anzahl, 1);
    const plantype& e = t.plan[0];
    QCOMPARE(e.Tag, std::string("Di"));
    QCOMPARE(e.Beginn, beginn);
    QCOMPARE(e.Dauer, dauer);
    // The sort key is 5000 per day plus the begin, and Tuesday is day 1: 495 gives 5495, -90 gives
    // 4910. It is computed from Tag and Beginn whenever needed.
    QCOMPARE(sortwert(e.Tag, e.Beginn), static_cast<int>(static_cast<unsigned>(5000 + beginn)));
    QCOMPARE(e.Farbe, 0xFF);
    QCOMPARE(e.Vorlesung, std::string("Diffnum"));
    QCOMPARE(e.Typ, std::string("V"));
    QCOMPARE(e.Trennzeichen, std::string("/"));
    QCOMPARE(e.Hoersaal, std::string("Audimax"));
}

void TestModel::einfuegenOrdnetNachTagUndBeginn()
{
    plantabelle t;
    // Key 5600. The next entry, Mo 14:00, has 840 and so takes index 0 and pushes this one to 1.
    QCOMPARE(hinzu(t, "Di", "1000", "A"), 0);
    QCOMPARE(hinzu(t, "Mo", "1400", "B"), 0);
    QCOMPARE(sortwert(t.plan[0].Tag, t.plan[0].Beginn), 840);
    QCOMPARE(sortwert(t.plan[1].Tag, t.plan[1].Beginn), 5600);
    // Friday is day 4: 20000 + 480 = 20480, behind both.
    QCOMPARE(hinzu(t, "Fr", "800", "C"), 2);
    QCOMPARE(hinzu(t, "Mo", "800", "D"), 0);
    // 10000 + 1439 = 11439 lies between Di at 5600 and Fr at 20480. A day has 1440 minutes, far
    // fewer than the 5000 between days, so a time of day cannot reach into the next day.
    QCOMPARE(hinzu(t, "Mi", "2359", "E"), 3);
    QCOMPARE(vorlesungen(t), (QStringList{"D", "B", "A", "E", "C"}));
}

void TestModel::gleicheSchluesselBehaltenEinfuegereihenfolge()
{
    plantabelle t;
    hinzu(t, "Mi", "1000", "vorher");
    // A new entry goes behind those with an equal key, so entries at the same time keep the order
    // in which they were added.
    QCOMPARE(hinzu(t, "Mi", "1200", "erster"), 1);
    QCOMPARE(hinzu(t, "Mi", "1200", "zweiter"), 2);
    QCOMPARE(hinzu(t, "Mi", "1200", "dritter"), 3);
    hinzu(t, "Mi", "1300", "nachher");
    // Now there is a later entry behind the equal ones: it must go in front of "nachher", not
    // simply at the end.
    QCOMPARE(hinzu(t, "Mi", "1200", "vierter"), 4);
    QCOMPARE(vorlesungen(t),
             (QStringList{"vorher", "erster", "zweiter", "dritter", "vierter", "nachher"}));
}

void TestModel::fremderTagSortiertAlsMontag()
{
    plantabelle t;
    hinzu(t, "Mo", "900", "Mo9");
    hinzu(t, "Di", "800", "Di8");
    QCOMPARE(hinzu(t, "Sat", "1000", "Sat10"), 1);
    QCOMPARE(t.plan[1].Tag, std::string("Sat"));
    QCOMPARE(sortwert(t.plan[1].Tag, t.plan[1].Beginn), 600);
}

void TestModel::volleTabelleBleibtUnveraendert()
{
    plantabelle t;
    // Equal keys throughout, so the names "0" to "100" stand in the order of insertion and any
    // shift would show.
    for (int k = 0; k < plangroesse; ++k)
        QVERIFY(einfuegen(t, eintrag("Fr", "1000", std::to_string(k))).has_value());
    QCOMPARE(t.anzahl, 101);
    // A full copy, since `t` itself is what must not change.
    const plantabelle vorher = t;
    // Monday would sort to the very front. Were entries moved before the check for room, all 101
    // names would be off by one.
    QCOMPARE(einfuegen(t, eintrag("Mo", "800", "zuviel")), std::optional<int>());
    plantype e;
    e.Tag = "Mo";
    QCOMPARE(einfuegen(t, e), std::optional<int>());
    QCOMPARE(t.anzahl, 101);
    for (int k = 0; k < plangroesse; ++k)
        QCOMPARE(t.plan[k].Vorlesung, vorher.plan[k].Vorlesung);
    // Removing one makes room again, and only one.
    loeschen(t, 0);
    // 101 - 1 + 1 = 101: the freed slot is used up by this entry, so the next is refused again.
    QCOMPARE(einfuegen(t, eintrag("Mo", "800", "passt")), std::optional<int>(0));
    QCOMPARE(einfuegen(t, eintrag("Mo", "800", "zuviel")), std::optional<int>());
}

void TestModel::loeschenVerschiebt()
{
    plantabelle t;
    hinzu(t, "Mo", "800", "A");
    hinzu(t, "Mo", "900", "B");
    hinzu(t, "Mo", "1000", "C");
    // The entries behind close the gap, so indices noted before a deletion are stale: C moves from
    // 2 to 1 and is deleted as 1 next.
    loeschen(t, 0);
    QCOMPARE(vorlesungen(t), (QStringList{"B", "C"}));
    loeschen(t, 1);
    QCOMPARE(vorlesungen(t), (QStringList{"B"}));
    loeschen(t, 0);
    QCOMPARE(t.anzahl, 0);
}

void TestModel::loeschenAusserhalbAendertNichts()
{
    plantabelle t;
    hinzu(t, "Mo", "800", "A");
    loeschen(t, -1);
    // Index 1 equals `anzahl`, the first one that is out of range. 100 is still a slot of the
    // array, so the limit is the number of entries and not the size of the array.
    loeschen(t, 1);
    loeschen(t, 100);
    QCOMPARE(vorlesungen(t), QStringList{"A"});
}


void TestModel::zweistelligUndAuffuellen()
{
    QCOMPARE(zweistellig(0), std::string("00"));
    QCOMPARE(zweistellig(9), std::string("09"));
    QCOMPARE(zweistellig(10), std::string("10"));
    // Anything below 10 gets a "0" in front, the minus sign included, so a negative number comes
    // out as "0-5" and -15 as three digits' width and more. Entry lines show the same for a
    // negative begin.
    QCOMPARE(zweistellig(-5), std::string("0-5"));
    QCOMPARE(zweistellig(-15), std::string("0-15"));
    // Fills up with blanks on the right to the given width and never cuts: text as long or longer
    // comes back unchanged.
    QCOMPARE(auffuellen("abc", 7), std::string("abc    "));
    QCOMPARE(auffuellen("genau7!", 7), std::string("genau7!"));
    QCOMPARE(auffuellen("Vorlesung", 7), std::string("Vorlesung"));
    QCOMPARE(auffuellen("", 2), std::string("  "));
}

void TestModel::zeileText_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<QByteArray>("vorlesung");
    QTest::addColumn<QByteArray>("typ");
    QTest::addColumn<QByteArray>("trenn");
    QTest::addColumn<QByteArray>("saal");
    QTest::addColumn<QByteArray>("zeile");

    QTest::newRow("example") << QByteArray("Mo") << 495 << 90 << QByteArray("Diffnum")
                             << QByteArray("V") << QByteArray("/") << QByteArray("Audimax")
                             << QByteArray("Mo 08:15-09:45 (90 min)  Diffnum V / Audimax");
    QTest::newRow("start values, long lecture kept whole")
        << QByteArray("Mo") << 495 << 90 << QByteArray("Vorlesung") << QByteArray("Typ")
        << QByteArray("/") << QByteArray("H\xf6rsaal")
        << QByteArray("Mo 08:15-09:45 (90 min)  Vorlesung Typ / H\xf6rsaal");
    QTest::newRow("duration of 9 characters") << QByteArray("Di") << 600 << 120 << QByteArray("Ana")
                                              << QByteArray("V") << QByteArray("/") << QByteArray("R")
                                              << QByteArray("Di 10:00-12:00 (120 min) Ana     V / R");
    QTest::newRow("short duration") << QByteArray("Fr") << 480 << 5 << QByteArray("Diffnum")
                                    << QByteArray("S") << QByteArray("-") << QByteArray("H1")
                                    << QByteArray("Fr 08:00-08:05 (5 min)   Diffnum S - H1");
    QTest::newRow("past midnight not wrapped")
        << QByteArray("Do") << 1380 << 120 << QByteArray("Nacht") << QByteArray("V")
        << QByteArray("/") << QByteArray("X") << QByteArray("Do 23:00-25:00 (120 min) Nacht   V / X");
    QTest::newRow("empty tail texts") << QByteArray("Mi") << 495 << 90 << QByteArray("Diffnum")
                                      << QByteArray("") << QByteArray("") << QByteArray("")
                                      << QByteArray("Mi 08:15-09:45 (90 min)  Diffnum   ");
    QTest::newRow("negative begin") << QByteArray("Mo") << -5 << 10 << QByteArray("Diffnum")
                                    << QByteArray("V") << QByteArray("/") << QByteArray("A")
                                    << QByteArray("Mo 00:0-5-00:05 (10 min)  Diffnum V / A");
    QTest::newRow("foreign day text kept") << QByteArray("Sat") << 480 << 60 << QByteArray("Sport")
                                           << QByteArray("V") << QByteArray("/") << QByteArray("Halle")
                                           << QByteArray("Sat 08:00-09:00 (60 min)  Sport   V / Halle");
    QTest::newRow("end beyond 32 bits") << QByteArray("Mo") << 2147483647 << 2147483647
                                        << QByteArray("X") << QByteArray("V") << QByteArray("/")
                                        << QByteArray("A")
                                        << QByteArray("Mo 35791394:07-71582788:14 (2147483647 min) X       V / A");
}

void TestModel::zeileText()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, beginn);
    QFETCH(int, dauer);
    QFETCH(QByteArray, vorlesung);
    QFETCH(QByteArray, typ);
    QFETCH(QByteArray, trenn);
    QFETCH(QByteArray, saal);
    QFETCH(QByteArray, zeile);
    // Filled field by field, past the text conversions, so that begins like -5 reach the function
    // exactly as the row gives them.
    plantype e;
    e.Tag = tag.toStdString();
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung.toStdString();
    e.Typ = typ.toStdString();
    e.Trennzeichen = trenn.toStdString();
    e.Hoersaal = saal.toStdString();
    // The qualification is needed: QFETCH has declared a local variable `zeile`, which hides the
    // function of that name.
    QCOMPARE(QByteArray::fromStdString(horalo::zeile(e)), zeile);
}

// Runs without an application object, as nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(TestModel)
#include "test_model.moc"
