// horalo --sync on the command line against Radicale started here, and the
// password in the keyring: runs in a session bus of its own with an unlocked
// gnome-keyring (tests/schluesselbund.sh). What the server holds is read back
// with python3-caldav and compared with the calendar export's events.
#include "abgleich/abgleichwahl.h"
#include "abgleich/passwort.h"

#include "dokument/exporte.h"
#include "dokument/kalendermerken.h"
#include "dokument/kodierung.h"
#include "kalender/kalender.h"
#include "model/plan.h"
#include "storage/plandatei.h"

#include "kalenderleser.h"
#include "radicale.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace horalo;
using caldavtest::anna;
using caldavtest::ohneFrist;

namespace {

const QDate semesterVon(2026, 10, 12), semesterBis(2027, 2, 5);

plantype eintrag(const char* tag, int beginn, const char* vorlesung, const char* saal)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = 90;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = saal;
    return e;
}

plantabelle grundplan()
{
    plantabelle t;
    for (const plantype& e : {eintrag("Mo", 495, "Analysis I", "HS 1"), eintrag("Di", 600, "Algebra", "S 2"),
                              eintrag("Do", 840, "Physik", "P 1")})
        einfuegen(t, e);
    return t;
}

struct ausgang {
    int status = -1;
    QString aus;
    QString fehler;
};

}  // namespace

class TestAbgleichBefehl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aufruffehler_data();
    void aufruffehler();
    void mitPasswortAusDerEingabe();
    void falschesPasswort();
    void aufServerGeaendertWirdBelassen();
    void zweiteMaschine();
    void httpNurAufDiesemRechner();
    void erinnerungImExport();
    void passwortImSchluesselbund();
    void gewaehlterKalenderUndSchluesselbund();
    void ohneSchluesselbund();
    void ohneAbgleichmodul();

private:
    ausgang horalo(const QStringList& argumente, const QByteArray& eingabe = {},
                   const QString& einstellungen = {}, bool mitBus = true) const;
    QStringList stdinAufruf(const QStringList& mehr = {}) const
    {
        return QStringList{QStringLiteral("--sync"), plan, QStringLiteral("--kalender"), kalender.toString(),
                           QStringLiteral("--benutzer"), anna.name, QStringLiteral("--passwort-stdin"),
                           QStringLiteral("--von"), semesterVon.toString(Qt::ISODate), QStringLiteral("--bis"),
                           semesterBis.toString(Qt::ISODate), QStringLiteral("--land"), QStringLiteral("BY"),
                           QStringLiteral("--frei"), QStringLiteral("2026-12-24:2027-01-06")} +
               mehr;
    }
    // The server holds exactly what the export of `t` writes, each once.
    void serverHaelt(const plantabelle& t, int erinnerung = 0);
    void planSchreiben(const plantabelle& t) const;

    std::unique_ptr<caldavtest::radicale> server;
    std::unique_ptr<QTemporaryDir> arbeit;
    QTemporaryDir fensterEinstellungen;
    QUrl kalender;
    QString plan;
};

void TestAbgleichBefehl::initTestCase()
{
    // The same zone for the program and the export compared with it.
    qputenv("TZ", "Europe/Berlin");
    // The window's settings, as this process writes them for the program:
    // one folder for the whole run, since QSettings keeps the first it finds.
    QVERIFY(fensterEinstellungen.isValid());
    qputenv("XDG_CONFIG_HOME", fensterEinstellungen.path().toLocal8Bit());
}

void TestAbgleichBefehl::init()
{
    server = std::make_unique<caldavtest::radicale>();
    QVERIFY(server->starten());
    arbeit = std::make_unique<QTemporaryDir>();
    QVERIFY(arbeit->isValid());
    kalender = server->kalenderAnlegen(QStringLiteral("Stundenplan"));
    plan = arbeit->filePath(QStringLiteral("plan.ini"));
    planSchreiben(grundplan());
}

void TestAbgleichBefehl::cleanup()
{
    server.reset();
    arbeit.reset();
}

