// Dated sittings, an entry's span and cancelled dates, the semester: the
// plain data and how the timetable file carries them.
#include "model/plan.h"
#include "model/zeile.h"
#include "storage/plandatei.h"

#include <QtTest>

#include "planhilfen.h"
#include "referenz/leser.h"

using namespace horalo;
using namespace planhilfen;

namespace {

datum d(const char* text)
{
    const std::optional<datum> x = datum_aus_text(text);
    if (!x)
        qFatal("no date: %s", text);
    return *x;
}

plantype eintrag(const char* tag, int beginn, const char* vorlesung)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = 90;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = "HS 1";
    return e;
}

termintype termin(const char* tag, int beginn, int dauer, const char* vorlesung, const char* typ = "V")
{
    termintype s;
    s.Datum = d(tag);
    s.Beginn = beginn;
    s.Dauer = dauer;
    s.Vorlesung = vorlesung;
    s.Typ = typ;
    s.Trennzeichen = "/";
    s.Hoersaal = "HS 1";
    return s;
}

// The new parts of a table, one line each: the sittings as
// Datum|Tag|Beginn|Dauer|Vorlesung|Typ|Trennzeichen|Hoersaal|Farbe, each
// entry's span and cancelled dates, the semester.
QByteArray neueTeile(const plantabelle& t)
{
    QByteArrayList z;
    for (const termintype& s : t.termine)
        z << bytes(datum_text(s.Datum)) + '|' + bytes(s.Tag) + '|' + QByteArray::number(s.Beginn) + '|'
                 + QByteArray::number(s.Dauer) + '|' + bytes(s.Vorlesung) + '|' + bytes(s.Typ) + '|'
                 + bytes(s.Trennzeichen) + '|' + bytes(s.Hoersaal) + '|' + QByteArray::number(s.Farbe);
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[std::size_t(i)];
        if (!e.Ab && !e.Bis && e.Ausfall.empty())
            continue;
        QByteArray zeile = "entry " + QByteArray::number(i) + ':';
        if (e.Ab)
            zeile += " ab " + bytes(datum_text(*e.Ab));
        if (e.Bis)
            zeile += " bis " + bytes(datum_text(*e.Bis));
        for (const datum& a : e.Ausfall)
            zeile += " aus " + bytes(datum_text(a));
        z << zeile;
    }
    const semesterdaten& s = t.semester;
    if (!s.leer()) {
        QByteArray zeile = "semester";
        if (s.von)
            zeile += " von " + bytes(datum_text(*s.von));
        if (s.bis)
            zeile += " bis " + bytes(datum_text(*s.bis));
        if (!s.land.empty())
            zeile += " land " + bytes(s.land);
        for (const datumsspanne& f : s.frei)
            zeile += " frei " + bytes(datum_text(f.von)) + ':' + bytes(datum_text(f.bis));
        z << zeile;
    }
    return z.join('\n');
}

// A semester with all of it: spans, cancelled dates, sittings in any order.
plantabelle ganzesSemester()
{
    plantabelle t;
    plantype tutorium = eintrag("Di", 600, "Tutorium");
    tutorium.Ab = d("2026-10-27");
    tutorium.Bis = d("2026-12-22");
    tutorium.Woche = wochenart::B;
    einfuegen(t, tutorium);
    plantype analysis = eintrag("Mo", 495, "Analysis I");
    ausfall_hinzufuegen(analysis, d("2026-12-07"));
    ausfall_hinzufuegen(analysis, d("2026-11-09"));
    einfuegen(t, analysis);
    einfuegen(t, eintrag("Sa", 600, "Repetitorium"));
    termintype klausur = termin("2027-02-08", 600, 120, "Analysis I", "Klausur");
    klausur.Farbe = 0xFF;
    termin_einfuegen(t, klausur);
    termin_einfuegen(t, termin("2026-11-09", 495, 90, "Analysis I"));
    termin_einfuegen(t, termin("2027-01-13", 540, 360, "Blockseminar", "S"));
    termin_einfuegen(t, termin("2027-01-12", 540, 360, "Blockseminar", "S"));
    t.semester.von = d("2026-10-12");
    t.semester.bis = d("2027-02-05");
    t.semester.land = "BY";
    t.semester.frei = {{d("2026-12-24"), d("2027-01-06")}, {d("2026-11-02"), d("2026-11-06")}};
    return t;
}

}  // namespace

class TestTermine : public QObject {
    Q_OBJECT

private slots:
    void datumstext_data();
    void datumstext();
    void termineSortiert();
    void terminzeile();
    void ausfallEinmalUndSortiert();
    void rundreise();
    void wochenplanOhneNeueTeileUnveraendert();
    void alterLeserLiestDieWoche();
    void lesen_data();
    void lesen();
    void mehrAls500Termine();
};

