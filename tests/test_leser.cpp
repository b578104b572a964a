// The wall around the calendar reader: its plain answer and what the window
// refuses of one, the German message for each way a reader can fail (a
// reader made to misbehave), cancelling, and the real reader on the hostile
// files under a limit on its address space.
#include "dokument/leserantwort.h"
#include "dokument/leserprozess.h"

#include "feindliche_kalender.h"
#include "importbeispiel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace horalo;

namespace {

constexpr int ohneFrist = 240 * 1000;

kalendereinlesung beispiel()
{
    kalendereinlesung k;
    importeintrag e;
    e.eintrag.Tag = "Mi";
    e.eintrag.Beginn = 615;
    e.eintrag.Dauer = 90;
    e.eintrag.Vorlesung = "Lineare Algebra";
    e.eintrag.Typ = "\xDC";
    e.eintrag.Hoersaal = "H\xF6rsaal 3";
    e.eintrag.Trennzeichen = "/";
    e.eintrag.Farbe = 0x009C4E1F;
    e.eintrag.Woche = wochenart::B;
    e.termine = 7;
    e.eintrag.Ab = datum{2026, 10, 21};
    e.eintrag.Ausfall = {datum{2026, 11, 4}, datum{2026, 12, 23}};
    k.ergebnis.eintraege.push_back(e);
    k.ergebnis.ausgelassen.push_back({importgrund::einzeltermin, "Klausur, Mo 08.02.2027 10:00",
                                      "einzelner Termin"});
    k.ergebnis.ungenannt = 12;
    k.ergebnis.zeitzone_bekannt = false;
    k.ergebnis.titel = "Winter \x96 Plan";
    return k;
}

QString datei(QTemporaryDir& ordner, const QString& name, const QByteArray& bytes)
{
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
}

kalendereinlesung lesen(Kalenderleser& leser, const QString& name)
{
    QSignalSpy fertig(&leser, &Kalenderleser::fertig);
    leser.lesen(name);
    if (fertig.isEmpty() && !fertig.wait(ohneFrist))
        qFatal("the reader never ended");
    return fertig.takeFirst().at(0).value<kalendereinlesung>();
}

}  // namespace

Q_DECLARE_METATYPE(horalo::kalendereinlesung)

class TestLeser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void antwortHinUndZurueck();
    void antwortVerworfen_data();
    void antwortVerworfen();
    void stoerer_data();
    void stoerer();
    void abbrechenBeendetDenLeser();
    void ohneLeseprogramm();
    void feindlich_data();
    void feindlich();
    void wieImProzess_data();
    void wieImProzess();

private:
    QTemporaryDir ordner_;
};

void TestLeser::initTestCase()
{
    // The reader reads in the system's zone, as the window's does.
    qputenv("TZ", "Europe/Berlin");
    qRegisterMetaType<kalendereinlesung>();
    QVERIFY(ordner_.isValid());
    QVERIFY2(QFileInfo(leserprogramm()).isExecutable(), qPrintable(leserprogramm()));
}