void TestAbgleichBefehl::planSchreiben(const plantabelle& t) const
{
    QFile f(plan);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(plan_schreiben("Wintersemester", t)));
}

ausgang TestAbgleichBefehl::horalo(const QStringList& argumente, const QByteArray& eingabe,
                                   const QString& einstellungen, bool mitBus) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!einstellungen.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen);
    if (!mitBus)
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALO_PROGRAMM), argumente);
    if (!p.waitForStarted(-1))
        return {};
    p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

void TestAbgleichBefehl::serverHaelt(const plantabelle& t, int erinnerung)
{
    kalenderwahl wahl;
    wahl.erinnerung = erinnerung;
    const kalenderdatei d = kalender_export(t, QStringLiteral("Wintersemester"), semesterVon, semesterBis,
                                            bundesland::BY, {{QDate(2026, 12, 24), QDate(2027, 1, 6)}}, wahl);
    std::map<QString, QJsonObject> soll;
    for (const kalenderereignis& e : d.ereignisse)
        soll[QString::fromStdString(e.uid)] = kalenderleser::unabhaengigGelesen(kalender_einzeln(d, e))[0].toObject();
    std::map<QString, QJsonObject> ist;
    for (const QJsonValue& v : server->lesen(kalender)) {
        const QString uid = v.toObject()[QStringLiteral("uid")].toString();
        QVERIFY2(!ist.count(uid), qPrintable(uid));
        ist[uid] = v.toObject()[QStringLiteral("ereignis")].toObject();
    }
    QCOMPARE(ist.size(), soll.size());
    for (const auto& [uid, e] : soll) {
        QVERIFY2(ist.count(uid), qPrintable(uid));
        QCOMPARE(ist[uid], e);
    }
}

void TestAbgleichBefehl::aufruffehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    const QString p = QStringLiteral("plan.ini");
    const QString url = QStringLiteral("https://127.0.0.1:1/k/");
    QTest::newRow("--kalender without --benutzer")
        << QStringList{QStringLiteral("--sync"), p, QStringLiteral("--kalender"), url} << "--kalender braucht --benutzer.";
    QTest::newRow("--benutzer without --kalender")
        << QStringList{QStringLiteral("--sync"), p, QStringLiteral("--benutzer"), QStringLiteral("a")}
        << "--benutzer nur mit --kalender.";
    QTest::newRow("with --export") << QStringList{QStringLiteral("--sync"), p, QStringLiteral("--export"),
                                                  QStringLiteral("x.ics")}
                                   << "--sync und --export nicht zusammen.";
    QTest::newRow("no file") << QStringList{QStringLiteral("--sync")} << "DATEI fehlt.";
    QTest::newRow("reminder not a number")
        << QStringList{QStringLiteral("--sync"), p, QStringLiteral("--erinnerung"), QStringLiteral("zehn")}
        << "--erinnerung zehn: erwartet sind die Minuten vor dem Beginn, 0 bis 10080.";
    QTest::newRow("reminder too far") << QStringList{QStringLiteral("--export"), QStringLiteral("x.ics"), p,
                                                     QStringLiteral("--erinnerung"), QStringLiteral("10081")}
                                      << "0 bis 10080.";
    QTest::newRow("reminder for PostScript")
        << QStringList{QStringLiteral("--export"), QStringLiteral("x.ps"), p, QStringLiteral("--erinnerung"),
                       QStringLiteral("5")}
        << "--erinnerung gilt nur für .ics und --sync.";
    QTest::newRow("no address") << QStringList{QStringLiteral("--sync"), p, QStringLiteral("--kalender"),
                                               QStringLiteral("kalender"), QStringLiteral("--benutzer"),
                                               QStringLiteral("a")}
                                << "„kalender“ ist keine Adresse eines Kalenders (https://…).";
    QTest::newRow("calendar options without --sync")
        << QStringList{QStringLiteral("--export"), QStringLiteral("x.ics"), p, QStringLiteral("--benutzer"),
                       QStringLiteral("a")}
        << "--kalender, --benutzer und --passwort-stdin gelten nur für --sync.";
}

