// The timetable file: the profile-style reading rules, the file format, and
// the streaming reader.
#include "model/plan.h"
#include "storage/ini.h"
#include "storage/plandatei.h"
#include "storage/profil.h"
#include "storage/utf8.h"

#include <QtTest>

#include <limits>

#include "planhilfen.h"

using namespace horalo;
using namespace planhilfen;

namespace {

// Opened without text mode, so CR, LF and NUL bytes reach the tests exactly as they lie on disk. A
// missing file ends the whole run through qFatal instead of returning an empty text, which the
// reader would accept as a plan without entries.
QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(HORALO_TESTDATA "/ini/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return f.readAll();
}

// A profile that keeps key "k" of section "S", fed with `text` in pieces of `stueck` bytes.
struct testprofil {
    explicit testprofil(const QByteArray& text, qsizetype stueck = 0)
    {
        // The sections and keys to keep are registered before the first byte is read, since the
        // text goes past in pieces and is not stored here. A section without keys can be
        // registered too.
        profil.merken("S", {"k", "zweiter"});
        profil.merken("leer", {});
        // A piece size of zero or less means the whole text in one piece. For an empty text the
        // loop below does not run at all, and the profile sees only fertig().
        if (stueck <= 0)
            stueck = std::max<qsizetype>(text.size(), 1);
        // The piece made by mid() lives until the end of this statement, so lesen has to take what
        // it needs before it returns. The last piece may be shorter than the others.
        for (qsizetype i = 0; i < text.size(); i += stueck)
            profil.lesen(ansicht(text.mid(i, stueck)));
        // A text may stop in the middle of a line, as in "[S]\nk=v"; the end of input has to be
        // announced so that such a line still counts.
        profil.fertig();
    }
    ini_profil profil;
};

// Every printable Windows-1252 character: ASCII from the blank on and every
// assigned code from 0x80 on.
std::string alle_druckbaren()
{
    std::string s;
    // The counter is an int because a char type of eight bits could never exceed 0xFF and the loop
    // would not end. Of the 224 codes from 0x20 to 0xFF six are skipped, which leaves 218: 95 in
    // ASCII and 123 above it.
    for (int c = 0x20; c <= 0xFF; ++c) {
        if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            continue;
        s.push_back(static_cast<char>(c));
    }
    return s;
}

// Section n holds the lecture "En" at minute n, so the table's order is the
// sections' numeric order.
QByteArray abschnitt(int n)
{
    return "[" + QByteArray::number(n) + "]\r\nVorlesung=E" + QByteArray::number(n)
           + "\r\nBeginn=" + QByteArray::number(n) + "\r\n";
}

QByteArray viele_abschnitte(int anzahl, int auslassen = -1)
{
    QByteArray out;
    for (int i = 0; i < anzahl; ++i) {
        if (i != auslassen)
            out += abschnitt(i);
    }
    return out;
}

// The numbers 0 .. bis - 1 without `auslassen`.
QList<int> nummern(int bis, int auslassen = -1)
{
    QList<int> out;
    for (int i = 0; i < bis; ++i)
        if (i != auslassen)
            out << i;
    return out;
}

// The title expected when a file gives none, in Windows-1252 like the other texts of a plan. The
// rows of planDateien_data compare against it.
constexpr const char* vorgabetitel = "Pers\xF6nlicher Stundenplan";

}  // namespace

// Qt Test runs each private slot as a test and fills the table of a test from the slot with the
// same name plus _data. The tests climb from the profile's line rules and the character conversion
// to whole plan files, then to writing and reading back. The class holds no data, so no test
// depends on what another left behind.
class TestStorage : public QObject {
    Q_OBJECT

private slots:
    void iniWert_data();
    void iniWert();
    void iniAbschnittVorhanden_data();
    void iniAbschnittVorhanden();
    void utf8Nach1252_data();
    void utf8Nach1252();
    void utf8JedesZeichen1252();
    void utf8Aus1252JedesByte();
    void planDateien_data();
    void planDateien();
    void mehrAls101Abschnitte_data();
    void mehrAls101Abschnitte();
    void stueckweiseWieGanz_data();
    void stueckweiseWieGanz();
    void schreibenWieGoldeneDatei();
    void schreibenMitWoche();
    void leererPlanNurTitel();
    void rundreiseAlleDruckbaren1252Zeichen();
    void rundreiseGrenzwerte();
    void rundreiseVollerPlan();
};

