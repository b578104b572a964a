// The calendar sync against a real CalDAV server (Radicale, started here),
// what it holds read back with python3-caldav after every step and compared
// with the calendar export's events, field by field, with an independent
// iCalendar reader.
#include "abgleich/abgleich.h"
#include "abgleich/kalendersuche.h"
#include "abgleich/zustand.h"

#include "kalender/kalender.h"
#include "model/plan.h"

#include "kalenderleser.h"
#include "radicale.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <functional>

using namespace horalo;
using caldavtest::anna;
using caldavtest::bert;
using caldavtest::ohneFrist;

Q_DECLARE_METATYPE(std::function<void(horalo::plantabelle&)>)
Q_DECLARE_METATYPE(horalo::konfliktantwort)
Q_DECLARE_METATYPE(horalo::abgleichfehler)

namespace {

using planAenderung = std::function<void(plantabelle&)>;

plantype eintrag(const char* tag, int beginn, int dauer, const char* vorlesung, const char* saal)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = saal;
    return e;
}

plantabelle grundplan()
{
    plantabelle t;
    for (const plantype& e : {eintrag("Mo", 495, 90, "Analysis I", "HS 1"), eintrag("Di", 600, 90, "Lineare Algebra", "S 2"),
                              eintrag("Mi", 720, 45, "Numerik", "H\xF6rsaal 3"), eintrag("Do", 840, 120, "Physik", "")})
        einfuegen(t, e);
    return t;
}

// `n` lectures, each its own event.
plantabelle grosserPlan(int n)
{
    plantabelle t;
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    for (int i = 0; i < n; ++i) {
        const std::string name = "Vorlesung " + std::to_string(i);
        einfuegen(t, eintrag(tage[i % 5], 480 + (i / 5) * 30, 30, name.c_str(), "HS"));
    }
    return t;
}

// The export a sync of `t` carries, stamped a moment later each time: a new
// DTSTAMP alone changes nothing on the server.
kalenderdatei exportieren(const plantabelle& t, int erinnerung = 0)
{
    static std::int64_t jetzt = 1790000000;
    jetzt += 3600;
    kalenderwahl wahl;
    wahl.erinnerung = erinnerung;
    return kalender_dokument(t, "Wintersemester", {2026, 10, 12}, {2027, 2, 5}, "Europe/Berlin", jetzt,
                             bundesland::BY, {{{2026, 12, 24}, {2027, 1, 6}}}, wahl);
}

struct lauf {
    abgleichergebnis ergebnis;
    QList<QStringList> fragen;  // each question's names
};

// One sync run to its end in the event loop; `antwort` answers each question.
lauf abgleichen(const QUrl& kalender, const kalenderdatei& datei, const plantabelle& t, const QString& zustand,
                konfliktantwort antwort = konfliktantwort::abbrechen, const caldavtest::benutzer& b = anna,
                std::function<void(kalenderabgleich&, int erledigt)> unterwegs = {},
                std::function<void(abgleichauftrag&)> einstellen = {})
{
    abgleichauftrag a;
    a.kalender = kalender;
    a.benutzer = b.name;
    a.passwort = b.passwort;
    a.zustand = zustand;
    a.soll = ressourcen_aus(datei, t);
    a.http_erlaubt = true;
    if (einstellen)
        einstellen(a);
    kalenderabgleich abgleich(a);
    lauf l;
    QObject::connect(&abgleich, &kalenderabgleich::rueckfrage, &abgleich, [&](const QStringList& namen) {
        l.fragen << namen;
        QTimer::singleShot(0, &abgleich, [&abgleich, antwort] { abgleich.antworten(antwort); });
    });
    if (unterwegs)
        QObject::connect(&abgleich, &kalenderabgleich::fortschritt, &abgleich,
                         [&](int erledigt, int) { unterwegs(abgleich, erledigt); });
    QSignalSpy fertig(&abgleich, &kalenderabgleich::fertig);
    abgleich.starten();
    if (!fertig.wait(ohneFrist))
        qFatal("the sync did not end");
    l.ergebnis = fertig.first().first().value<abgleichergebnis>();
    return l;
}