void TestAbgleichBefehl::aufruffehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const ausgang a = horalo(argumente, {}, arbeit->path());
    QCOMPARE(a.status, 2);
    QVERIFY2(a.fehler.contains(meldung), qPrintable(a.fehler));
    QCOMPARE(server->lesen(kalender).size(), 0);
}

void TestAbgleichBefehl::mitPasswortAusDerEingabe()
{
    const ausgang a = horalo(stdinAufruf({QStringLiteral("--erinnerung"), QStringLiteral("15")}),
                             anna.passwort.toUtf8() + '\n', arbeit->filePath(QStringLiteral("eins")));
    QVERIFY2(a.status == 0, qPrintable(a.fehler));
    QCOMPARE(a.aus, QStringLiteral("Kalender abgeglichen: 3 neu, 0 geändert, 0 gelöscht.\n"));
    serverHaelt(grundplan(), 15);
    // The password is in no file the program wrote.
    QDirIterator alle(arbeit->path(), QDir::Files, QDirIterator::Subdirectories);
    while (alle.hasNext()) {
        QFile f(alle.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(anna.passwort.toUtf8()), qPrintable(f.fileName()));
    }

    // A changed room, synced again: only that event changes.
    plantabelle t = grundplan();
    t.plan[1].Hoersaal = "Audimax";
    planSchreiben(t);
    const ausgang b = horalo(stdinAufruf({QStringLiteral("--erinnerung"), QStringLiteral("15")}),
                             anna.passwort.toUtf8() + "\r\n", arbeit->filePath(QStringLiteral("eins")));
    QVERIFY2(b.status == 0, qPrintable(b.fehler));
    QCOMPARE(b.aus, QStringLiteral("Kalender abgeglichen: 0 neu, 1 geändert, 0 gelöscht.\n"));
    serverHaelt(t, 15);
}

void TestAbgleichBefehl::falschesPasswort()
{
    const ausgang a = horalo(stdinAufruf(), "falsch\n", arbeit->path());
    QCOMPARE(a.status, 1);
    QVERIFY2(a.fehler.contains(QStringLiteral("Die Anmeldung bei „127.0.0.1:%1“ ist fehlgeschlagen").arg(server->port())),
             qPrintable(a.fehler));
    QCOMPARE(server->lesen(kalender).size(), 0);
    // The timetable is as it was.
    QFile f(plan);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray::fromStdString(plan_schreiben("Wintersemester", grundplan())));
}

void TestAbgleichBefehl::aufServerGeaendertWirdBelassen()
{
    const QString ich = arbeit->filePath(QStringLiteral("eins"));
    QCOMPARE(horalo(stdinAufruf(), anna.passwort.toUtf8() + '\n', ich).status, 0);
    QString uid;
    for (const QJsonValue& v : server->lesen(kalender))
        if (v.toObject()[QStringLiteral("ereignis")].toObject()[QStringLiteral("summary")].toString() ==
            QLatin1String("Algebra (V)"))
            uid = v.toObject()[QStringLiteral("uid")].toString();
    QVERIFY(!uid.isEmpty());
    server->raumAendern(kalender, uid, QStringLiteral("Am Telefon"));
    plantabelle t = grundplan();
    t.plan[1].Hoersaal = "Hier";
    t.plan[2].Hoersaal = "P 2";
    planSchreiben(t);
    const ausgang a = horalo(stdinAufruf(), anna.passwort.toUtf8() + '\n', ich);
    QCOMPARE(a.status, 1);
    QVERIFY2(a.fehler.contains(QStringLiteral("geändert und so belassen:\n  Di 10:00-11:30 (90 min) Algebra V / Hier")),
             qPrintable(a.fehler));
    QCOMPARE(a.aus, QStringLiteral("Kalender abgeglichen: 0 neu, 1 geändert, 0 gelöscht.\n"));
    for (const QJsonValue& v : server->lesen(kalender)) {
        const QJsonObject e = v.toObject()[QStringLiteral("ereignis")].toObject();
        if (v.toObject()[QStringLiteral("uid")].toString() == uid)
            QCOMPARE(e[QStringLiteral("location")].toString(), QStringLiteral("Am Telefon"));
        if (e[QStringLiteral("summary")].toString() == QLatin1String("Physik (V)"))
            QCOMPARE(e[QStringLiteral("location")].toString(), QStringLiteral("P 2"));
    }
}