void TestStorage::iniWert_data()
{
    // Each row is a whole text and what key "k" of section "S" must give. Where gefunden is false,
    // the caller's default has to come back and the wert column is not looked at.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<QByteArray>("wert");

    // The longest value the profile returns is 2047 bytes. The rows below go up to that length,
    // one past it and far past it.
    const QByteArray a2047(2047, 'a');
    QTest::newRow("plain") << QByteArray("[S]\r\nk=v\r\n") << true << QByteArray("v");
    QTest::newRow("no line end at the end") << QByteArray("[S]\nk=v") << true << QByteArray("v");
    QTest::newRow("names ignore case") << QByteArray("[s]\r\nK=v") << true << QByteArray("v");
    QTest::newRow("value keeps its case") << QByteArray("[S]\r\nk=MiXeD") << true << QByteArray("MiXeD");
    QTest::newRow("key elsewhere in its section")
        << QByteArray("[S]\r\na=1\r\nb=2\r\nk=v\r\nc=3") << true << QByteArray("v");
    QTest::newRow("other section") << QByteArray("[T]\r\nk=v") << false << QByteArray();
    QTest::newRow("before any section") << QByteArray("k=v\r\n[S]\r\nx=1") << false << QByteArray();
    QTest::newRow("later section ends it") << QByteArray("[S]\r\n[T]\r\nk=v") << false << QByteArray();
    QTest::newRow("first duplicate key wins") << QByteArray("[S]\r\nk=1\r\nK=2") << true << QByteArray("1");
    QTest::newRow("later duplicate section unread")
        << QByteArray("[S]\r\nx=1\r\n[S]\r\nk=2") << false << QByteArray();
    // The first = ends the key, so the value starts with the second one and keeps the third:
    // "=a=b".
    QTest::newRow("split at the first =") << QByteArray("[S]\r\nk==a=b") << true << QByteArray("=a=b");
    QTest::newRow("empty value") << QByteArray("[S]\r\nk=") << true << QByteArray("");
    QTest::newRow("blank value") << QByteArray("[S]\r\nk= \t ") << true << QByteArray("");
    QTest::newRow("trimmed around =") << QByteArray("[S]\r\n \t k \t= \t v w \t") << true
                                      << QByteArray("v w");
    QTest::newRow("all ASCII white space trimmed")
        << QByteArray("[S]\r\n\v\fk\v=\f v\v\f") << true << QByteArray("v");
    QTest::newRow("NBSP is no white space") << QByteArray("[S]\r\nk=\xA0v\xA0") << true
                                            << QByteArray("\xA0v\xA0");
    // Only blanks at the ends of a key are trimmed. "k k" stays a different name and must not
    // match "k".
    QTest::newRow("blank inside a key") << QByteArray("[S]\r\nk k=v") << false << QByteArray();
    QTest::newRow("line without =") << QByteArray("[S]\r\nk\r\nk v") << false << QByteArray();
    QTest::newRow("comment") << QByteArray("[S]\r\n;k=v") << false << QByteArray();
    QTest::newRow("comment after blanks") << QByteArray("[S]\r\n \t;k=v") << false << QByteArray();
    QTest::newRow("semicolon inside a value") << QByteArray("[S]\r\nk=v ; w") << true
                                              << QByteArray("v ; w");
    QTest::newRow("hash is no comment") << QByteArray("[S]\r\n#=1\r\nk=v") << true << QByteArray("v");
    QTest::newRow("CR alone ends lines") << QByteArray("[S]\rk=v\rzweiter=w") << true << QByteArray("v");
    QTest::newRow("LF CR run") << QByteArray("[S]\n\r\n\rk=v\n\r") << true << QByteArray("v");
    QTest::newRow("section name trimmed") << QByteArray(" [ \tS\t ] \r\nk=v") << true << QByteArray("v");
    // The last ] on the line closes the header, so the section is called "S]x" and there is no "S"
    // in this text.
    QTest::newRow("section name to the last ]") << QByteArray("[S]x]\r\nk=v") << false << QByteArray();
    QTest::newRow("text behind ] ignored") << QByteArray("[S] ; Rest\r\nk=v") << true << QByteArray("v");
    // Without a ] the line is no header, and without a = it is no key either. It is skipped and
    // section S goes on, so k is still found.
    QTest::newRow("[ without ] is no header") << QByteArray("[S]\r\n[T\r\nk=v") << true << QByteArray("v");
    // The header test comes before the search for =. The line opens a section named "k=v", which
    // ends S, and the k=w below no longer belongs to S.
    QTest::newRow("= inside brackets is still a header")
        << QByteArray("[S]\r\n[k=v]\r\nk=w") << false << QByteArray();
    QTest::newRow("double quotes") << QByteArray("[S]\r\nk=\"v w\"") << true << QByteArray("v w");
    QTest::newRow("single quotes") << QByteArray("[S]\r\nk='v w'") << true << QByteArray("v w");
    QTest::newRow("quotes after trimming") << QByteArray("[S]\r\nk= \"v\" ") << true << QByteArray("v");
    QTest::newRow("blanks inside quotes kept") << QByteArray("[S]\r\nk=\" v \"") << true
                                               << QByteArray(" v ");
    QTest::newRow("empty quotes") << QByteArray("[S]\r\nk=\"\"") << true << QByteArray("");
    QTest::newRow("one quotation mark") << QByteArray("[S]\r\nk=\"") << true << QByteArray("\"");
    QTest::newRow("different marks") << QByteArray("[S]\r\nk=\"v'") << true << QByteArray("\"v'");
    // One pair of marks is removed, not as many as fit: of two marks on each side one stays.
    QTest::newRow("only the outer pair") << QByteArray("[S]\r\nk=\"\"v\"\"") << true
                                         << QByteArray("\"v\"");
    QTest::newRow("mark only at the start") << QByteArray("[S]\r\nk=\"v") << true << QByteArray("\"v");
    QTest::newRow("2047 characters") << QByteArray("[S]\r\nk=" + a2047) << true << a2047;
    QTest::newRow("2048 characters cut") << QByteArray("[S]\r\nk=" + a2047 + "b") << true << a2047;
    QTest::newRow("long value cut") << QByteArray("[S]\r\nk=" + a2047 + QByteArray(5000, 'b')) << true
                                    << a2047;
    // 2046 letters and three blanks: cutting at 2047 without trimming would leave one blank at the
    // end. The blanks have to go whatever the limit does.
    QTest::newRow("cut before trailing blanks")
        << QByteArray("[S]\r\nk=" + QByteArray(2046, 'a') + "   ") << true << QByteArray(2046, 'a');
    // With its marks this value is 2049 bytes long and still comes back whole, so the marks are
    // taken off before the limit applies. In the next row 2048 bytes stand between the marks and
    // the last one is lost.
    QTest::newRow("quoted 2047") << QByteArray("[S]\r\nk=\"" + a2047 + "\"") << true << a2047;
    QTest::newRow("quoted 2048 loses its end")
        << QByteArray("[S]\r\nk=\"" + a2047 + "b\"") << true << a2047;
    QTest::newRow("quoted 2046") << QByteArray("[S]\r\nk='" + QByteArray(2046, 'a') + "'") << true
                                 << QByteArray(2046, 'a');
    // If the long key were cut down and taken for "k", its value v would win as the first
    // duplicate. The expected w shows that the length of a name counts even when it is not kept.
    QTest::newRow("long key does not match")
        << QByteArray("[S]\r\n" + QByteArray(100, 'k') + "=v\r\nk=w") << true << QByteArray("w");
    // Blanks before the = are no part of the key, however many there are. They must not use up the
    // room for a name, nor make "k" look like a long key.
    QTest::newRow("many blanks before =")
        << QByteArray("[S]\r\nk" + QByteArray(10000, ' ') + "=v") << true << QByteArray("v");
    QTest::newRow("many blanks around a section name")
        << QByteArray("[" + QByteArray(10000, ' ') + "S" + QByteArray(10000, '\t') + "]\r\nk=v")
        << true << QByteArray("v");
    // Blanks after the S are trailing only if nothing follows them. The x after a hundred of them
    // makes them part of the name, so a reader may not settle on "S" early.
    QTest::newRow("long section name not taken for a short one")
        << QByteArray("[S" + QByteArray(100, ' ') + "x]\r\nk=v") << false << QByteArray();
    // A later ] reopens the decision: the name runs to the end of the line and is no longer "S".
    // In the next row no second ] comes, and "S" stands however long the rest is.
    QTest::newRow("long name up to a late ]")
        << QByteArray("[S]" + QByteArray(100, 'x') + "]\r\nk=v") << false << QByteArray();
    QTest::newRow("short name before long junk")
        << QByteArray("[S]" + QByteArray(10000, 'x') + "\r\nk=v") << true << QByteArray("v");
    // The length 10 is given because the constructor would otherwise stop at the NUL: three bytes
    // of header, two of line end, "k=", and the three bytes of the value.
    QTest::newRow("NUL is an ordinary character")
        << QByteArray("[S]\r\nk=a\0b", 10) << true << QByteArray("a\0b", 3);
    // The mark at the start switches the text to UTF-8: C3 A4 becomes E4 and E2 82 AC becomes 80.
    // The mark itself is dropped, or the line would not begin with [.
    QTest::newRow("BOM: UTF-8 into Windows-1252")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=\xC3\xA4\xE2\x82\xAC") << true << QByteArray("\xE4\x80");
    QTest::newRow("BOM only at the start")
        << QByteArray("[S]\r\nk=\xEF\xBB\xBF\xC3\xA4") << true << QByteArray("\xEF\xBB\xBF\xC3\xA4");
    QTest::newRow("BOM, then a comment") << QByteArray("\xEF\xBB\xBF;x\r\n[S]\r\nk=v") << true
                                         << QByteArray("v");
    // The end of a value far beyond what is kept still decides its marks.
    QTest::newRow("long quoted value closed after many blanks")
        << QByteArray("[S]\r\nk=\"" + a2047 + QByteArray(5000, ' ') + "\"  ") << true << a2047;
    // The x behind the second mark means the value does not end in a mark, so the first one is
    // ordinary text. It takes up one of the 2047 places and leaves 2046 for the letters.
    QTest::newRow("long quoted value with text after its mark")
        << QByteArray("[S]\r\nk=\"" + a2047 + QByteArray(5000, ' ') + "\"x") << true
        << QByteArray("\"" + QByteArray(2046, 'a'));
    QTest::newRow("long value, then a line end inside a run of blanks")
        << QByteArray("[S]\r\nk=" + QByteArray(3000, 'w') + QByteArray(40, ' ') + "\n" + QByteArray(40, ' ')
                      + "x=y") << true << QByteArray(2047, 'w');
    // The limit counts converted characters, not UTF-8 bytes: 3000 umlauts are 6000 bytes, of
    // which the first 2047 characters are kept. Counting bytes would stop at about half of that.
    QTest::newRow("BOM: long value of umlauts")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=" + QByteArray("\xC3\xA4").repeated(3000)) << true
        << QByteArray(2047, '\xE4');
    // E2 82 waits for a third byte and gets a CR instead. The CR must still end the comment, or
    // the header behind it would be swallowed.
    QTest::newRow("BOM: a comment ends at CR inside a sequence")
        << QByteArray("\xEF\xBB\xBF;\xE2\x82\r[S]\r\nk=v") << true << QByteArray("v");
    QTest::newRow("BOM: a sequence cut by the line end") << QByteArray("\xEF\xBB\xBF[S]\r\nk=a\xE2\x82\rx=1")
                                                          << true << QByteArray("a?");
    QTest::newRow("blank lines of every kind")
        << QByteArray("[S]" + QByteArray("\r\n \t\v\f\r\r\n\n").repeated(1000) + "k=v") << true << QByteArray("v");
    QTest::newRow("lines of a section not asked for, then the header")
        << QByteArray("[T]\r\n" + QByteArray("k=x\r\n;k=y\r\n[k=z\r\n").repeated(100) + "  [S] \r\nk=v")
        << true << QByteArray("v");
    // Two of the three bytes are no mark, so they belong to the first line. That line then does
    // not begin with [, its k=v stands before any section, and the second [S] is the first one
    // that counts: w.
    QTest::newRow("half a BOM is plain bytes")
        << QByteArray("\xEF\xBB[S]\r\nk=v\r\n[S]\r\nk=w") << true << QByteArray("w");
}