// The events of the export, each read alone as a server's resource is.
std::map<QString, QJsonObject> soll(const kalenderdatei& datei)
{
    std::map<QString, QJsonObject> aus;
    for (const kalenderereignis& e : datei.ereignisse) {
        const QJsonArray gelesen = kalenderleser::unabhaengigGelesen(kalender_einzeln(datei, e));
        if (gelesen.size() != 1)
            qFatal("an event that is no single event");
        aus[QString::fromStdString(e.uid)] = gelesen[0].toObject();
    }
    return aus;
}

QString uidVon(const kalenderdatei& d, int index)
{
    for (const kalenderereignis& e : d.ereignisse)
        if (e.index == index)
            return QString::fromStdString(e.uid);
    return QString();
}

// href and ETag of each Horalo event the server holds, by UID.
std::map<QString, std::pair<QString, QString>> orte(const QJsonArray& server)
{
    std::map<QString, std::pair<QString, QString>> aus;
    for (const QJsonValue& v : server) {
        const QJsonObject o = v.toObject();
        aus[o[QStringLiteral("uid")].toString()] = {o[QStringLiteral("href")].toString(),
                                                     o[QStringLiteral("etag")].toString()};
    }
    return aus;
}

}  // namespace

class TestAbgleich : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ersterAbgleich();
    void aenderung_data();
    void aenderung();
    void aufServerGeaendert_data();
    void aufServerGeaendert();
    void geaendertWaehrendDesAbgleichs();
    void zweiteMaschine();
    void unterbrochenUndFortgesetzt();
    void fehler_data();
    void fehler();
    void selbstSigniertesZertifikat();
    void kalenderFindenUndAnlegen();
    void fingerabdruck_data();
    void fingerabdruck();

private:
    // The server holds exactly the export's events (and `fremde` others),
    // each once, each as the export writes it.
    void serverHaeltExport(const kalenderdatei& datei, int fremde = 0);
    QString zustand(const QString& maschine = QStringLiteral("eins")) const
    {
        return arbeit->filePath(maschine + QStringLiteral("/zustand.json"));
    }

    std::unique_ptr<caldavtest::radicale> server;
    std::unique_ptr<QTemporaryDir> arbeit;
    QUrl kalender;
};

void TestAbgleich::init()
{
    server = std::make_unique<caldavtest::radicale>();
    QVERIFY(server->starten());
    arbeit = std::make_unique<QTemporaryDir>();
    QVERIFY(arbeit->isValid());
    kalender = server->kalenderAnlegen(QStringLiteral("Stundenplan"));
    QVERIFY(kalender.isValid());
}

void TestAbgleich::cleanup()
{
    server.reset();
    arbeit.reset();
}

void TestAbgleich::serverHaeltExport(const kalenderdatei& datei, int fremde)
{
    const QJsonArray server_ = server->lesen(kalender);
    const std::map<QString, QJsonObject> erwartet = soll(datei);
    std::map<QString, QJsonObject> gefunden;
    QSet<QString> hrefs;
    int andere = 0;
    for (const QJsonValue& v : server_) {
        const QJsonObject o = v.toObject();
        const QString uid = o[QStringLiteral("uid")].toString();
        QCOMPARE(o[QStringLiteral("vevents")].toInt(), 1);
        QVERIFY2(!hrefs.contains(o[QStringLiteral("href")].toString()), qPrintable(uid));
        hrefs << o[QStringLiteral("href")].toString();
        if (!uid.startsWith(QLatin1String("horalo-"))) {
            ++andere;
            continue;
        }
        QVERIFY2(!gefunden.count(uid), qPrintable(QStringLiteral("twice: ") + uid));
        gefunden[uid] = o[QStringLiteral("ereignis")].toObject();
    }
    QCOMPARE(andere, fremde);
    QStringList sollUids, istUids;
    for (const auto& [uid, e] : erwartet)
        sollUids << uid;
    for (const auto& [uid, e] : gefunden)
        istUids << uid;
    QCOMPARE(istUids, sollUids);
    for (const auto& [uid, e] : erwartet) {
        QCOMPARE(gefunden[uid], e);
        QCOMPARE(gefunden[uid][QStringLiteral("fehler")].toArray().size(), 0);
    }
}