void TestLeser::antwortHinUndZurueck()
{
    const kalendereinlesung k = beispiel();
    const std::optional<kalendereinlesung> zurueck = antwort_lesen(antwort_schreiben(k));
    QVERIFY(zurueck);
    QCOMPARE(zurueck->fehler, QString());
    const importergebnis& r = zurueck->ergebnis;
    QCOMPARE(r.eintraege.size(), std::size_t{1});
    const plantype& p = r.eintraege.front().eintrag;
    const plantype& q = k.ergebnis.eintraege.front().eintrag;
    QCOMPARE(p.Tag, q.Tag);
    QCOMPARE(p.Beginn, q.Beginn);
    QCOMPARE(p.Dauer, q.Dauer);
    QCOMPARE(p.Vorlesung, q.Vorlesung);
    QCOMPARE(p.Typ, q.Typ);
    QCOMPARE(p.Hoersaal, q.Hoersaal);
    QCOMPARE(p.Trennzeichen, q.Trennzeichen);
    QCOMPARE(p.Farbe, q.Farbe);
    QVERIFY(p.Woche == q.Woche);
    QCOMPARE(r.eintraege.front().termine, 7);
    QVERIFY(p.Ab && *p.Ab == *q.Ab);
    QVERIFY(!p.Bis);
    QVERIFY(p.Ausfall == q.Ausfall);
    QCOMPARE(r.ausgelassen.size(), std::size_t{1});
    QVERIFY(r.ausgelassen.front().grund == importgrund::einzeltermin);
    QCOMPARE(r.ausgelassen.front().was, k.ergebnis.ausgelassen.front().was);
    QCOMPARE(r.ausgelassen.front().text, k.ergebnis.ausgelassen.front().text);
    QCOMPARE(r.ungenannt, std::size_t{12});
    QCOMPARE(r.zeitzone_bekannt, false);
    QCOMPARE(r.titel, k.ergebnis.titel);

    kalendereinlesung f;
    f.fehler = QStringLiteral("Die Datei ist kein Kalender im iCalendar-Format.");
    const std::optional<kalendereinlesung> fehler = antwort_lesen(antwort_schreiben(f));
    QVERIFY(fehler);
    QCOMPARE(fehler->fehler, f.fehler);
    QVERIFY(!fehler->ergebnis.titel);
}