void TestStorage::iniWert()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, gefunden);
    QFETCH(QByteArray, wert);
    testprofil t(text);
    // A value read does not depend on the default; a missing one is the default.
    const std::string mit_a = t.profil.text_lesen("S", "k", "\x01");
    // Two different defaults show where an answer comes from: if both calls agree, the value was
    // read; if they differ, each got its own default back. This also tells a key with an empty
    // value from a missing key.
    const std::string mit_b = t.profil.text_lesen("S", "k", "\x02");
    QCOMPARE(mit_a == mit_b, gefunden);
    if (gefunden)
        QCOMPARE(bytes(mit_a), wert);
    // The names are asked for in the other case than they were registered in, so the lookup has to
    // ignore case as well as the reading.
    QCOMPARE(bytes(t.profil.text_lesen("s", "K", "vorgabe")), gefunden ? wert : QByteArray("vorgabe"));
}

void TestStorage::iniAbschnittVorhanden_data()
{
    // A section counts as present when its first occurrence holds at least one line with a = that
    // is neither comment nor header. The key may be empty, long or not asked for.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("vorhanden");

    QTest::newRow("with a key") << QByteArray("[S]\r\nk=v") << true;
    QTest::newRow("with a key of another name") << QByteArray("[S]\r\nx=v") << true;
    QTest::newRow("with an empty key") << QByteArray("[S]\r\n=v") << true;
    QTest::newRow("with a long key") << QByteArray("[S]\r\n" + QByteArray(500, 'x') + "=v") << true;
    QTest::newRow("with a [ key") << QByteArray("[S]\r\n[x=v") << true;
    QTest::newRow("header only") << QByteArray("[S]\r\n") << false;
    QTest::newRow("lines without =") << QByteArray("[S]\r\nk\r\nk v\r\n[x") << false;
    QTest::newRow("comments only") << QByteArray("[S]\r\n;k=v\r\n ;x=y") << false;
    // The first [S] decides although it is empty. The later one is not read, so its key does not
    // make the section present.
    QTest::newRow("empty first, keys in a duplicate") << QByteArray("[S]\r\n[T]\r\nx=1\r\n[S]\r\nk=v")
                                                      << false;
    QTest::newRow("case of the header") << QByteArray("[s]\r\nk=v") << true;
    QTest::newRow("missing") << QByteArray("[T]\r\nk=v") << false;
    QTest::newRow("empty text") << QByteArray() << false;
}