void TestAbgleich::ersterAbgleich()
{
    server->fremdesEreignis(kalender);
    const QString fremdEtag = orte(server->lesen(kalender))[QStringLiteral("fremd-1@example.org")].second;
    const plantabelle t = grundplan();
    const kalenderdatei d = exportieren(t, 15);
    const lauf l = abgleichen(kalender, d, t, zustand());
    QVERIFY2(l.ergebnis.vollstaendig(), qPrintable(l.ergebnis.meldung));
    QCOMPARE(l.ergebnis.angelegt, 4);
    QVERIFY(l.fragen.isEmpty());
    serverHaeltExport(d, 1);
    const auto vorher = orte(server->lesen(kalender));
    QCOMPARE(vorher.at(QStringLiteral("fremd-1@example.org")).second, fremdEtag);

    // The next sync asks only for what changed since this one (RFC 6578).
    QFile stand(zustand());
    QVERIFY(stand.open(QIODevice::ReadOnly));
    QVERIFY(!QJsonDocument::fromJson(stand.readAll())[QStringLiteral("synctoken")].toString().isEmpty());
    stand.close();

    // Again, an hour later: nothing to send, nothing touched.
    const kalenderdatei spaeter = exportieren(t, 15);
    const lauf zweiter = abgleichen(kalender, spaeter, t, zustand());
    QVERIFY(zweiter.ergebnis.vollstaendig());
    QCOMPARE(zweiter.ergebnis.angelegt + zweiter.ergebnis.geaendert + zweiter.ergebnis.geloescht, 0);
    QCOMPARE(orte(server->lesen(kalender)), vorher);

    // Deleted on the server: the next sync, asking only for changes, puts it back.
    const QString weg = uidVon(d, 2);
    QVERIFY(QFile::remove(server->ordner() + QStringLiteral("/daten/collection-root") +
                          vorher.at(weg).first));
    const lauf dritter = abgleichen(kalender, exportieren(t, 15), t, zustand());
    QVERIFY(dritter.ergebnis.vollstaendig());
    QCOMPARE(dritter.ergebnis.angelegt, 1);
    serverHaeltExport(d, 1);

    // A token the server does not know: the whole calendar is listed instead.
    QVERIFY(stand.open(QIODevice::ReadOnly));
    QJsonObject inhalt = QJsonDocument::fromJson(stand.readAll()).object();
    stand.close();
    inhalt[QStringLiteral("synctoken")] = QStringLiteral("http://radicale.org/ns/sync/unbekannt");
    QVERIFY(stand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stand.write(QJsonDocument(inhalt).toJson());
    stand.close();
    const lauf vierter = abgleichen(kalender, exportieren(t, 15), t, zustand());
    QVERIFY2(vierter.ergebnis.vollstaendig(), qPrintable(vierter.ergebnis.meldung));
    QCOMPARE(vierter.ergebnis.angelegt + vierter.ergebnis.geaendert + vierter.ergebnis.geloescht, 0);
    serverHaeltExport(d, 1);
}

void TestAbgleich::aenderung_data()
{
    QTest::addColumn<planAenderung>("was");
    QTest::addColumn<int>("angelegt");
    QTest::addColumn<int>("geaendert");
    QTest::addColumn<int>("geloescht");
    QTest::addColumn<bool>("gleicheAdresse");  // the changed event keeps its resource

    QTest::newRow("room changed") << planAenderung([](plantabelle& t) { t.plan[1].Hoersaal = "Audimax"; }) << 0 << 1
                                  << 0 << true;
    QTest::newRow("time changed") << planAenderung([](plantabelle& t) { t.plan[1].Beginn = 615; }) << 0 << 1 << 0
                                  << true;
    QTest::newRow("entry deleted") << planAenderung([](plantabelle& t) { loeschen(t, 1); }) << 0 << 0 << 1 << false;
    QTest::newRow("lecture renamed")
        << planAenderung([](plantabelle& t) { t.plan[1].Vorlesung = "Lineare Algebra II"; }) << 1 << 0 << 1 << false;
    QTest::newRow("dated sitting added") << planAenderung([](plantabelle& t) {
        termintype klausur;
        static_cast<plantype&>(klausur) = eintrag("Fr", 600, 120, "Klausur Analysis", "Audimax");
        klausur.Datum = {2027, 2, 5};
        termin_einfuegen(t, klausur);
    }) << 1 << 0 << 0 << true;
    QTest::newRow("date cancelled") << planAenderung([](plantabelle& t) {
        ausfall_hinzufuegen(t.plan[1], {2026, 11, 17});
    }) << 0 << 1 << 0 << true;
    QTest::newRow("entry added")
        << planAenderung([](plantabelle& t) { einfuegen(t, eintrag("Fr", 600, 60, "Seminar", "R 1")); }) << 1 << 0 << 0
        << true;
}

void TestAbgleich::aenderung()
{
    QFETCH(planAenderung, was);
    QFETCH(int, angelegt);
    QFETCH(int, geaendert);
    QFETCH(int, geloescht);
    QFETCH(bool, gleicheAdresse);

    const plantabelle t = grundplan();
    const kalenderdatei vorher = exportieren(t);
    const lauf erster = abgleichen(kalender, vorher, t, zustand());
    QVERIFY2(erster.ergebnis.vollstaendig(), qPrintable(erster.ergebnis.meldung));
    const auto alt = orte(server->lesen(kalender));
    const QString betroffen = uidVon(vorher, 1);

    plantabelle neu = t;
    was(neu);
    const kalenderdatei nachher = exportieren(neu);
    const lauf l = abgleichen(kalender, nachher, neu, zustand());
    QVERIFY2(l.ergebnis.vollstaendig(), qPrintable(l.ergebnis.meldung));
    QCOMPARE(l.ergebnis.angelegt, angelegt);
    QCOMPARE(l.ergebnis.geaendert, geaendert);
    QCOMPARE(l.ergebnis.geloescht, geloescht);
    serverHaeltExport(nachher);

    const auto jetzt = orte(server->lesen(kalender));
    if (geaendert > 0) {
        // Same resource, new ETag; the others untouched.
        QCOMPARE(jetzt.at(betroffen).first, alt.at(betroffen).first);
        QVERIFY(jetzt.at(betroffen).second != alt.at(betroffen).second);
    }
    if (!gleicheAdresse)
        QVERIFY(!jetzt.count(betroffen));
    for (const auto& [uid, ort] : alt)
        if (uid != betroffen && jetzt.count(uid))
            QCOMPARE(jetzt.at(uid), ort);
}

void TestAbgleich::aufServerGeaendert_data()
{
    QTest::addColumn<konfliktantwort>("antwort");
    QTest::newRow("keep the server's") << konfliktantwort::server_behalten;
    QTest::newRow("overwrite") << konfliktantwort::ueberschreiben;
    QTest::newRow("cancel") << konfliktantwort::abbrechen;
}

// Someone changed an event on the server (a phone): the sync asks, and each
// answer does what it says; the other changes go through unless cancelled.
void TestAbgleich::aufServerGeaendert()
{
    QFETCH(konfliktantwort, antwort);
    const plantabelle t = grundplan();
    const kalenderdatei d = exportieren(t);
    QVERIFY(abgleichen(kalender, d, t, zustand()).ergebnis.vollstaendig());
    const QString amTelefon = uidVon(d, 0);
    server->raumAendern(kalender, amTelefon, QStringLiteral("Telefonraum"));
    const auto davor = orte(server->lesen(kalender));

    plantabelle neu = t;
    neu.plan[0].Hoersaal = "HS 2";  // changed here too
    neu.plan[2].Hoersaal = "H 4";   // changed here only
    const kalenderdatei nachher = exportieren(neu);
    const lauf l = abgleichen(kalender, nachher, neu, zustand(), antwort);
    QCOMPARE(l.fragen.size(), 1);
    QCOMPARE(l.fragen.first(), QStringList{QStringLiteral("Mo 08:15-09:45 (90 min) Analysis I V / HS 2")});

    const auto ortNachher = orte(server->lesen(kalender));
    std::map<QString, QJsonObject> gelesen;
    for (const QJsonValue& v : server->lesen(kalender))
        gelesen[v.toObject()[QStringLiteral("uid")].toString()] = v.toObject()[QStringLiteral("ereignis")].toObject();
    const QString raum = gelesen[amTelefon][QStringLiteral("location")].toString();
    const QString hier = gelesen[uidVon(nachher, 2)][QStringLiteral("location")].toString();
    switch (antwort) {
    case konfliktantwort::ueberschreiben:
        QVERIFY(l.ergebnis.vollstaendig());
        serverHaeltExport(nachher);
        break;
    case konfliktantwort::server_behalten:
        QVERIFY(l.ergebnis.vollstaendig());
        QCOMPARE(raum, QStringLiteral("Telefonraum"));
        QCOMPARE(hier, QStringLiteral("H 4"));
        QCOMPARE(ortNachher.at(amTelefon), davor.at(amTelefon));
        break;
    case konfliktantwort::abbrechen:
        QCOMPARE(l.ergebnis.fehler, abgleichfehler::abgebrochen);
        QCOMPARE(ortNachher, davor);
        QCOMPARE(raum, QStringLiteral("Telefonraum"));
        break;
    }

    // The next sync asks again only after a cancel; kept stays kept.
    const lauf wieder = abgleichen(kalender, exportieren(neu), neu, zustand(), konfliktantwort::ueberschreiben);
    QCOMPARE(wieder.fragen.size(), antwort == konfliktantwort::abbrechen ? 1 : 0);
    if (antwort == konfliktantwort::server_behalten) {
        QCOMPARE(orte(server->lesen(kalender)).at(amTelefon), davor.at(amTelefon));
        QCOMPARE(wieder.ergebnis.angelegt + wieder.ergebnis.geaendert + wieder.ergebnis.geloescht, 0);
    } else {
        serverHaeltExport(exportieren(neu));
    }

    // With nobody to ask (the command line) it is left as it is and named.
    server->raumAendern(kalender, amTelefon, QStringLiteral("Zweiter Telefonraum"));
    const lauf still = abgleichen(kalender, exportieren(neu), neu, zustand(), konfliktantwort::ueberschreiben, anna,
                                  {}, [](abgleichauftrag& a) { a.fragen = false; });
    QVERIFY(still.fragen.isEmpty());
    QVERIFY(!still.ergebnis.vollstaendig());
    QCOMPARE(still.ergebnis.fehler, abgleichfehler::keiner);
    QCOMPARE(still.ergebnis.belassen, QStringList{QStringLiteral("Mo 08:15-09:45 (90 min) Analysis I V / HS 2")});
    // And again: asking the server only for what changed since must not hide it.
    const lauf nochmal = abgleichen(kalender, exportieren(neu), neu, zustand(), konfliktantwort::ueberschreiben, anna,
                                    {}, [](abgleichauftrag& a) { a.fragen = false; });
    QCOMPARE(nochmal.ergebnis.belassen, still.ergebnis.belassen);
}

// Changed on the server after the sync listed the calendar and before it
// wrote: the server refuses the write (412), and the sync asks.
void TestAbgleich::geaendertWaehrendDesAbgleichs()
{
    const plantabelle t = grundplan();
    const kalenderdatei d = exportieren(t);
    QVERIFY(abgleichen(kalender, d, t, zustand()).ergebnis.vollstaendig());
    plantabelle neu = t;
    neu.plan[1].Hoersaal = "Neu";
    const kalenderdatei nachher = exportieren(neu);
    const QString uid = uidVon(nachher, 1);
    bool dazwischen = false;
    const lauf l = abgleichen(kalender, nachher, neu, zustand(), konfliktantwort::ueberschreiben, anna,
                              [&](kalenderabgleich&, int erledigt) {
                                  if (erledigt == 0 && !dazwischen) {
                                      dazwischen = true;
                                      server->raumAendern(kalender, uid, QStringLiteral("Dazwischen"));
                                  }
                              });
    QVERIFY(dazwischen);
    QCOMPARE(l.fragen.size(), 1);
    QVERIFY2(l.ergebnis.vollstaendig(), qPrintable(l.ergebnis.meldung));
    serverHaeltExport(nachher);
}

// Another machine with the same timetable and its own state finds the
// events by UID: no copies; and the first machine then sees no conflict in
// what the second wrote, as it is what it would write itself.
void TestAbgleich::zweiteMaschine()
{
    const plantabelle t = grundplan();
    QVERIFY(abgleichen(kalender, exportieren(t), t, zustand(QStringLiteral("eins"))).ergebnis.vollstaendig());
    const lauf zweite = abgleichen(kalender, exportieren(t), t, zustand(QStringLiteral("zwei")));
    QVERIFY2(zweite.ergebnis.vollstaendig(), qPrintable(zweite.ergebnis.meldung));
    QCOMPARE(zweite.ergebnis.angelegt, 0);
    QCOMPARE(zweite.ergebnis.geaendert, 0);
    serverHaeltExport(exportieren(t));

    plantabelle neu = t;
    neu.plan[3].Hoersaal = "Labor";
    QVERIFY(abgleichen(kalender, exportieren(neu), neu, zustand(QStringLiteral("zwei"))).ergebnis.vollstaendig());
    const lauf erste = abgleichen(kalender, exportieren(neu), neu, zustand(QStringLiteral("eins")));
    QVERIFY(erste.fragen.isEmpty());
    QVERIFY2(erste.ergebnis.vollstaendig(), qPrintable(erste.ergebnis.meldung));
    QCOMPARE(erste.ergebnis.geaendert, 0);
    serverHaeltExport(exportieren(neu));
}

// The server goes away in the middle of a sync and comes back: the next
// sync completes it, without a copy and without a loss.
void TestAbgleich::unterbrochenUndFortgesetzt()
{
    const plantabelle t = grosserPlan(40);
    const kalenderdatei d = exportieren(t);
    const int port = server->port();
    const lauf l = abgleichen(kalender, d, t, zustand(), konfliktantwort::abbrechen, anna,
                              [&](kalenderabgleich&, int erledigt) {
                                  if (erledigt == 15)
                                      server->anhalten();
                              });
    QCOMPARE(l.ergebnis.fehler, abgleichfehler::netz);
    QVERIFY2(l.ergebnis.meldung.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(l.ergebnis.meldung));
    QVERIFY(l.ergebnis.angelegt >= 15 && l.ergebnis.angelegt < 40);

    QVERIFY(server->starten(port));
    const lauf weiter = abgleichen(kalender, d, t, zustand());
    QVERIFY2(weiter.ergebnis.vollstaendig(), qPrintable(weiter.ergebnis.meldung));
    QCOMPARE(l.ergebnis.angelegt + weiter.ergebnis.angelegt, 40);
    serverHaeltExport(d);

    // Also when this machine lost what it remembered.
    QVERIFY(QFile::remove(zustand()));
    const lauf ohneStand = abgleichen(kalender, exportieren(t), t, zustand());
    QVERIFY(ohneStand.ergebnis.vollstaendig());
    QCOMPARE(ohneStand.ergebnis.angelegt, 0);
    serverHaeltExport(d);
}

void TestAbgleich::fehler_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<abgleichfehler>("erwartet");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong password (401)") << "passwort" << abgleichfehler::anmeldung << "Passwort ist falsch";
    QTest::newRow("another user's calendar (403)") << "fremd" << abgleichfehler::berechtigung << "Zugriff";
    QTest::newRow("no such calendar (404)") << "fehlt" << abgleichfehler::fehlt << "gibt es auf";
    QTest::newRow("no server (no network)") << "weg" << abgleichfehler::netz << "Keine Verbindung";
    QTest::newRow("no answer (time-out)") << "stumm" << abgleichfehler::zeitueberschreitung << "antwortet nicht";
    QTest::newRow("plain HTTP not allowed") << "http" << abgleichfehler::unsicher << "nicht verschlüsselt";
}