void TestTermine::datumstext_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("gelesen");  // empty: no date
    QTest::newRow("plain") << QByteArray("2027-02-08") << QByteArray("2027-02-08");
    QTest::newRow("blanks around") << QByteArray(" 2026-11-09\t") << QByteArray("2026-11-09");
    QTest::newRow("leap day") << QByteArray("2028-02-29") << QByteArray("2028-02-29");
    QTest::newRow("no leap day") << QByteArray("2027-02-29") << QByteArray();
    QTest::newRow("month 13") << QByteArray("2027-13-01") << QByteArray();
    QTest::newRow("day 0") << QByteArray("2027-01-00") << QByteArray();
    QTest::newRow("German form") << QByteArray("08.02.2027") << QByteArray();
    QTest::newRow("short year") << QByteArray("27-02-08") << QByteArray();
    QTest::newRow("sign") << QByteArray("+027-02-08") << QByteArray();
    QTest::newRow("time behind") << QByteArray("2027-02-08T10") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestTermine::datumstext()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, gelesen);
    const std::optional<datum> x = datum_aus_text(ansicht(text));
    QCOMPARE(x.has_value(), !gelesen.isEmpty());
    if (x)
        QCOMPARE(bytes(datum_text(*x)), gelesen);
}

// By date and begin, equal ones in the order they came; the day follows the
// date; a full list takes no more.
void TestTermine::termineSortiert()
{
    plantabelle t;
    QCOMPARE(termin_einfuegen(t, termin("2027-02-08", 600, 120, "Klausur")), 0);
    QCOMPARE(termin_einfuegen(t, termin("2026-11-09", 600, 90, "frueher")), 0);
    QCOMPARE(termin_einfuegen(t, termin("2027-02-08", 480, 60, "vorher")), 1);
    QCOMPARE(termin_einfuegen(t, termin("2027-02-08", 600, 30, "gleich")), 3);
    termintype falscherTag = termin("2027-01-16", 600, 30, "Samstag");
    falscherTag.Tag = "Mo";
    falscherTag.Woche = wochenart::A;
    QCOMPARE(termin_einfuegen(t, falscherTag), 1);
    QCOMPARE(t.termine[1].Tag, std::string("Sa"));
    QCOMPARE(t.termine[1].Woche, wochenart::jede);
    QStringList namen;
    for (const termintype& s : t.termine)
        namen << QString::fromStdString(s.Vorlesung);
    QCOMPARE(namen, (QStringList{"frueher", "Samstag", "vorher", "Klausur", "gleich"}));

    termin_loeschen(t, 3);
    termin_loeschen(t, 99);
    termin_loeschen(t, -1);
    QCOMPARE(int(t.termine.size()), 4);
    QCOMPARE(t.termine[3].Vorlesung, std::string("gleich"));

    while (int(t.termine.size()) < termingroesse)
        QVERIFY(termin_einfuegen(t, termin("2027-03-01", 600, 30, "voll")));
    QVERIFY(!termin_einfuegen(t, termin("2026-01-01", 600, 30, "zu viel")));
    QCOMPARE(int(t.termine.size()), termingroesse);
    QCOMPARE(t.termine.front().Vorlesung, std::string("frueher"));
}

void TestTermine::terminzeile()
{
    termintype s = termin("2027-02-08", 600, 120, "Analysis I", "Klausur");
    plantabelle t;
    termin_einfuegen(t, s);
    QCOMPARE(bytes(horalo::terminzeile(t.termine[0])),
             QByteArray("Mo 08.02.2027 10:00-12:00 (120 min) Analysis I Klausur / HS 1"));
    termin_einfuegen(t, termin("2027-01-16", 540, 45, "Tut", "\xDC"));
    QCOMPARE(bytes(horalo::terminzeile(t.termine[0])),
             QByteArray("Sa 16.01.2027 09:00-09:45 (45 min)  Tut     \xDC / HS 1"));
}

void TestTermine::ausfallEinmalUndSortiert()
{
    plantype e = eintrag("Mo", 495, "Analysis I");
    QVERIFY(ausfall_hinzufuegen(e, d("2026-12-07")));
    QVERIFY(ausfall_hinzufuegen(e, d("2026-11-09")));
    QVERIFY(!ausfall_hinzufuegen(e, d("2026-12-07")));
    QCOMPARE(e.Ausfall, (std::vector<datum>{d("2026-11-09"), d("2026-12-07")}));
    QVERIFY(!ausfall_entfernen(e, d("2026-11-16")));
    QVERIFY(ausfall_entfernen(e, d("2026-11-09")));
    QCOMPARE(e.Ausfall, (std::vector<datum>{d("2026-12-07")}));
    // Each fits the one line of the file.
    for (int i = 0; i < 400; ++i)
        ausfall_hinzufuegen(e, aus_tagnummer(tagnummer(d("2026-10-01")) + i));
    QCOMPARE(int(e.Ausfall.size()), ausfallgrenze);
}