void TestStorage::iniAbschnittVorhanden()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, vorhanden);
    testprofil t(text);
    QCOMPARE(t.profil.abschnitt_vorhanden("S"), vorhanden);
    // A section that was not registered is reported as absent.
    QVERIFY(!t.profil.abschnitt_vorhanden("nie gemerkt"));
}

void TestStorage::utf8Nach1252_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("cp1252");

    QTest::newRow("ASCII") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("Latin-1 range") << QByteArray("\xC3\xA4\xC3\x9C\xC2\xA0\xC3\xBF")
                                   << QByteArray("\xE4\xDC\xA0\xFF");
    QTest::newRow("euro and quotes") << QByteArray("\xE2\x82\xAC\xE2\x80\x9E\xE2\x80\x9C")
                                     << QByteArray("\x80\x84\x93");
    QTest::newRow("0x9F is Y with diaeresis") << QByteArray("\xC5\xB8") << QByteArray("\x9F");
    // Windows-1252 assigns nothing to these five codes. They pass as the control characters of the
    // same number, so that each byte value survives the way to UTF-8 and back.
    QTest::newRow("unassigned codes keep their C1 control")
        << QByteArray("\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    // The bytes 80 and 9F stand for the euro sign and for Y with diaeresis. The control characters
    // U+0080 and U+009F therefore have no code of their own and become question marks.
    QTest::newRow("other C1 controls") << QByteArray("\xC2\x80\xC2\x9F") << QByteArray("??");
    QTest::newRow("outside Windows-1252") << QByteArray("\xC4\x80\xE2\x86\x92") << QByteArray("??");
    QTest::newRow("four bytes") << QByteArray("a\xF0\x9F\x98\x80z") << QByteArray("a?z");
    QTest::newRow("stray continuation") << QByteArray("a\x80z") << QByteArray("a?z");
    // The byte that breaks a sequence is not part of it. C3 gives one question mark, and the
    // bracket is then read afresh.
    QTest::newRow("cut sequence, then ASCII") << QByteArray("\xC3(") << QByteArray("?(");
    // A valid beginning that breaks off gives one question mark for its bytes together, here for
    // E2 82.
    QTest::newRow("cut three-byte sequence") << QByteArray("\xE2\x82z") << QByteArray("?z");
    // C0 can begin no sequence, and E0 must not be followed by 80. No byte here starts a valid
    // beginning of two, so each of the five gives its own question mark. The surrogate and the
    // code beyond the range below work the same way.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF\xE0\x80\xAF") << QByteArray("?????");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("????");
    QTest::newRow("FF byte") << QByteArray("\xFF") << QByteArray("?");
    QTest::newRow("incomplete at the end") << QByteArray("ab\xF0\x9F\x98") << QByteArray("ab?");
    QTest::newRow("line ends pass") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
}

void TestStorage::utf8Nach1252()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, cp1252);
    // Every split of the input gives the same.
    for (qsizetype teil = 1; teil <= std::max<qsizetype>(utf8.size(), 1); ++teil) {
        // A decoder carries an unfinished sequence from one piece to the next, so each split
        // starts with a new one.
        utf8_nach1252 d;
        QByteArray out;
        const auto schreiben = [&out](char c) { out += c; };
        for (qsizetype i = 0; i < utf8.size(); i += teil)
            d.lesen(ansicht(utf8.mid(i, teil)), schreiben);
        // The input may end inside a sequence, as in "ab" followed by F0 9F 98. Only this call
        // tells the decoder that no more bytes will come.
        d.fertig(schreiben);
        QCOMPARE(out, cp1252);
    }
}