// Each failure has its message naming the server, and nothing on the
// server changes.
void TestAbgleich::fehler()
{
    QFETCH(QString, fall);
    QFETCH(abgleichfehler, erwartet);
    QFETCH(QString, text);
    const plantabelle t = grundplan();
    QUrl ziel = kalender;
    caldavtest::benutzer wer = anna;
    QTcpServer stumm;
    std::function<void(abgleichauftrag&)> einstellen;
    if (fall == QLatin1String("passwort")) {
        wer.passwort = QStringLiteral("falsch");
    } else if (fall == QLatin1String("fremd")) {
        wer = bert;
    } else if (fall == QLatin1String("fehlt")) {
        ziel = server->adresse(QStringLiteral("/anna/gibtsnicht/"));
    } else if (fall == QLatin1String("weg")) {
        QTcpServer frei;
        QVERIFY(frei.listen(QHostAddress::LocalHost));
        ziel = server->adresse(QStringLiteral("/anna/x/"));
        ziel.setPort(frei.serverPort());
        frei.close();
    } else if (fall == QLatin1String("stumm")) {
        // Takes the connection and never answers.
        QVERIFY(stumm.listen(QHostAddress::LocalHost));
        ziel.setPort(stumm.serverPort());
        einstellen = [](abgleichauftrag& a) { a.zeitlimit = 300; };
    } else if (fall == QLatin1String("http")) {
        einstellen = [](abgleichauftrag& a) { a.http_erlaubt = false; };
    }
    const lauf l = abgleichen(ziel, exportieren(t), t, zustand(), konfliktantwort::abbrechen, wer, {}, einstellen);
    QCOMPARE(l.ergebnis.fehler, erwartet);
    QVERIFY2(l.ergebnis.meldung.contains(text), qPrintable(l.ergebnis.meldung));
    QVERIFY2(l.ergebnis.meldung.contains(QStringLiteral("127.0.0.1:%1").arg(ziel.port())), qPrintable(l.ergebnis.meldung));
    QCOMPARE(server->lesen(kalender).size(), 0);
    QCOMPARE(l.ergebnis.angelegt, 0);
}

