// The timetable file under stress: the fuzzers' findings as regression rows,
// and huge or broken input through the streaming reader, with its peak memory.
#include "model/plan.h"
#include "storage/plandatei.h"
#include "stress/erzeugen.h"
#include "stress/speicher.h"

#include <QtTest>

#include "planhilfen.h"

#include <string>
#include <string_view>

using namespace horalo;
using namespace planhilfen;
using stress::art;

Q_DECLARE_METATYPE(art)

class TestStress : public QObject {
    Q_OBJECT

private slots:
    void rundreise_data();
    void rundreise();
    void eingetippteAnfuehrungszeichen();
    void grosseEingaben_data();
    void grosseEingaben();
    void nullbytesUndEinzelneCr();
};

// Open, then Save and Open again, then once more: what the first Open gives,
// what the second gives, and the third must equal the second.
void TestStress::rundreise_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QByteArray>("tabelle");
    QTest::addColumn<QByteArray>("titelWieder");
    QTest::addColumn<QByteArray>("tabelleWieder");

    // Found by fuzz_oeffnen: Save wrote these values bare, and reading took
    // one more pair of quotation marks off each.
    QTest::newRow("quoted quotation marks keep theirs")
        << QByteArray("[Titel]\r\nCaption=\"'Zitat'\"\r\n[0]\r\nVorlesung=\"\"Faust\"\"\r\n"
                      "Typ='\"'\r\nTrennzeichen=\"''\"\r\nHoersaal=\"'\"")
        << QByteArray("'Zitat'") << QByteArray("Mo|480|90|\"Faust\"|\"|''|'|0")
        << QByteArray("'Zitat'") << QByteArray("Mo|480|90|\"Faust\"|\"|''|'|0");
    QTest::newRow("quoted value at the length limit")
        << QByteArray("[0]\r\nVorlesung=\"\"" + QByteArray(2045, 'q') + "\"\"")
        << QByteArray("Pers\xF6nlicher Stundenplan")
        << QByteArray("Mo|480|90|\"" + QByteArray(2045, 'q') + "\"|V|/|Audimax|0")
        << QByteArray("Pers\xF6nlicher Stundenplan")
        << QByteArray("Mo|480|90|\"" + QByteArray(2045, 'q') + "\"|V|/|Audimax|0");
    // Blanks inside quotation marks survive one Open; Save writes them bare
    // and the next Open drops them, as it drops the blanks the user typed.
    QTest::newRow("quoted blanks go on the second Open")
        << QByteArray("[Titel]\r\nCaption=\" Plan \"\r\n[0]\r\nVorlesung=\" innen Leerraum \"\r\n"
                      "Typ=\" 'a' \"")
        << QByteArray(" Plan ") << QByteArray("Mo|480|90| innen Leerraum | 'a' |/|Audimax|0")
        << QByteArray("Plan") << QByteArray("Mo|480|90|innen Leerraum|'a'|/|Audimax|0");
    QTest::newRow("a quoted day with blanks sorts anew")
        << QByteArray("[0]\r\nTag=\" Di \"\r\nBeginn=600\r\n[1]\r\nTag=Mo\r\nBeginn=700")
        << QByteArray("Pers\xF6nlicher Stundenplan")
        << QByteArray(" Di |600|90|Diffnum|V|/|Audimax|0\nMo|700|90|Diffnum|V|/|Audimax|0")
        << QByteArray("Pers\xF6nlicher Stundenplan")
        << QByteArray("Mo|700|90|Diffnum|V|/|Audimax|0\nDi|600|90|Diffnum|V|/|Audimax|0");
}

void TestStress::rundreise()
{
    QFETCH(QByteArray, datei);
    QFETCH(QByteArray, titel);
    QFETCH(QByteArray, tabelle);
    QFETCH(QByteArray, titelWieder);
    QFETCH(QByteArray, tabelleWieder);

    const geladener_plan g = plan_lesen(ansicht(datei));
    QCOMPARE(bytes(g.titel), titel);
    QCOMPARE(beschreiben(g.tabelle), tabelle);

    const geladener_plan wieder = plan_lesen(plan_schreiben(g.titel, g.tabelle));
    QCOMPARE(bytes(wieder.titel), titelWieder);
    QCOMPARE(beschreiben(wieder.tabelle), tabelleWieder);

    const geladener_plan dritte = plan_lesen(plan_schreiben(wieder.titel, wieder.tabelle));
    QCOMPARE(bytes(dritte.titel), titelWieder);
    QCOMPARE(beschreiben(dritte.tabelle), tabelleWieder);
}