void TestStorage::utf8JedesZeichen1252()
{
    // Qt's own Windows-1252 codec as the reference: every byte, as UTF-8,
    // comes back as itself.
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        QStringDecoder von("windows-1252");
        const QString zeichen = von.decode(QByteArrayView(&byte, 1));
        // Each Windows-1252 character fits into one UTF-16 unit, so at(0) below is the whole
        // character.
        QCOMPARE(zeichen.size(), 1);
        const QByteArray utf8 = zeichen.toUtf8();
        utf8_nach1252 d;
        QByteArray out;
        const auto schreiben = [&out](char c) { out += c; };
        d.lesen(ansicht(utf8), schreiben);
        d.fertig(schreiben);
        QCOMPARE(out, QByteArray(1, byte));
        QCOMPARE(unicode_nach1252(zeichen.at(0).unicode()), byte);
    }
}

void TestStorage::utf8Aus1252JedesByte()
{
    // Qt's codec as the reference, byte by byte and for all 256 in one text,
    // so a sequence never runs into its neighbour.
    QByteArray alle;
    QString erwartet;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        QStringDecoder von("windows-1252");
        const QString zeichen = von.decode(QByteArrayView(&byte, 1));
        const std::string utf8 = utf8_aus1252(std::string_view(&byte, 1));
        QCOMPARE(QByteArray::fromStdString(utf8), zeichen.toUtf8());
        // Both sides are cast to the same type because QCOMPARE wants equal types. The argument
        // goes through unsigned char, since a plain char may be negative from 0x80 on.
        QCOMPARE(static_cast<uint>(unicode_von1252(static_cast<unsigned char>(b))),
                 static_cast<uint>(zeichen.at(0).unicode()));
        alle += byte;
        erwartet += zeichen;
    }
    // The length is passed explicitly because the first of the 256 bytes is NUL.
    const std::string text = utf8_aus1252(std::string_view(alle.constData(), 256));
    QCOMPARE(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), erwartet);
    // The euro sign has byte 0x80 but code point U+20AC, so this way there and back cannot succeed
    // by passing numbers through unchanged.
    QCOMPARE(unicode_nach1252(unicode_von1252(0x80)), '\x80');
}