// A certificate the system does not trust is refused, with the server named.
void TestAbgleich::selbstSigniertesZertifikat()
{
    const QString zert = arbeit->filePath(QStringLiteral("zert.pem"));
    const QString schluessel = arbeit->filePath(QStringLiteral("schluessel.pem"));
    caldavtest::ausfuehren(QStringLiteral("openssl"),
                           {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                            QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                            QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                            QStringLiteral("-keyout"), schluessel, QStringLiteral("-out"), zert},
                           {});
    const QString ordner = server->ordner();
    server->anhalten();
    QVERIFY(server->starten(0, zert, schluessel));
    QUrl ziel = kalender;
    ziel.setScheme(QStringLiteral("https"));
    ziel.setPort(server->port());
    const plantabelle t = grundplan();
    const lauf l = abgleichen(ziel, exportieren(t), t, zustand());
    QCOMPARE(l.ergebnis.fehler, abgleichfehler::zertifikat);
    QVERIFY2(l.ergebnis.meldung.contains(QStringLiteral("Zertifikat von „127.0.0.1:%1“").arg(server->port())),
             qPrintable(l.ergebnis.meldung));
    QCOMPARE(l.ergebnis.angelegt, 0);
    // Nothing arrived: the folder of the calendar holds no event.
    QDir daten(ordner + QStringLiteral("/daten/collection-root") + kalender.path());
    QCOMPARE(daten.entryList({QStringLiteral("*.ics")}, QDir::Files).size(), 0);
}