// Two machines, two settings folders, one timetable: no copies.
void TestAbgleichBefehl::zweiteMaschine()
{
    QCOMPARE(horalo(stdinAufruf(), anna.passwort.toUtf8() + '\n', arbeit->filePath(QStringLiteral("eins"))).status, 0);
    const ausgang zwei = horalo(stdinAufruf(), anna.passwort.toUtf8() + '\n', arbeit->filePath(QStringLiteral("zwei")));
    QVERIFY2(zwei.status == 0, qPrintable(zwei.fehler));
    QCOMPARE(zwei.aus, QStringLiteral("Kalender abgeglichen: 0 neu, 0 geändert, 0 gelöscht.\n"));
    serverHaelt(grundplan());
    plantabelle t = grundplan();
    t.plan[0].Vorlesung = "Analysis II";
    planSchreiben(t);
    QCOMPARE(horalo(stdinAufruf(), anna.passwort.toUtf8() + '\n', arbeit->filePath(QStringLiteral("zwei"))).status, 0);
    const ausgang eins = horalo(stdinAufruf(), anna.passwort.toUtf8() + '\n', arbeit->filePath(QStringLiteral("eins")));
    QVERIFY2(eins.status == 0, qPrintable(eins.fehler));
    serverHaelt(t);
}

void TestAbgleichBefehl::httpNurAufDiesemRechner()
{
    QStringList arg = stdinAufruf();
    arg[3] = QStringLiteral("http://kalender.example.org/anna/k/");
    const ausgang a = horalo(arg, anna.passwort.toUtf8() + '\n', arbeit->path());
    QCOMPARE(a.status, 1);
    QVERIFY2(a.fehler.contains(QStringLiteral("„kalender.example.org“ ist nicht verschlüsselt (http://)")),
             qPrintable(a.fehler));
}

void TestAbgleichBefehl::erinnerungImExport()
{
    const QString ziel = arbeit->filePath(QStringLiteral("plan.ics"));
    const ausgang a = horalo({QStringLiteral("--export"), ziel, plan, QStringLiteral("--erinnerung"),
                              QStringLiteral("30")},
                             {}, arbeit->path());
    QVERIFY2(a.status == 0, qPrintable(a.fehler));
    const QJsonArray gelesen = kalenderleser::unabhaengigGelesenAus(ziel);
    QCOMPARE(gelesen.size(), 3);
    for (const QJsonValue& v : gelesen) {
        const QJsonArray alarme = v.toObject()[QStringLiteral("alarme")].toArray();
        QCOMPARE(alarme.size(), 1);
        QCOMPARE(alarme[0].toObject()[QStringLiteral("trigger")].toInt(), -30 * 60);
    }
    // Without the option, no alarm.
    QCOMPARE(horalo({QStringLiteral("--export"), ziel, plan}, {}, arbeit->path()).status, 0);
    for (const QJsonValue& v : kalenderleser::unabhaengigGelesenAus(ziel))
        QCOMPARE(v.toObject()[QStringLiteral("alarme")].toArray().size(), 0);
}

// Stored through QtKeychain, found by the Secret Service's own client.
void TestAbgleichBefehl::passwortImSchluesselbund()
{
    const QString schluessel = passwort_schluessel(kalender, anna.name);
    bool gespeichert = false;
    QString meldung;
    QEventLoop schleife;
    passwort_speichern(schluessel, QStringLiteral("Geheim-ä"), this, [&](bool ok, const QString& m) {
        gespeichert = ok;
        meldung = m;
        schleife.quit();
    });
    schleife.exec();
    QVERIFY2(gespeichert, qPrintable(meldung));
    const QByteArray gefunden = caldavtest::ausfuehren(
        QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("user"), schluessel}, {});
    QCOMPARE(QString::fromUtf8(gefunden), QStringLiteral("Geheim-ä"));
    gelesenes_passwort g;
    passwort_lesen(schluessel, this, [&](const gelesenes_passwort& x) {
        g = x;
        schleife.quit();
    });
    schleife.exec();
    QVERIFY(g.schluesselbund);
    QCOMPARE(g.passwort.value_or(QString()), QStringLiteral("Geheim-ä"));
    passwort_loeschen(schluessel, this, [&] { schleife.quit(); });
    schleife.exec();
    passwort_lesen(schluessel, this, [&](const gelesenes_passwort& x) {
        g = x;
        schleife.quit();
    });
    schleife.exec();
    QVERIFY(g.schluesselbund);
    QVERIFY(!g.passwort);
}