void TestStorage::planDateien_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QByteArray>("eintraege");

    const QByteArray vt(vorgabetitel);
    QTest::newRow("CR only") << "cr_zeilen.ini" << QByteArray("Nur CR")
                             << QByteArray("Di|600|45|Analysis|V|-|HS 1|255");
    QTest::newRow("LF only") << "lf_zeilen.ini" << QByteArray("Nur LF")
                             << QByteArray("Mi|480|90|Algebra|V|/|Audimax|0");
    QTest::newRow("mixed line ends, no final one")
        << "gemischte_zeilenenden.ini" << QByteArray("Gemischt")
        << QByteArray("Do|700|90|Mechanik|V|/|Audimax|0");
    QTest::newRow("blanks and tabs") << "leerraum.ini" << QByteArray("Mit Leerraum")
                                     << QByteArray("Do|615|90|Lineare Algebra|V|/|Audimax|-1");
    QTest::newRow("quotation marks")
        << "anfuehrungszeichen.ini" << QByteArray("Im Zitat")
        << QByteArray("Di|600|90|Einfach||\"|\"Raum'|255\n"
                      "Di|601|90| innen Leerraum |a\"b|\"|x|0");
    QTest::newRow("comments") << "kommentare.ini" << QByteArray("Richtig;kein Kommentar")
                              << QByteArray("Mo|480|90|Numerik|\xDC|/|Audimax|0");
    QTest::newRow("duplicate sections and keys")
        << "doppelt.ini" << QByteArray("Erster Titel")
        << QByteArray("Mo|480|90|Eins|V|/|Audimax|0\nDi|480|90|Erste|V|/|Audimax|0");
    // An empty first [0] is no entry, and its later copy is not read; the
    // sections behind it are.
    QTest::newRow("first of duplicates empty") << "doppelt_erster_leer.ini" << vt
                                               << QByteArray("Mo|480|90|Eins|V|/|Audimax|0");
    QTest::newRow("only lines without =") << "ohne_gleich.ini" << vt
                                          << QByteArray("Mo|480|90|Nie|V|/|Audimax|0");
    QTest::newRow("case of names") << "gross_klein.ini" << QByteArray("Gross")
                                   << QByteArray("Mi|555|90|klein|v|/|Audimax|0");
    QTest::newRow("UTF-8 with BOM")
        << "bom.ini" << QByteArray("Pers\xF6nlicher Plan f\xFCr \xC4rzte \x80 \x92")
        << QByteArray("Fr|480|90|\xDC" "bung ? ? ?|\xDC|?(?|H\xF6rsaal|0");
    QTest::newRow("UTF-8 without BOM stays bytes")
        << "utf8_ohne_bom.ini" << QByteArray("Pers\xC3\xB6nlich") << QByteArray();
    QTest::newRow("BOM inside a value") << "bom_mitten.ini" << QByteArray("\xEF\xBB\xBFMitte")
                                        << QByteArray();
    QTest::newRow("hexadecimal colours")
        << "farbe_hex.ini" << vt
        << QByteArray("Mo|480|90|Diffnum|V|/|Audimax|255\n"
                      "Mo|481|90|Diffnum|V|/|Audimax|65280\n"
                      "Mo|482|90|Diffnum|V|/|Audimax|16711680\n"
                      "Mo|483|90|Diffnum|V|/|Audimax|0\n"
                      "Mo|484|90|Diffnum|V|/|Audimax|0");
    QTest::newRow("letters as numbers")
        << "beginn_buchstaben.ini" << vt
        << QByteArray("Mo|480|90|Diffnum|V|/|Audimax|0\n"
                      "Di|480|90|Diffnum|V|/|Audimax|0\n"
                      "Mi|480|90|Diffnum|V|/|Audimax|0");
    QTest::newRow("section 0 with only Vorlesung")
        << "nur_vorlesung.ini" << vt << QByteArray("Mo|480|90|Diskrete Mathematik|V|/|Audimax|0");
    QTest::newRow("sections 0, 1, 3")
        << "luecke.ini" << QByteArray("Mit Luecke")
        << QByteArray("Mo|480|90|Null|V|/|Audimax|0\nDi|480|90|Eins|V|/|Audimax|0\n"
                      "Mi|480|90|Drei|V|/|Audimax|0");
    // Numeric order, not the file's or the texts' ("20" before "3"); only
    // names as Save writes numbers, up to 999999; empty sections skipped.
    QTest::newRow("sections far apart")
        << "luecken.ini" << vt
        << QByteArray("Mo|480|90|Drei|V|/|Audimax|0\nMo|480|90|Zwanzig|V|/|Audimax|0\n"
                      "Mo|480|90|Letzte|V|/|Audimax|0");
    QTest::newRow("sections out of order")
        << "unsortiert.ini" << vt
        << QByteArray("Mo|900|90|A|V|/|Audimax|0\nMo|900|90|A2|V|/|Audimax|0\n"
                      "Mi|600|90|B|V|/|Audimax|0\nFr|600|90|C|V|/|Audimax|0");
    QTest::newRow("section names are texts")
        << "abschnittsnamen.ini" << vt << QByteArray("Mo|480|90|Null|V|/|Audimax|0");
    QTest::newRow("[ without ] is a key") << "klammer_ohne_ende.ini" << vt
                                          << QByteArray("Mo|480|90|Diffnum|V|/|Audimax|0");
    QTest::newRow("lines before the first section")
        << "vor_dem_ersten_abschnitt.ini" << QByteArray("Mit Abschnitt") << QByteArray();
    QTest::newRow("key lines")
        << "schluessel.ini" << QByteArray("")
        << QByteArray("Mo|480|90|a=b=c||/|=|0\nMo|480|90|Diffnum|V|/|Audimax|0");
    QTest::newRow("integer limits")
        << "grenzwerte.ini" << vt
        << QByteArray("Mo|-2147483648|90|Diffnum|V|/|Audimax|-2147483648\n"
                      "Fr|2147483647|-2147483648|Diffnum|V|/|Audimax|2147483647\n"
                      "Sat|1|90|Diffnum|V|/|Audimax|0\n"
                      "Di|480|90|Diffnum|V|/|Audimax|0");
    // Values of Woche read exactly; every other one is every week.
    QTest::newRow("week kinds")
        << "woche.ini" << QByteArray("Wochen")
        << QByteArray("Mo|480|90|Jede|V|/|Audimax|0\n"
                      "Mo|480|90|A-Woche|V|/|Audimax|0|A\n"
                      "Mo|480|90|B-Woche|V|/|Audimax|0|B\n"
                      "Di|480|90|Name in kleinen Buchstaben, Wert in Anf\xFChrungszeichen|V|/|Audimax|0|B\n"
                      "Di|480|90|klein|V|/|Audimax|0\n"
                      "Di|480|90|anderer Wert|V|/|Audimax|0\n"
                      "Mi|480|90|leer|V|/|Audimax|0\n"
                      "Mi|480|90|Woche steht vorn|V|/|Audimax|0|A");
    QTest::newRow("empty file") << "leer.ini" << vt << QByteArray();
    QTest::newRow("blank lines only") << "nur_leerzeilen.ini" << vt << QByteArray();
    QTest::newRow("not an INI file") << "postscript.ini" << vt << QByteArray();
    QTest::newRow("binary junk") << "binaer.ini" << vt << QByteArray();
    QTest::newRow("binary junk around an entry")
        << "binaer_mit_eintrag.ini" << QByteArray("Im M\xFCll")
        << QByteArray("Do|480|90|Gefunden|V|/|Audimax|0");
}

void TestStorage::planDateien()
{
    QFETCH(QString, datei);
    QFETCH(QByteArray, titel);
    QFETCH(QByteArray, eintraege);
    const geladener_plan g = plan_lesen(ansicht(fixture(datei)));
    QCOMPARE(bytes(g.titel), titel);
    QCOMPARE(beschreiben(g.tabelle), eintraege);
    QVERIFY(!g.mehr_als_101);
    // Compares neighbours by sortwert, the order of the table. Equal values are allowed, since two
    // entries may begin at the same time on the same day. With fewer than two entries there is
    // nothing to compare.
    for (int i = 1; i < g.tabelle.anzahl; ++i)
        QVERIFY(sortwert(g.tabelle.plan[i - 1].Tag, g.tabelle.plan[i - 1].Beginn)
                <= sortwert(g.tabelle.plan[i].Tag, g.tabelle.plan[i].Beginn));
}

void TestStorage::mehrAls101Abschnitte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("gelesen");  // the sections read, in table order
    QTest::addColumn<bool>("mehr");

    QTest::newRow("101") << viele_abschnitte(101) << nummern(101) << false;
    QTest::newRow("102") << viele_abschnitte(102) << nummern(101) << true;
    QTest::newRow("150") << viele_abschnitte(150) << nummern(101) << true;
    // 102 sections, whatever numbers they have: one is not read.
    QTest::newRow("101 missing, 102 there") << viele_abschnitte(103, 101) << nummern(101) << true;
    QTest::newRow("gap before 101, 102 there")
        << viele_abschnitte(103, 50) << nummern(102, 50) << true;
    QTest::newRow("gap, 101 in all") << viele_abschnitte(102, 50) << nummern(102, 50) << false;
    QTest::newRow("101 first in the file")
        << QByteArray("[101]\r\nVorlesung=E101\r\n") + viele_abschnitte(101) << nummern(101) << true;
    // Read in numeric order, kept by number: the last one in the file is
    // the lowest and is read, the highest is the one left out.
    QByteArray rueckwaerts;
    for (int i = 101; i >= 0; --i)
        rueckwaerts += abschnitt(i * 1000);
    QList<int> tausender;
    for (int i = 0; i <= 100; ++i)
        tausender << i * 1000;
    QTest::newRow("102 far apart, backwards") << rueckwaerts << tausender << true;
    // The bounds of a section number: the highest one, and one beyond it
    // that is no entry at all.
    QTest::newRow("highest section number")
        << abschnitt(999999) + abschnitt(1000000) + abschnitt(7) << QList<int>{7, 999999} << false;
}