// An answer the window does not take: the reader may be the one the file
// took over.
void TestLeser::antwortVerworfen_data()
{
    QTest::addColumn<QByteArray>("antwort");

    const QByteArray gut = antwort_schreiben(beispiel());
    const auto ersetzt = [&gut](const QByteArray& was, const QByteArray& wodurch) {
        QByteArray a = gut;
        a.replace(was, wodurch);
        if (a == gut)
            qFatal("nothing replaced: %s", was.constData());
        return a;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short before its end") << gut.left(gut.indexOf("ungenannt"));
    QTest::newRow("without its last line end") << gut.chopped(1);
    QTest::newRow("another first line") << ersetzt("HORALO-KALENDERLESER 1", "HORALO-KALENDERLESER 2");
    QTest::newRow("a begin outside the day") << ersetzt("\t615\t", "\t1440\t");
    QTest::newRow("a negative duration") << ersetzt("\t90\t", "\t-90\t");
    QTest::newRow("a number with a sign") << ersetzt("\t90\t", "\t+90\t");
    QTest::newRow("not a day") << ersetzt("eintrag\tMi", "eintrag\tXy");
    QTest::newRow("a colour beyond 24 bits") << ersetzt("\t10243615\t", "\t16777216\t");
    QTest::newRow("an unknown week") << ersetzt("\t2\t7\t", "\t3\t7\t");
    QTest::newRow("an unknown reason") << ersetzt("ausgelassen\t8", "ausgelassen\t99");
    QTest::newRow("a field too many") << ersetzt("\t7\t", "\t7\tx\t");
    QTest::newRow("cancelled dates out of order")
        << ersetzt(QByteArray::number(tagnummer({2026, 11, 4})) + "," + QByteArray::number(tagnummer({2026, 12, 23})),
                   QByteArray::number(tagnummer({2026, 12, 23})) + "," + QByteArray::number(tagnummer({2026, 11, 4})));
    QTest::newRow("a date beyond the year 9999")
        << ersetzt("\t" + QByteArray::number(tagnummer({2026, 10, 21})) + "\t",
                   "\t" + QByteArray::number(tagnummer({9999, 12, 31}) + 1) + "\t");
    QTest::newRow("an unknown line") << ersetzt("ungenannt", "geheim\t1\nungenannt");
    QTest::newRow("a text longer than any reader writes")
        << ersetzt("Lineare Algebra", QByteArray(5000, 'x').constData());
    QByteArray viele = gut;
    const QByteArray zeile = gut.mid(gut.indexOf("eintrag"), gut.indexOf("ausgelassen") - gut.indexOf("eintrag"));
    for (int i = 0; i < plangroesse; ++i)
        viele.insert(viele.indexOf("eintrag"), zeile);
    QTest::newRow("more entries than a table holds") << viele;
}

void TestLeser::antwortVerworfen()
{
    QFETCH(QByteArray, antwort);
    QVERIFY(!antwort_lesen(antwort));
}

void TestLeser::stoerer_data()
{
    QTest::addColumn<QByteArray>("wie");
    QTest::addColumn<int>("speicher_mib");
    QTest::addColumn<int>("rechenzeit");
    QTest::addColumn<int>("frist");
    QTest::addColumn<QString>("meldung");

    const QString davor = QStringLiteral("Der Kalender konnte nicht gelesen werden: ");
    QTest::newRow("it crashes") << QByteArray("absturz") << 1024 << 10 << ohneFrist
                                << davor + QStringLiteral("das Lesen ist abgestürzt (Signal 11).");
    QTest::newRow("it computes for ever")
        << QByteArray("rechnen") << 1024 << 1 << ohneFrist
        << davor + QStringLiteral("er braucht mehr als 1 Sekunde Rechenzeit.");
    QTest::newRow("it takes all memory")
        << QByteArray("speicher") << 256 << 10 << ohneFrist
        << davor + QStringLiteral("er braucht mehr als 256 MiB Speicher.");
    QTest::newRow("it sleeps") << QByteArray("schlafen") << 1024 << 10 << 300
                               << davor + QStringLiteral("er braucht länger als 1 Sekunde.");
    QTest::newRow("it answers nonsense")
        << QByteArray("muell") << 1024 << 10 << ohneFrist
        << davor + QStringLiteral("das Leseprogramm hat keine vollständige Antwort gegeben.");
    QTest::newRow("it answers without end")
        << QByteArray("riesig") << 1024 << 10 << ohneFrist
        << davor + QStringLiteral("das Leseprogramm hat keine vollständige Antwort gegeben.");
}

void TestLeser::stoerer()
{
    QFETCH(QByteArray, wie);
    QFETCH(int, speicher_mib);
    QFETCH(int, rechenzeit);
    QFETCH(int, frist);
    QFETCH(QString, meldung);
#if defined(__SANITIZE_ADDRESS__)
    if (wie == "speicher")
        QSKIP("AddressSanitizer takes no limit on the address space; its own on resident memory stands in");
#endif

    Kalenderleser leser;
    leser.setProgramm(QStringLiteral(HORALO_STOERER));
    leser.setSchranken({qint64{speicher_mib} * 1024 * 1024, rechenzeit, frist});
    const kalendereinlesung k = lesen(leser, datei(ordner_, QString::fromLatin1(wie) + ".ics", wie));
    QCOMPARE(k.fehler, meldung);
    QVERIFY(k.ergebnis.eintraege.empty());
    QVERIFY(!leser.liest());
}

// Cancelled, the reader is ended at once and says nothing more; the same
// object reads the next file as if nothing had been.
void TestLeser::abbrechenBeendetDenLeser()
{
    Kalenderleser leser;
    leser.setProgramm(QStringLiteral(HORALO_STOERER));
    QSignalSpy fertig(&leser, &Kalenderleser::fertig);
    leser.lesen(datei(ordner_, QStringLiteral("schlafen.ics"), "schlafen"));
    QVERIFY(leser.liest());
    QTRY_VERIFY_WITH_TIMEOUT(leser.prozessnummer() > 0, ohneFrist);
    const qint64 nummer = leser.prozessnummer();
    QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(nummer)));
    leser.abbrechen();
    QVERIFY(!leser.liest());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(nummer)));

    leser.setProgramm(leserprogramm());
    leser.lesen(datei(ordner_, QStringLiteral("rechts.ics"),
                      QByteArray::fromStdString(feindlich::schaltsekundenzone())));
    QVERIFY(fertig.wait(ohneFrist));
    QCOMPARE(fertig.size(), 1);
    const kalendereinlesung k = fertig.takeFirst().at(0).value<kalendereinlesung>();
    QCOMPARE(k.fehler, QString());
    QCOMPARE(k.ergebnis.eintraege.size(), std::size_t{1});
}

