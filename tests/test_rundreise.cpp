// Horalo's own calendar export read back by its import: the same timetable,
// field for field and in the same order, whatever the entries hold.
#include "kalender/kalender.h"
#include "kalender/kalenderimport.h"
#include "planhilfen.h"

#include <QtTest>

using namespace horalo;
using planhilfen::eintrag;

namespace {

// 2026-12-22 10:40:00 UTC
constexpr std::int64_t exportzeit = 1766400000;

// A sitting's fields as an entry's, to compare them alike.
plantabelle tabelleMit(const plantype& e)
{
    plantabelle t;
    einfuegen(t, e);
    return t;
}

QByteArray kalender(const QByteArrayList& zeilen)
{
    QByteArrayList z{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Campus//Feed//DE",
                     "X-WR-CALNAME:Campus"};
    z += zeilen;
    z += "END:VCALENDAR";
    return z.join("\r\n") + "\r\n";
}

}  // namespace

using eintraege = std::vector<plantype>;
Q_DECLARE_METATYPE(eintraege)

class TestRundreise : public QObject {
    Q_OBJECT

private slots:
    void zurueck_data();
    void zurueck();
    void andereKalenderWieBisher();
    void termineUndAusfallZurueck();
};

void TestRundreise::zurueck_data()
{
    QTest::addColumn<eintraege>("plan");
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QDate>("von");

    const QDate donnerstag(2026, 10, 15);  // the default winter period starts on a Thursday
    const QDate montag(2026, 10, 12);
    QTest::newRow("kinds outside the table, an empty kind, separators, colours")
        << eintraege{
               eintrag("Mo", 495, 90, "Kolloquium", "Koll", "/", "HS 1", 0x00123456),
               eintrag("Di", 600, 90, "Analysis I", "V\xDC", "-", "Audimax", 255),
               eintrag("Mi", 720, 120, "Robotik", "Lab", "", "Halle 3", -1),
               eintrag("Do", 840, 45, "Sprechstunde", "", "|", "", 0x00FFFFFF),
               eintrag("Fr", 480, 90, "Lineare Algebra", "\xDC", "/", "H\xF6rsaal 2", 0),
           }
        << QByteArray("Wintersemester 26/27") << donnerstag;
    QTest::newRow("a lecture that ends in its kind, a kind with a comma")
        << eintraege{
               eintrag("Mo", 600, 90, "Kolloquium (Koll)", "Koll", "/", "SR 1", 0x00800000),
               eintrag("Di", 600, 90, "Recht", "V,S", "/", "SR 2", 0x00008000),
               eintrag("Mi", 600, 90, "", "T", "/", "SR 3", 0x00000080),
               eintrag("Do", 600, 90, "Statik", "V;\\", ",", "SR 4", 0x00000080),
               eintrag("Fr", 600, 90, "Logik", "S", ";", "SR 5, Raum 2", 0x00000080),
               eintrag("Fr", 700, 90, "Mengenlehre", "S", "\\", "SR 6", 0x00000080),
           }
        << QByteArray("Pers\xF6nlicher Stundenplan") << montag;
    QTest::newRow("two equal entries stay two")
        << eintraege{
               eintrag("Mo", 495, 90, "Analysis I", "\xDC", "/", "HS 1", 255),
               eintrag("Mo", 495, 90, "Analysis I", "\xDC", "/", "HS 1", 255),
           }
        << QByteArray("Doppelt") << montag;
    QTest::newRow("A- and B-weeks on Monday to Wednesday of a period that starts on Thursday")
        << eintraege{
               eintrag("Mo", 495, 90, "Physik", "V", "/", "HS 4", 255, wochenart::A),
               eintrag("Di", 495, 90, "Physik", "\xDC", "/", "HS 4", 255, wochenart::B),
               eintrag("Mi", 600, 90, "Chemie", "P", "/", "Labor", 0x00008000, wochenart::A),
           }
        << QByteArray("AB") << donnerstag;
    QTest::newRow("equal begins keep the table's order")
        << eintraege{
               eintrag("Mo", 495, 90, "Zahlentheorie", "V", "/", "HS 2", 255),
               eintrag("Mo", 495, 45, "Algebra", "V", "/", "HS 1", 255),
               eintrag("Mo", 495, 90, "Algebra", "V", "/", "HS 1", 255, wochenart::B),
           }
        << QByteArray("Reihenfolge") << montag;
}