void TestStorage::mehrAls101Abschnitte()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, gelesen);
    QFETCH(bool, mehr);
    const geladener_plan g = plan_lesen(ansicht(text));
    QCOMPARE(g.tabelle.anzahl, gelesen.size());
    QCOMPARE(g.mehr_als_101, mehr);
    for (int i = 0; i < g.tabelle.anzahl; ++i) {
        QCOMPARE(g.tabelle.plan[i].Beginn, gelesen[i]);
        QCOMPARE(bytes(g.tabelle.plan[i].Vorlesung), "E" + QByteArray::number(gelesen[i]));
    }
}

void TestStorage::stueckweiseWieGanz_data()
{
    QTest::addColumn<QByteArray>("text");
    const QStringList dateien = QDir(QStringLiteral(HORALO_TESTDATA "/ini")).entryList(QDir::Files);
    // Guards against a wrong folder, where the list would be empty and the test would pass on the
    // few rows below. A fixture added to the folder is picked up without a change here.
    QVERIFY(dateien.size() > 20);
    for (const QString& d : dateien)
        QTest::newRow(qPrintable(d)) << fixture(d);
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF");
    // Splits fall inside the mark, inside characters of two to four bytes and inside a sequence
    // that breaks off at the line end. The text ends with a CR that no LF follows.
    QTest::newRow("BOM and multi-byte characters")
        << QByteArray("\xEF\xBB\xBF[Titel]\r\nCaption=\xF0\x9F\x98\x80\xC3\xA4\xE2\x82\xAC\xE2\x82\r\n"
                      "[0]\r\nVorlesung=\"\xC3\x9C\"\r");
    QTest::newRow("quoted long value")
        << QByteArray("[0]\r\nVorlesung=\"" + QByteArray(2100, 'q') + "\"   \r\nTyp='x'");
    // The first header runs to its last ], so its name is longer than "0". The second is closed
    // after the 0 because only x follows. Tag must therefore land in section 0, with the tabs
    // before its = dropped.
    QTest::newRow("long header and key")
        << QByteArray("[ " + QByteArray(300, ' ') + "0" + QByteArray(300, ' ') + "]]x]\r\n"
                      "[" + QByteArray(300, ' ') + "0 ]" + QByteArray(300, 'x') + "\r\nTag" +
                      QByteArray(300, '\t') + "= Fr\r\n");
    QTest::newRow("more than 101") << viele_abschnitte(102);
}

void TestStorage::stueckweiseWieGanz()
{
    QFETCH(QByteArray, text);
    // Reading in one piece sets the expected result; this test checks only that pieces make no
    // difference, while planDateien checks the values themselves.
    const geladener_plan ganz = plan_lesen(ansicht(text));
    const QByteArray erwartet = beschreiben(ganz.tabelle);
    // Every size up to 300, then a coarser sweep for the big inputs.
    const qsizetype groesste = std::max<qsizetype>(text.size(), 1);
    // The piece sizes are 1 to 300, then 397, 494 and so on up to the size of the text. An empty
    // text still gets one round, in which only fertig() is called.
    for (qsizetype teil = 1; teil <= groesste; teil += (teil < 300 ? 1 : 97)) {
        planleser leser;
        for (qsizetype i = 0; i < text.size(); i += teil)
            leser.lesen(ansicht(text.mid(i, teil)));
        const geladener_plan g = leser.fertig();
        QCOMPARE(bytes(g.titel), bytes(ganz.titel));
        QCOMPARE(beschreiben(g.tabelle), erwartet);
        QCOMPARE(g.mehr_als_101, ganz.mehr_als_101);
    }
    // Empty pieces change nothing.
    planleser leser;
    for (const char c : text) {
        leser.lesen({});
        leser.lesen(std::string_view(&c, 1));
    }
    leser.lesen({});
    QCOMPARE(beschreiben(leser.fertig().tabelle), erwartet);
}

void TestStorage::schreibenWieGoldeneDatei()
{
    plantabelle t;
    // Inserted out of order: the file lists them as the table holds them.
    einfuegen(t, eintrag("Fr", -30, 0, "a=b;c", "S", "", "[Raum]", -16777216));
    einfuegen(t, eintrag("Di", 615, 45, "\xDC" "bung zur Analysis", "\xDC", " - ", "HS 2", 255));
    einfuegen(t, eintrag("Mo", 495, 90, "Analysis I", "V", "/", "Audimax", 0));
    const std::string geschrieben = plan_schreiben("Pers\xF6nlicher Stundenplan WS", t);
    QCOMPARE(bytes(geschrieben), fixture("gespeichert.ini"));

    // Read back: the same table, except that the separator loses its blanks.
    const geladener_plan g = plan_lesen(geschrieben);
    QCOMPARE(bytes(g.titel), QByteArray("Pers\xF6nlicher Stundenplan WS"));
    QCOMPARE(beschreiben(g.tabelle), QByteArray("Mo|495|90|Analysis I|V|/|Audimax|0\n"
                                                "Di|615|45|\xDC" "bung zur Analysis|\xDC|-|HS 2|255\n"
                                                "Fr|-30|0|a=b;c|S||[Raum]|-16777216"));
}