// A copy of the program without its reader beside it: a message, no wait.
void TestLeser::ohneLeseprogramm()
{
    Kalenderleser leser;
    const QString fehlt = ordner_.filePath(QStringLiteral("gibt-es-nicht"));
    leser.setProgramm(fehlt);
    const kalendereinlesung k =
        lesen(leser, datei(ordner_, QStringLiteral("x.ics"), QByteArray::fromStdString(feindlich::leer())));
    QCOMPARE(k.fehler, QStringLiteral("Der Kalender konnte nicht gelesen werden: das Leseprogramm %1 lässt "
                                      "sich nicht starten.")
                           .arg(fehlt));
    QVERIFY(!leser.liest());
}

// The real reader, as the window starts it but with an address space of
// 1 GiB: every hostile file ends in its message or its entries.
void TestLeser::feindlich_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<int>("eintraege");
    QTest::addColumn<QString>("erstesAusgelassen");

    QTest::newRow("components 280,000 deep")
        << QByteArray::fromStdString(feindlich::verschachtelt())
        << QStringLiteral("Die Datei ist kein Kalender im iCalendar-Format: ihre Teile sind tiefer "
                          "als 16 Ebenen ineinander geschachtelt.")
        << 0 << QString();
    QTest::newRow("a zone rule of every hour and minute")
        << QByteArray::fromStdString(feindlich::zonenregel()) << QString() << 0
        << QStringLiteral("Analysis I, 12.10.2026 10:15: unbekannte Zeitzone „Feind/Zone“");
    QTest::newRow("a daily rule 117,000 times") << QByteArray::fromStdString(feindlich::gleiche_regeln())
                                                << QString() << -1 << QString();
    QTest::newRow("8,000 series of 1000 dates")
        << QByteArray::fromStdString(feindlich::viele_reihen()) << QString() << 101 << QString();
    for (const char* name : {"SUMMARY", "LOCATION", "UID", "RRULE"})
        QTest::newRow(qPrintable(QStringLiteral("%1 of 60 MiB on one line").arg(name)))
            << QByteArray::fromStdString(feindlich::lange_zeile(name, std::size_t{60} << 20))
            << QString() << (std::string_view(name) == "RRULE" ? 0 : 2) << QString();
    QTest::newRow("a series in right/Europe/Berlin")
        << QByteArray::fromStdString(feindlich::schaltsekundenzone()) << QString() << 1 << QString();
}

void TestLeser::feindlich()
{
    QFETCH(QByteArray, ics);
    QFETCH(QString, fehler);
    QFETCH(int, eintraege);
    QFETCH(QString, erstesAusgelassen);

    Kalenderleser leser;
    leser.setSchranken({qint64{1} << 30, 10, ohneFrist});
    const kalendereinlesung k = lesen(leser, datei(ordner_, QStringLiteral("feindlich.ics"), ics));
    QCOMPARE(k.fehler, fehler);
    if (eintraege >= 0)
        QCOMPARE(k.ergebnis.eintraege.size(), std::size_t(eintraege));
    else
        QVERIFY(!k.ergebnis.eintraege.empty());
    if (!erstesAusgelassen.isEmpty()) {
        QVERIFY(!k.ergebnis.ausgelassen.empty());
        QCOMPARE(ausgelassen_text(k.ergebnis.ausgelassen.front()), erstesAusgelassen);
    }
}