// From the server's address to the calendars (RFC 6764), and a new one.
void TestAbgleich::kalenderFindenUndAnlegen()
{
    kalendersuche suche(server->adresse(), anna.name, anna.passwort, true);
    QSignalSpy gefunden(&suche, &kalendersuche::gefunden);
    QSignalSpy angelegt(&suche, &kalendersuche::angelegt);
    QSignalSpy gescheitert(&suche, &kalendersuche::fehlgeschlagen);
    suche.suchen();
    QVERIFY(gefunden.wait(ohneFrist) || !gescheitert.isEmpty());
    QVERIFY2(gescheitert.isEmpty(), gescheitert.isEmpty() ? "" : qPrintable(gescheitert.first().at(1).toString()));
    const auto liste = gefunden.first().first().value<QList<gefundener_kalender>>();
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first().name, QStringLiteral("Stundenplan"));
    QCOMPARE(liste.first().adresse.path(), kalender.path());

    suche.anlegen(QStringLiteral("Wintersemester 26/27 & mehr"));
    QVERIFY(angelegt.wait(ohneFrist) || !gescheitert.isEmpty());
    QVERIFY(gescheitert.isEmpty());
    const gefundener_kalender neu = angelegt.first().first().value<gefundener_kalender>();
    suche.suchen();
    QVERIFY(gefunden.wait(ohneFrist));
    QStringList namen;
    for (const gefundener_kalender& k : gefunden.last().first().value<QList<gefundener_kalender>>())
        namen << k.name;
    namen.sort();
    QCOMPARE(namen, (QStringList{QStringLiteral("Stundenplan"), QStringLiteral("Wintersemester 26/27 & mehr")}));

    // The new one takes a sync.
    kalender = neu.adresse;
    const plantabelle t = grundplan();
    const kalenderdatei d = exportieren(t);
    const lauf l = abgleichen(kalender, d, t, zustand());
    QVERIFY2(l.ergebnis.vollstaendig(), qPrintable(l.ergebnis.meldung + l.ergebnis.belassen.join(u',')));
    serverHaeltExport(d);

    // A wrong password already while looking.
    kalendersuche falsch(server->adresse(), anna.name, QStringLiteral("nein"), true);
    QSignalSpy falschGescheitert(&falsch, &kalendersuche::fehlgeschlagen);
    falsch.suchen();
    QVERIFY(falschGescheitert.wait(ohneFrist));
    QCOMPARE(falschGescheitert.first().first().value<abgleichfehler>(), abgleichfehler::anmeldung);
}