// Save and Open keep every part, and a second Save writes the same bytes.
void TestTermine::rundreise()
{
    const plantabelle t = ganzesSemester();
    const std::string datei = plan_schreiben("WS 26/27", t);
    const geladener_plan g = plan_lesen(datei);
    QCOMPARE(beschreiben(g.tabelle), beschreiben(t));
    QCOMPARE(neueTeile(g.tabelle), neueTeile(t));
    QCOMPARE(neueTeile(t),
             QByteArray("2026-11-09|Mo|495|90|Analysis I|V|/|HS 1|0\n"
                        "2027-01-12|Di|540|360|Blockseminar|S|/|HS 1|0\n"
                        "2027-01-13|Mi|540|360|Blockseminar|S|/|HS 1|0\n"
                        "2027-02-08|Mo|600|120|Analysis I|Klausur|/|HS 1|255\n"
                        "entry 0: aus 2026-11-09 aus 2026-12-07\n"
                        "entry 1: ab 2026-10-27 bis 2026-12-22\n"
                        "semester von 2026-10-12 bis 2027-02-05 land BY frei 2026-12-24:2027-01-06 "
                        "frei 2026-11-02:2026-11-06"));
    QCOMPARE(g.termine_ohne_datum, 0);
    QVERIFY(!g.mehr_als_500);
    QCOMPARE(plan_schreiben("WS 26/27", g.tabelle), datei);
    // The parts as the file shows them to someone who reads it.
    const QByteArray text = bytes(datei);
    QVERIFY(text.contains("[0]\r\nVorlesung=Analysis I\r\nTyp=V\r\nTrennzeichen=/\r\nHoersaal=HS 1\r\nTag=Mo\r\n"
                          "Farbe=0\r\nBeginn=495\r\nDauer=90\r\nAusfall=2026-11-09,2026-12-07\r\n"));
    QVERIFY(text.contains("Woche=B\r\nAb=2026-10-27\r\nBis=2026-12-22\r\n"));
    QVERIFY(text.contains("[Termin3]\r\nDatum=2027-02-08\r\nVorlesung=Analysis I\r\nTyp=Klausur\r\n"
                          "Trennzeichen=/\r\nHoersaal=HS 1\r\nFarbe=255\r\nBeginn=600\r\nDauer=120\r\n"));
    QVERIFY(text.endsWith("[Semester]\r\nVon=2026-10-12\r\nBis=2027-02-05\r\nLand=BY\r\n"
                          "Frei=2026-12-24:2027-01-06,2026-11-02:2026-11-06\r\n"));
}

// A weekly table writes no new section and no new key: byte for byte the
// file it always was.
void TestTermine::wochenplanOhneNeueTeileUnveraendert()
{
    plantabelle t;
    einfuegen(t, eintrag("Mo", 495, "Analysis I"));
    plantype b = eintrag("Di", 600, "Labor");
    b.Woche = wochenart::B;
    einfuegen(t, b);
    QCOMPARE(bytes(plan_schreiben("Plan", t)),
             QByteArray("[Titel]\r\nCaption=Plan\r\n"
                        "[0]\r\nVorlesung=Analysis I\r\nTyp=V\r\nTrennzeichen=/\r\nHoersaal=HS 1\r\nTag=Mo\r\n"
                        "Farbe=0\r\nBeginn=495\r\nDauer=90\r\n"
                        "[1]\r\nVorlesung=Labor\r\nTyp=V\r\nTrennzeichen=/\r\nHoersaal=HS 1\r\nTag=Di\r\n"
                        "Farbe=0\r\nBeginn=600\r\nDauer=90\r\nWoche=B\r\n"));
}

// A reader that knows only the weekly table (the plain reference reader's
// weekly part) reads the same week from a file with every new part.
void TestTermine::alterLeserLiestDieWoche()
{
    const plantabelle t = ganzesSemester();
    const std::string datei = plan_schreiben("WS 26/27", t);
    const geladener_plan alt = referenz::wochenplan(datei);
    QCOMPARE(beschreiben(alt.tabelle), beschreiben(t));
    QCOMPARE(alt.titel, std::string("WS 26/27"));
    QVERIFY(alt.tabelle.termine.empty());
    QVERIFY(!alt.mehr_als_101);
}