// What the reader hands back is what the import gives in this process, every
// field of it: Horalo's own exports, with title and colours, and others.
void TestLeser::wieImProzess_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("mitTerminen");  // it is sure to bring dated sittings
    const QDir ordner(QStringLiteral(HORALO_TESTDATA "/kalender"));
    for (const QString& name : ordner.entryList({QStringLiteral("*.ics")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << ordner.filePath(name) << false;
    QVERIFY(!ordner.entryList({QStringLiteral("*.ics")}).isEmpty());
    // A feed with an exam: a dated sitting.
    static QTemporaryDir eigener;
    const QString kurse = eigener.filePath(QStringLiteral("kurse.ics"));
    QFile f(kurse);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(importbeispiel::fixture) == importbeispiel::fixture.size());
    f.close();
    QTest::newRow("a feed with an exam") << kurse << true;
}

void TestLeser::wieImProzess()
{
    QFETCH(QString, datei);
    QFETCH(bool, mitTerminen);
    const kalendereinlesung hier = kalender_hier_einlesen(datei);
    const kalendereinlesung dort = kalender_einlesen(datei);
    QCOMPARE(dort.fehler, hier.fehler);
    const importergebnis& a = dort.ergebnis;
    const importergebnis& b = hier.ergebnis;
    QCOMPARE(a.eintraege.size(), b.eintraege.size());
    for (std::size_t i = 0; i < a.eintraege.size(); ++i) {
        const plantype& p = a.eintraege[i].eintrag;
        const plantype& q = b.eintraege[i].eintrag;
        QCOMPARE(p.Tag, q.Tag);
        QCOMPARE(p.Beginn, q.Beginn);
        QCOMPARE(p.Dauer, q.Dauer);
        QCOMPARE(p.Vorlesung, q.Vorlesung);
        QCOMPARE(p.Typ, q.Typ);
        QCOMPARE(p.Hoersaal, q.Hoersaal);
        QCOMPARE(p.Trennzeichen, q.Trennzeichen);
        QCOMPARE(p.Farbe, q.Farbe);
        QVERIFY(p.Woche == q.Woche);
        QCOMPARE(a.eintraege[i].termine, b.eintraege[i].termine);
        QCOMPARE(bool(p.Ab), bool(q.Ab));
        QVERIFY(!p.Ab || *p.Ab == *q.Ab);
        QCOMPARE(bool(p.Bis), bool(q.Bis));
        QVERIFY(!p.Bis || *p.Bis == *q.Bis);
        QVERIFY(p.Ausfall == q.Ausfall);
    }
    QVERIFY(!mitTerminen || !a.termine.empty());
    QCOMPARE(a.termine.size(), b.termine.size());
    for (std::size_t i = 0; i < a.termine.size(); ++i) {
        const termintype& p = a.termine[i].termin;
        const termintype& q = b.termine[i].termin;
        QVERIFY(p.Datum == q.Datum);
        QCOMPARE(p.Tag, q.Tag);
        QCOMPARE(p.Beginn, q.Beginn);
        QCOMPARE(p.Dauer, q.Dauer);
        QCOMPARE(p.Vorlesung, q.Vorlesung);
        QCOMPARE(p.Typ, q.Typ);
        QCOMPARE(p.Hoersaal, q.Hoersaal);
        QCOMPARE(p.Farbe, q.Farbe);
        QCOMPARE(a.termine[i].grund, b.termine[i].grund);
    }
    QCOMPARE(a.ausgelassen.size(), b.ausgelassen.size());
    for (std::size_t i = 0; i < a.ausgelassen.size(); ++i) {
        QVERIFY(a.ausgelassen[i].grund == b.ausgelassen[i].grund);
        QCOMPARE(a.ausgelassen[i].was, b.ausgelassen[i].was);
        QCOMPARE(a.ausgelassen[i].text, b.ausgelassen[i].text);
    }
    QCOMPARE(a.ungenannt, b.ungenannt);
    QCOMPARE(a.zeitzone_bekannt, b.zeitzone_bekannt);
    QCOMPARE(a.titel, b.titel);
}

QTEST_GUILESS_MAIN(TestLeser)
#include "test_leser.moc"