// horalo --sync plan.ini: the calendar the window chose, the keyring's password.
void TestAbgleichBefehl::gewaehlterKalenderUndSchluesselbund()
{
    const QString einstellungen = fensterEinstellungen.path();
    abgleichwahl w;
    w.server = server->adresse();
    w.kalender = kalender;
    w.benutzer = anna.name;
    abgleichwahl_merken(plan, w);
    tage_merken(semesterVon, semesterBis, {{QDate(2026, 12, 24), QDate(2027, 1, 6)}});
    land_merken(bundesland::BY);
    erinnerung_merken(10);

    // Nothing in the keyring yet.
    const ausgang ohne = horalo({QStringLiteral("--sync"), plan}, {}, einstellungen);
    QCOMPARE(ohne.status, 1);
    QVERIFY2(ohne.fehler.contains(QStringLiteral("Kein Passwort: Der Schlüsselbund hat keines für „anna“")),
             qPrintable(ohne.fehler));

    QEventLoop schleife;
    passwort_speichern(passwort_schluessel(kalender, anna.name), anna.passwort, this,
                       [&](bool, const QString&) { schleife.quit(); });
    schleife.exec();
    const ausgang a = horalo({QStringLiteral("--sync"), plan}, {}, einstellungen);
    QVERIFY2(a.status == 0, qPrintable(a.fehler));
    serverHaelt(grundplan(), 10);
}

void TestAbgleichBefehl::ohneSchluesselbund()
{
    const QString einstellungen = fensterEinstellungen.path();
    abgleichwahl w;
    w.kalender = kalender;
    w.benutzer = anna.name;
    abgleichwahl_merken(plan, w);
    const ausgang a = horalo({QStringLiteral("--sync"), plan}, {}, einstellungen, false);
    QCOMPARE(a.status, 1);
    QVERIFY2(a.fehler.contains(QStringLiteral("Kein Passwort: Der Schlüsselbund ist nicht erreichbar")),
             qPrintable(a.fehler));
    QVERIFY2(a.fehler.contains(QStringLiteral("--passwort-stdin")), qPrintable(a.fehler));
}

// A copy of the program without its sync module beside it or where the
// installation puts it: a German message, nothing sent, the timetable kept.
void TestAbgleichBefehl::ohneAbgleichmodul()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString kopie = ordner.filePath(QStringLiteral("bin/horalo"));
    QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QFile::copy(QStringLiteral(HORALO_PROGRAMM), kopie));
    QProcess p;
    p.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }());
    p.start(kopie, stdinAufruf());
    QVERIFY(p.waitForStarted(-1));
    p.write(anna.passwort.toUtf8() + '\n');
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString fehler = QString::fromLocal8Bit(p.readAllStandardError());
    const QString modul = QDir::cleanPath(ordner.filePath(QStringLiteral("libexec/horalo/horalo-abgleich.so")));
    QVERIFY2(fehler.contains(QStringLiteral("Der Kalenderabgleich ist nicht verfügbar: Sein Modul „%1“ fehlt")
                                 .arg(modul)),
             qPrintable(fehler));
    QCOMPARE(server->lesen(kalender).size(), 0);
    QFile f(plan);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray::fromStdString(plan_schreiben("Wintersemester", grundplan())));
}

QTEST_GUILESS_MAIN(TestAbgleichBefehl)
#include "test_abgleich_befehl.moc"