void TestTermine::lesen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("teile");
    QTest::addColumn<int>("ohneDatum");

    const QByteArray kopf = "[Titel]\r\nCaption=T\r\n";
    QTest::newRow("gaps in the numbers, file order differs")
        << kopf + "[Termin7]\r\nDatum=2027-02-08\r\nVorlesung=B\r\n[Termin2]\r\nDatum=2027-02-08\r\nVorlesung=A\r\n"
        << QByteArray("2027-02-08|Mo|480|90|A|V|/|Audimax|0\n2027-02-08|Mo|480|90|B|V|/|Audimax|0") << 0;
    QTest::newRow("defaults of an entry, any case of names")
        << kopf + "[termin0]\r\ndatum=2026-11-09\r\nBEGINN=600\r\n"
        << QByteArray("2026-11-09|Mo|600|90|Diffnum|V|/|Audimax|0") << 0;
    QTest::newRow("Tag and Woche of a sitting are not read")
        << kopf + "[Termin0]\r\nDatum=2027-01-16\r\nTag=Mo\r\nWoche=A\r\n"
        << QByteArray("2027-01-16|Sa|480|90|Diffnum|V|/|Audimax|0") << 0;
    QTest::newRow("no date, a day that does not exist: left out and counted")
        << kopf + "[Termin0]\r\nVorlesung=ohne\r\n[Termin1]\r\nDatum=2027-02-30\r\n[Termin2]\r\nDatum=2027-02-01\r\n"
        << QByteArray("2027-02-01|Mo|480|90|Diffnum|V|/|Audimax|0") << 2;
    QTest::newRow("names that are no sitting") << kopf + "[Termin01]\r\nDatum=2027-02-01\r\n[Termin]\r\nDatum=2027-02-01\r\n"
                                                          "[Termin-1]\r\nDatum=2027-02-01\r\n[Termine0]\r\nDatum=2027-02-01\r\n"
                                               << QByteArray() << 0;
    QTest::newRow("a duplicate section: the first")
        << kopf + "[Termin0]\r\nDatum=2027-02-01\r\n[Termin0]\r\nDatum=2027-03-01\r\n"
        << QByteArray("2027-02-01|Mo|480|90|Diffnum|V|/|Audimax|0") << 0;
    QTest::newRow("cancelled dates: junk left out, sorted, once")
        << kopf + "[0]\r\nAusfall= 2026-12-07 ,x,2026-11-09,,2026-12-07,2026-02-30\r\nAb=2026-10-20\r\nBis=morgen\r\n"
        << QByteArray("entry 0: ab 2026-10-20 aus 2026-11-09 aus 2026-12-07") << 0;
    QTest::newRow("semester, a broken free period left out")
        << kopf + "[Semester]\r\nVon=2026-10-12\r\nBis=2027-02-05\r\nLand=BB\r\nFrei=2026-12-24:2027-01-06,2026-11-02,x:y,2027-01-30:2027-02-01\r\n"
        << QByteArray("semester von 2026-10-12 bis 2027-02-05 land BB frei 2026-12-24:2027-01-06 "
                      "frei 2027-01-30:2027-02-01")
        << 0;
    QTest::newRow("semester with only a state") << kopf + "[semester]\r\nland=NW\r\n"
                                                << QByteArray("semester land NW") << 0;
    QTest::newRow("numbered entries stay entries")
        << kopf + "[Termin0]\r\nDatum=2027-02-01\r\n[0]\r\nVorlesung=E\r\n"
        << QByteArray("2027-02-01|Mo|480|90|Diffnum|V|/|Audimax|0") << 0;
}

void TestTermine::lesen()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, teile);
    QFETCH(int, ohneDatum);
    const geladener_plan g = plan_lesen(ansicht(text));
    QCOMPARE(neueTeile(g.tabelle), teile);
    QCOMPARE(g.termine_ohne_datum, ohneDatum);
    // The plain reference reader agrees, byte by byte and piece by piece.
    const geladener_plan r = referenz::plan(ansicht(text));
    QCOMPARE(neueTeile(r.tabelle), teile);
    QCOMPARE(beschreiben(r.tabelle), beschreiben(g.tabelle));
}

// The lowest-numbered 500 are read, and the reader says there were more.
void TestTermine::mehrAls500Termine()
{
    QByteArray text = "[Titel]\r\nCaption=T\r\n";
    for (int i = termingroesse + 4; i >= 0; --i)
        text += "[Termin" + QByteArray::number(i) + "]\r\nDatum=2027-02-01\r\nBeginn=" + QByteArray::number(i) + "\r\n";
    const geladener_plan g = plan_lesen(ansicht(text));
    QCOMPARE(int(g.tabelle.termine.size()), termingroesse);
    QVERIFY(g.mehr_als_500);
    QCOMPARE(g.tabelle.termine.back().Beginn, termingroesse - 1);
    const geladener_plan genau = plan_lesen(plan_schreiben("T", g.tabelle));
    QCOMPARE(int(genau.tabelle.termine.size()), termingroesse);
    QVERIFY(!genau.mehr_als_500);
}

QTEST_GUILESS_MAIN(TestTermine)
#include "test_termine.moc"