void TestStress::eingetippteAnfuehrungszeichen()
{
    plantabelle t;
    plantype e;
    e.Tag = "Di";
    e.Beginn = beginn_aus_text("1015");
    e.Dauer = 90;
    e.Vorlesung = "\"Faust\"";
    e.Typ = "'V'";
    e.Trennzeichen = "'/'";
    e.Hoersaal = " \"HS 1\" ";
    einfuegen(t, e);
    const std::string datei = plan_schreiben("\"Mein\" Plan", t);
    QVERIFY2(datei.find("Vorlesung=\"\"Faust\"\"\r\n") != std::string::npos, datei.c_str());
    QVERIFY2(datei.find("Caption=\"Mein\" Plan\r\n") != std::string::npos, datei.c_str());

    const geladener_plan g = plan_lesen(datei);
    QCOMPARE(bytes(g.titel), QByteArray("\"Mein\" Plan"));
    QCOMPARE(beschreiben(g.tabelle), QByteArray("Di|615|90|\"Faust\"|'V'|'/'|\"HS 1\"|0"));
}

void TestStress::grosseEingaben_data()
{
    QTest::addColumn<art>("eingabe");
    QTest::addColumn<qlonglong>("einheiten");  // bytes, lines or sections
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("mehr");
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QByteArray>("erste");   // Vorlesung of plan[0]
    QTest::addColumn<QByteArray>("letzte");  // Vorlesung of plan[anzahl - 1]

    const QByteArray vorgabe("Pers\xF6nlicher Stundenplan");
    constexpr qlonglong mib = 1024 * 1024;
    // One endless line without "=": nothing, not even the section behind it.
    QTest::newRow("1 GiB of zeros, then a section")
        << art::nullen << 1024 * mib << 0 << false << vorgabe << QByteArray() << QByteArray();
    QTest::newRow("100 MiB of lone CRs, then an entry")
        << art::zeilenenden << 100 * mib << 1 << false << vorgabe << QByteArray("danach")
        << QByteArray("danach");
    // The first "Tag" of the section wins; the other ten million are passed over.
    QTest::newRow("10 million short lines")
        << art::kurze_zeilen << qlonglong(10000000) << 1 << false << QByteArray("Viele Zeilen")
        << QByteArray("Diffnum") << QByteArray("Diffnum");
    QTest::newRow("a million sections") << art::abschnitte << qlonglong(1000000) << 101 << true
                                        << vorgabe << QByteArray("V0") << QByteArray("V100");
    QTest::newRow("a million copies of section 0")
        << art::gleiche_abschnitte << qlonglong(1000000) << 1 << false << vorgabe
        << QByteArray("V0") << QByteArray("V0");
}

void TestStress::grosseEingaben()
{
    QFETCH(art, eingabe);
    QFETCH(qlonglong, einheiten);
    QFETCH(int, anzahl);
    QFETCH(bool, mehr);
    QFETCH(QByteArray, titel);
    QFETCH(QByteArray, erste);
    QFETCH(QByteArray, letzte);

    geladener_plan g;
    long long gelesen = 0;
    const long long zuwachs = stress::spitzenzuwachs([&] {
        planleser leser;
        stress::erzeugen(eingabe, einheiten, [&](std::string_view s) {
            gelesen += static_cast<long long>(s.size());
            leser.lesen(s);
        });
        g = leser.fertig();
    });
    QVERIFY2(zuwachs >= 0, "no peak memory in /proc/self");
    qInfo("%lld MiB read, resident peak grew by %lld KiB", gelesen >> 20, zuwachs);
    // A few values and one piece, whatever the size.
    QVERIFY2(zuwachs < 4096, qPrintable(QString::number(zuwachs)));

    QCOMPARE(g.tabelle.anzahl, anzahl);
    QCOMPARE(g.mehr_als_101, mehr);
    QCOMPARE(bytes(g.titel), titel);
    if (anzahl > 0) {
        QCOMPARE(bytes(g.tabelle.plan[0].Vorlesung), erste);
        QCOMPARE(bytes(g.tabelle.plan[anzahl - 1].Vorlesung), letzte);
    }
    if (eingabe == art::kurze_zeilen)
        QCOMPARE(bytes(g.tabelle.plan[0].Tag), QByteArray("Di"));
}

// NUL is a byte like any other, a lone CR ends a line.
void TestStress::nullbytesUndEinzelneCr()
{
    QFile f(QStringLiteral(HORALO_STRESSDATA "/nul_und_cr.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray datei = f.readAll();
    const geladener_plan g = plan_lesen(ansicht(datei));
    QCOMPARE(bytes(g.titel), QByteArray("Mit\0Null", 8));
    // "[1\0]" is no section "1"; "6\0" is no integer; "\0Tag" is no "Tag".
    static const char erwartet[] = "Mo|480|90|Diffnum|V|/|Audimax|0\n"
                                   "Di|480|90|A\0B|\0|/|\0|0";
    QCOMPARE(beschreiben(g.tabelle), QByteArray(erwartet, sizeof erwartet - 1));
}

QTEST_GUILESS_MAIN(TestStress)
#include "test_stress.moc"