void TestRundreise::zurueck()
{
    QFETCH(eintraege, plan);
    QFETCH(QByteArray, titel);
    QFETCH(QDate, von);

    plantabelle t;
    for (const plantype& e : plan)
        QVERIFY(einfuegen(t, e));
    const kalenderdatei datei =
        kalender_dokument(t, titel.toStdString(), {von.year(), von.month(), von.day()},
                          {2027, 2, 5}, "Europe/Berlin", exportzeit, std::nullopt, {});
    QCOMPARE(datei.termine, t.anzahl);
    const importergebnis r = kalender_importieren(datei.bytes, "Europe/Berlin");
    QVERIFY2(r.fehler.empty(), r.fehler.c_str());
    QVERIFY(r.ausgelassen.empty());

    // Into a table as the command line and the window put them.
    plantabelle zurueck;
    for (const importeintrag& e : r.eintraege)
        QVERIFY(einfuegen(zurueck, e.eintrag));
    QCOMPARE(planhilfen::beschreiben(zurueck), planhilfen::beschreiben(t));
    QVERIFY(r.titel);
    QCOMPARE(QByteArray::fromStdString(*r.titel), titel);
}

// Dated sittings and cancelled dates come back as they were: an exam, a
// sitting in another hall on the day its entry is cancelled, a cancelled
// date on a day other lectures are held.
void TestRundreise::termineUndAusfallZurueck()
{
    plantabelle t;
    plantype analysis = eintrag("Mo", 495, 90, "Analysis I", "V", "/", "HS 1", 255);
    ausfall_hinzufuegen(analysis, {2026, 11, 9});
    ausfall_hinzufuegen(analysis, {2026, 11, 23});
    einfuegen(t, analysis);
    einfuegen(t, eintrag("Mo", 720, 90, "Lineare Algebra", "\xDC", "-", "HS 2", 0x00123456));
    termintype verlegt;
    static_cast<plantype&>(verlegt) = eintrag("Mo", 495, 90, "Analysis I", "V", "/", "Audimax", 255);
    verlegt.Datum = {2026, 11, 9};
    termin_einfuegen(t, verlegt);
    termintype klausur;
    static_cast<plantype&>(klausur) = eintrag("Mo", 600, 120, "Analysis I", "Klausur", "/", "Audimax", 255);
    klausur.Datum = {2027, 2, 8};
    termin_einfuegen(t, klausur);
    const kalenderdatei datei = kalender_dokument(t, "Termine", {2026, 10, 12}, {2027, 2, 5}, "Europe/Berlin",
                                                  exportzeit, std::nullopt, {{{2026, 12, 24}, {2027, 1, 6}}});
    const importergebnis r = kalender_importieren(datei.bytes, "Europe/Berlin");
    QVERIFY2(r.fehler.empty(), r.fehler.c_str());
    plantabelle zurueck;
    for (const importeintrag& e : r.eintraege)
        QVERIFY(einfuegen(zurueck, e.eintrag));
    QCOMPARE(planhilfen::beschreiben(zurueck), planhilfen::beschreiben(t));
    QCOMPARE(zurueck.plan[0].Ausfall, t.plan[0].Ausfall);
    QVERIFY(!zurueck.plan[0].Ab && !zurueck.plan[0].Bis);
    QVERIFY(zurueck.plan[1].Ausfall.empty());
    QCOMPARE(r.termine.size(), t.termine.size());
    for (std::size_t i = 0; i < t.termine.size(); ++i) {
        const termintype& soll = t.termine[i];
        const termintype& ist = r.termine[i].termin;
        QCOMPARE(ist.Datum, soll.Datum);
        QCOMPARE(planhilfen::beschreiben(tabelleMit(ist)), planhilfen::beschreiben(tabelleMit(soll)));
    }
    QCOMPARE(r.termine[0].grund, std::string("Raum\xE4nderung am 09.11."));
}

// A campus feed with the same properties is read by its title, as before:
// its categories are no kinds of Horalo's, its name no timetable's title.
void TestRundreise::andereKalenderWieBisher()
{
    const QByteArray ics = kalender({
        "BEGIN:VEVENT", "UID:1", "DTSTAMP:20260901T120000Z", "SUMMARY:Analysis I (VO)",
        "CATEGORIES:Lehrveranstaltung", "X-HORALO-A-WOCHE:20261019",
        "DTSTART:20261012T081500Z", "DURATION:PT90M", "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=4",
        "END:VEVENT",
    });
    const importergebnis r = kalender_importieren(ics.toStdString(), "UTC");
    QCOMPARE(r.eintraege.size(), std::size_t{1});
    const plantype& e = r.eintraege[0].eintrag;
    QCOMPARE(e.Vorlesung, std::string("Analysis I"));
    QCOMPARE(e.Typ, std::string("V"));
    QCOMPARE(e.Trennzeichen, std::string("/"));
    // Its first week with an event is its A-week.
    QCOMPARE(e.Woche, wochenart::A);
    QVERIFY(!r.titel);
}

QTEST_GUILESS_MAIN(TestRundreise)
#include "test_rundreise.moc"
