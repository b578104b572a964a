// The kind of a course in the titles campus systems give their events: at the
// end, at the start and inside, and the titles that only look like one.
#include "kalender/kalenderimport.h"
#include "kalender/titeltyp.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

using namespace horalo;

class TestTiteltyp : public QObject {
    Q_OBJECT

private slots:
    void typ_data();
    void typ();
    // The import takes its entries' kinds this way.
    void import_nimmt_typ();
};

void TestTiteltyp::typ_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorlesung");
    QTest::addColumn<QString>("typ");

    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // At the start.
    QTest::newRow("Übung zu") << u("Übung zu Lineare Algebra") << u("Lineare Algebra") << u("Ü");
    QTest::newRow("Tutorium zur") << u("Tutorium zur Analysis") << u("Analysis") << u("T");
    QTest::newRow("Seminar zum") << u("Seminar zum Europarecht") << u("Europarecht") << u("S");
    QTest::newRow("compound with zu")
        << u("Tutorübung zu Einführung in die Informatik (IN0001)")
        << u("Einführung in die Informatik (IN0001)") << u("Ü");
    QTest::newRow("word and colon") << u("Vorlesung: Grundlagen der Elektrotechnik")
                                    << u("Grundlagen der Elektrotechnik") << u("V");
    QTest::newRow("compound, no joining word") << u("Proseminar Theoretische Informatik")
                                               << u("Theoretische Informatik") << u("S");
    QTest::newRow("Ringvorlesung") << u("Ringvorlesung Nachhaltigkeit") << u("Nachhaltigkeit") << u("V");
    QTest::newRow("a phrase after the kind stays whole")
        << u("Seminar für Kommunikation") << u("Seminar für Kommunikation") << u("S");
    QTest::newRow("a phrase with im") << u("Praktikum im Grundstudium") << u("Praktikum im Grundstudium") << u("P");
    QTest::newRow("a phrase with und") << u("Vorlesung und Übung Analysis") << u("Vorlesung und Übung Analysis")
                                       << u("V");
    QTest::newRow("Laborpraktikum") << u("Laborpraktikum Organische Chemie")
                                    << u("Organische Chemie") << u("P");
    QTest::newRow("Großübung, lower case zu") << u("Großübung ZU Technische Mechanik")
                                              << u("Technische Mechanik") << u("Ü");
    QTest::newRow("abbreviation before a colon") << u("VL: Analysis I") << u("Analysis I") << u("V");
    QTest::newRow("abbreviation before a dash") << u("UE - Datenbanken") << u("Datenbanken") << u("Ü");
    QTest::newRow("abbreviation before an en dash") << u("PR – Physik") << u("Physik") << u("P");
    QTest::newRow("parentheses at the start") << u("(SE) Datenschutzrecht")
                                              << u("Datenschutzrecht") << u("S");
    // At the end.
    QTest::newRow("compound after a dash") << u("Diskrete Strukturen (IN0015) - Zentralübung")
                                           << u("Diskrete Strukturen (IN0015)") << u("Ü");
    QTest::newRow("Hauptseminar after a comma") << u("Softwaretechnik, Hauptseminar")
                                                << u("Softwaretechnik") << u("S");
    QTest::newRow("hyphenated compound") << u("Mechanik Tutor-Übung") << u("Mechanik") << u("Ü");
    QTest::newRow("the end before the start") << u("Übung zu Analysis (VO)")
                                              << u("Übung zu Analysis") << u("V");
    // Inside.
    QTest::newRow("parentheses inside") << u("Höhere Mathematik I (Übung) Gruppe 3")
                                        << u("Höhere Mathematik I Gruppe 3") << u("Ü");
    QTest::newRow("between dashes") << u("Physik I - Übung - Gruppe 4")
                                    << u("Physik I - Gruppe 4") << u("Ü");
    QTest::newRow("between commas") << u("Lineare Algebra, Tutorium, Raum 2")
                                    << u("Lineare Algebra, Raum 2") << u("T");
    // What only looks like a kind.
    QTest::newRow("TU is a university at the start") << u("TU Dresden Informatik-Kolloquium")
                                                     << u("TU Dresden Informatik-Kolloquium") << u("V");
    QTest::newRow("S-Bahn") << u("S-Bahn-Streik Analysis") << u("S-Bahn-Streik Analysis") << u("V");
    QTest::newRow("word that starts like a kind") << u("Übungsblatt-Abgabe Analysis")
                                                  << u("Übungsblatt-Abgabe Analysis") << u("V");
    QTest::newRow("Prüfung is no Übung") << u("Prüfungsvorbereitung Analysis")
                                         << u("Prüfungsvorbereitung Analysis") << u("V");
    QTest::newRow("Vorlesungsfreie Zeit") << u("Vorlesungsfreie Zeit") << u("Vorlesungsfreie Zeit") << u("V");
    QTest::newRow("too short to be a compound") << u("Analysis Xübung") << u("Analysis Xübung") << u("V");
    QTest::newRow("nothing after zu") << u("Übung zu") << u("Übung zu") << u("V");
    QTest::newRow("nothing but the kind") << u("Tutorium") << u("Tutorium") << u("V");
    QTest::newRow("only the kind in parentheses") << u("(Ü)") << u("(Ü)") << u("V");
    QTest::newRow("other words in parentheses inside") << u("Analysis (Wiederholung) - Klausur")
                                                       << u("Analysis (Wiederholung) - Klausur") << u("V");
    QTest::newRow("empty") << u("") << u("") << u("V");
    QTest::newRow("blanks only") << u("   ") << u("") << u("V");
}

void TestTiteltyp::typ()
{
    QFETCH(QString, titel);
    QFETCH(QString, vorlesung);
    QFETCH(QString, typ);
    QStringEncoder enc("windows-1252");
    const QByteArray bytes = enc.encode(titel);
    QVERIFY(!enc.hasError());
    const titelteile t = typ_im_titel(bytes.toStdString());
    QStringDecoder dec("windows-1252");
    QCOMPARE(QString(dec.decode(QByteArray::fromStdString(t.vorlesung))), vorlesung);
    QCOMPARE(QString(dec.decode(QByteArray::fromStdString(t.typ))), typ);
}

void TestTiteltyp::import_nimmt_typ()
{
    const QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//DE\r\n"
                           "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20260901T120000Z\r\n"
                           "SUMMARY:\xC3\x9C" "bung zu Lineare Algebra\r\n"
                           "DTSTART:20261012T100000Z\r\nDURATION:PT90M\r\n"
                           "RRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20260901T120000Z\r\n"
                           "SUMMARY:Diskrete Strukturen (IN0015) - Zentral\xC3\xBC" "bung\r\n"
                           "DTSTART:20261013T100000Z\r\nDURATION:PT90M\r\n"
                           "RRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const importergebnis r = kalender_importieren(ics.toStdString(), "UTC");
    QCOMPARE(r.eintraege.size(), std::size_t{2});
    QCOMPARE(r.eintraege[0].eintrag.Vorlesung, std::string("Lineare Algebra"));
    QCOMPARE(r.eintraege[0].eintrag.Typ, std::string("\xDC"));
    QCOMPARE(r.eintraege[1].eintrag.Vorlesung, std::string("Diskrete Strukturen (IN0015)"));
    QCOMPARE(r.eintraege[1].eintrag.Typ, std::string("\xDC"));
}

QTEST_GUILESS_MAIN(TestTiteltyp)
#include "test_titeltyp.moc"