// What tells whether an event must be sent again: only its DTSTAMP lines
// (rewritten by every export) are left out, wherever they stand.
void TestAbgleich::fingerabdruck_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("gleich");

    const QByteArray kopf = "BEGIN:VEVENT\r\nUID:x\r\n";
    QTest::newRow("other DTSTAMP") << kopf + "DTSTAMP:20260101T000000Z\r\nLOCATION:A\r\nEND:VEVENT\r\n"
                                   << kopf + "DTSTAMP:20270202T101010Z\r\nLOCATION:A\r\nEND:VEVENT\r\n" << true;
    QTest::newRow("DTSTAMP with a parameter, last line unended")
        << kopf + "DTSTAMP;VALUE=DATE-TIME:20260101T000000Z" << kopf + "DTSTAMP;VALUE=DATE-TIME:20270101T000000Z"
        << true;
    QTest::newRow("other room") << kopf + "LOCATION:A\r\nEND:VEVENT\r\n" << kopf + "LOCATION:B\r\nEND:VEVENT\r\n"
                                << false;
    QTest::newRow("other last line, unended") << kopf + "END:VEVENT" << kopf + "END:VEVENX" << false;
    QTest::newRow("a line fewer") << kopf + "LOCATION:A\r\nEND:VEVENT\r\n" << kopf + "END:VEVENT\r\n" << false;
    QTest::newRow("a line without DTSTAMP's colon") << kopf + "DTSTAMPX:1\r\n" << kopf + "DTSTAMPX:2\r\n" << false;
    QTest::newRow("lines swapped") << kopf + "LOCATION:A\r\nSUMMARY:S\r\n" << kopf + "SUMMARY:S\r\nLOCATION:A\r\n"
                                   << false;
    QTest::newRow("final newline") << kopf + "END:VEVENT" << kopf + "END:VEVENT\n" << false;
}

void TestAbgleich::fingerabdruck()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, gleich);
    const QByteArray fa = abgleich_fingerabdruck(a);
    QCOMPARE(fa.size(), 64);
    QCOMPARE(fa == abgleich_fingerabdruck(b), gleich);
    QCOMPARE(abgleich_fingerabdruck(a), fa);
}

QTEST_GUILESS_MAIN(TestAbgleich)
#include "test_abgleich.moc"