// An entry held every week is written as ever; an A- or B-week entry gets
// one more key after the others. Read back and written again, byte for byte.
void TestStorage::schreibenMitWoche()
{
    plantabelle t;
    plantype jede = eintrag("Mo", 495, 90, "Analysis I", "V", "/", "Audimax", 0);
    plantype a = eintrag("Mo", 600, 90, "Numerik", "\xDC", "/", "HS 2", 255);
    a.Woche = wochenart::A;
    plantype b = eintrag("Di", 615, 45, "Algebra", "S", "-", "R 3", -1);
    b.Woche = wochenart::B;
    einfuegen(t, b);
    einfuegen(t, a);
    einfuegen(t, jede);

    const QByteArray erwartet = "[Titel]\r\nCaption=Plan\r\n"
                                "[0]\r\nVorlesung=Analysis I\r\nTyp=V\r\nTrennzeichen=/\r\n"
                                "Hoersaal=Audimax\r\nTag=Mo\r\nFarbe=0\r\nBeginn=495\r\nDauer=90\r\n"
                                "[1]\r\nVorlesung=Numerik\r\nTyp=\xDC\r\nTrennzeichen=/\r\n"
                                "Hoersaal=HS 2\r\nTag=Mo\r\nFarbe=255\r\nBeginn=600\r\nDauer=90\r\n"
                                "Woche=A\r\n"
                                "[2]\r\nVorlesung=Algebra\r\nTyp=S\r\nTrennzeichen=-\r\n"
                                "Hoersaal=R 3\r\nTag=Di\r\nFarbe=-1\r\nBeginn=615\r\nDauer=45\r\n"
                                "Woche=B\r\n";
    const std::string geschrieben = plan_schreiben("Plan", t);
    QCOMPARE(bytes(geschrieben), erwartet);

    const geladener_plan g = plan_lesen(geschrieben);
    QCOMPARE(beschreiben(g.tabelle), beschreiben(t));
    QCOMPARE(beschreiben(g.tabelle), QByteArray("Mo|495|90|Analysis I|V|/|Audimax|0\n"
                                                "Mo|600|90|Numerik|\xDC|/|HS 2|255|A\n"
                                                "Di|615|45|Algebra|S|-|R 3|-1|B"));
    QCOMPARE(bytes(plan_schreiben(g.titel, g.tabelle)), erwartet);
}

void TestStorage::leererPlanNurTitel()
{
    const plantabelle t;
    const std::string geschrieben = plan_schreiben("Leer", t);
    QCOMPARE(bytes(geschrieben), QByteArray("[Titel]\r\nCaption=Leer\r\n"));
    const geladener_plan g = plan_lesen(geschrieben);
    QCOMPARE(bytes(g.titel), QByteArray("Leer"));
    QCOMPARE(g.tabelle.anzahl, 0);
}

void TestStorage::rundreiseAlleDruckbaren1252Zeichen()
{
    // Framed, since blanks and quotation marks at the ends of a value are
    // lost by the reading rules.
    const std::string alle = "<" + alle_druckbaren() + ">";
    QCOMPARE(alle.size(), std::size_t(2 + 95 + 123));
    plantabelle t;
    einfuegen(t, eintrag(alle.c_str(), 600, 90, alle.c_str(), alle.c_str(), alle.c_str(),
                            alle.c_str(), 0x123456));
    // Each character alone too, where a lone one survives.
    for (char c : alle_druckbaren()) {
        if (c == ' ')
            continue;
        const std::string s(1, c);
        einfuegen(t, eintrag("Di", 600, 90, s.c_str(), s.c_str(), s.c_str(), s.c_str(), 0));
        if (t.anzahl == plangroesse)
            break;
    }
    const geladener_plan g = plan_lesen(plan_schreiben(alle, t));
    QCOMPARE(bytes(g.titel), bytes(alle));
    QCOMPARE(g.tabelle.anzahl, t.anzahl);
    QCOMPARE(beschreiben(g.tabelle), beschreiben(t));
}

void TestStorage::rundreiseGrenzwerte()
{
    constexpr int maxi = std::numeric_limits<int>::max();
    constexpr int mini = std::numeric_limits<int>::min();
    plantabelle t;
    // Begin times whose hhmm numbers leave the 32-bit range.
    einfuegen(t, eintrag("Mo", maxi, maxi, "max", "V", "/", "A", maxi));
    einfuegen(t, eintrag("Mo", mini, mini, "min", "V", "/", "A", mini));
    einfuegen(t, eintrag("Fr", 1288490208, -1, "knapp", "V", "/", "A", -1));
    const geladener_plan g = plan_lesen(plan_schreiben("Grenzen", t));
    QCOMPARE(beschreiben(g.tabelle), beschreiben(t));
    QCOMPARE(g.tabelle.plan[g.tabelle.anzahl - 1].Beginn, maxi);
}

void TestStorage::rundreiseVollerPlan()
{
    plantabelle t;
    for (int i = 0; i < plangroesse; ++i) {
        const std::string name = "Vorlesung " + std::to_string(plangroesse - i);
        einfuegen(t, eintrag(i % 2 ? "Mi" : "Di", 480 + (plangroesse - i) % 7, 90, name.c_str(),
                                "V", "/", "HS", i));
    }
    QCOMPARE(t.anzahl, plangroesse);
    const geladener_plan g = plan_lesen(plan_schreiben("Voll", t));
    QVERIFY(!g.mehr_als_101);
    QCOMPARE(beschreiben(g.tabelle), beschreiben(t));
}

// Starts the tests with a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
