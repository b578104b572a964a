// "Kalender synchronisieren..." in the window, against Radicale started
// here: the dialog finds the calendars, the sync runs while the window goes
// on, the question when an event changed on the server, and the sync after
// each save with the password from the keyring (in a session bus of its own,
// tests/schluesselbund.sh). What the server holds is read back with
// python3-caldav and compared with the calendar export's events.
#include "abgleich/abgleichwahl.h"
#include "dokument/exporte.h"
#include "dokument/kalendermerken.h"
#include "dokument/stundenplan.h"
#include "dokument/vorschlaege.h"
#include "fenster/abgleichbefehle.h"
#include "fenster/abgleichdialog.h"
#include "fenster/hauptfenster.h"
#include "storage/plandatei.h"

#include "fenstertest.h"
#include "kalenderleser.h"
#include "radicale.h"

#include <QJsonObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace horalo;
using caldavtest::anna;
using fenstertest::ohneFrist;

namespace {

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

}  // namespace

class TestAbgleichFenster : public fenstertest::Fenstertest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imFensterUndNachDemSpeichern();
    void aufServerGeaendert_data();
    void aufServerGeaendert();
    void neuerKalender();
    void falschesPasswort();
    void abbrechen();
    void ohneDatei();
    void erinnerungImKalenderexport();

private:
    Abgleichbefehle* teil() const { return fenster->findChild<Abgleichbefehle*>(); }
    // The dialog filled in as a user would, the calendar searched and chosen.
    void dialogSpielen(const QString& passwort = anna.passwort, int erinnerung = 15, bool nachSpeichern = false)
    {
        fragen->dialog = [this, passwort, erinnerung, nachSpeichern](QDialog& d) {
            auto* a = qobject_cast<Abgleichdialog*>(&d);
            if (!a)
                return int(QDialog::Rejected);
            a->serverSetzen(server->adresse().toString());
            a->httpErlauben(true);
            a->benutzerSetzen(anna.name);
            a->passwortSetzen(passwort);
            QSignalSpy gesucht(a, &Abgleichdialog::gesucht);
            a->suchen();
            if (!gesucht.wait(ohneFrist) || !gesucht.first().first().toBool())
                return int(QDialog::Rejected);
            if (!a->kalenderWaehlen(kalender))
                return int(QDialog::Rejected);
            a->erinnerungSetzen(erinnerung);
            a->nachSpeichernSetzen(nachSpeichern);
            return int(QDialog::Accepted);
        };
    }
    // Runs the menu item and waits for the sync's end.
    abgleichergebnis synchronisieren()
    {
        QSignalSpy fertig(teil(), &Abgleichbefehle::abgeglichen);
        aktion("kalenderabgleich")->trigger();
        if (fertig.isEmpty() && !fertig.wait(ohneFrist))
            qFatal("the sync did not end");
        return fertig.first().first().value<abgleichergebnis>();
    }
    // The server holds exactly the export of the window's timetable.
    void serverHaeltExport(int erinnerung)
    {
        const vorlesungstage tage = vorgeschlagene_tage(QDate::currentDate());
        kalenderwahl wahl;
        wahl.erinnerung = erinnerung;
        const kalenderdatei d = kalender_export(fenster->tabelle(), fenster->titelText(), tage.von, tage.bis,
                                                gemerktes_land(), vorgeschlagene_freie_zeiten(tage.von, tage.bis), wahl);
        std::map<QString, QJsonObject> soll, ist;
        for (const kalenderereignis& e : d.ereignisse)
            soll[QString::fromStdString(e.uid)] = kalenderleser::unabhaengigGelesen(kalender_einzeln(d, e))[0].toObject();
        for (const QJsonValue& v : server->lesen(kalender)) {
            const QString uid = v.toObject()[QStringLiteral("uid")].toString();
            QVERIFY2(!ist.count(uid), qPrintable(uid));
            ist[uid] = v.toObject()[QStringLiteral("ereignis")].toObject();
        }
        QCOMPARE(ist.size(), soll.size());
        for (const auto& [uid, e] : soll)
            QCOMPARE(ist[uid], e);
    }

    std::unique_ptr<caldavtest::radicale> server;
    QUrl kalender;
    QString plan;
};

void TestAbgleichFenster::init()
{
    server = std::make_unique<caldavtest::radicale>();
    QVERIFY(server->starten());
    kalender = server->kalenderAnlegen(QStringLiteral("Uni"));
    fensterAuf();
    plan = pfad(QStringLiteral("plan.ini"));
    plantabelle t;
    for (const plantype& e : {eintrag("Mo", 495, "Analysis I", "HS 1"), eintrag("Mi", 600, "Algebra", "S 2")})
        einfuegen(t, e);
    QFile f(plan);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(plan_schreiben("Wintersemester", t)));
    f.close();
    QVERIFY(fenster->oeffnen(plan));
}

void TestAbgleichFenster::cleanup()
{
    fensterZu();
    server.reset();
}

void TestAbgleichFenster::imFensterUndNachDemSpeichern()
{
    dialogSpielen(anna.passwort, 15, true);
    QSignalSpy fertig(teil(), &Abgleichbefehle::abgeglichen);
    aktion("kalenderabgleich")->trigger();
    // The command has returned while the sync goes on: the window's event
    // loop runs, the progress shows with its cancel button.
    if (fertig.isEmpty()) {
        auto* fortschritt = fenster->findChild<QProgressDialog*>(QStringLiteral("abgleichFortschritt"));
        QVERIFY(fortschritt);
        QVERIFY(fortschritt->isVisible());
        QVERIFY(fertig.wait(ohneFrist));
    }
    const abgleichergebnis e = fertig.first().first().value<abgleichergebnis>();
    QVERIFY2(e.vollstaendig(), qPrintable(e.meldung));
    QCOMPARE(fragen->meldungen.last().name, QStringLiteral("abgleichFertig"));
    QCOMPARE(fragen->meldungen.last().text,
             QStringLiteral("Der Kalender ist abgeglichen: 2 neu, 0 geändert, 0 gelöscht."));
    serverHaeltExport(15);
    // Remembered for this file, the password in the keyring only.
    const abgleichwahl w = gemerkte_abgleichwahl(plan);
    QCOMPARE(w.kalender, kalender);
    QCOMPARE(w.benutzer, anna.name);
    QVERIFY(w.nach_speichern);
    QCOMPARE(gemerkte_erinnerung(), 15);

    // A room changed and saved (Ctrl+S): synced with the keyring's password.
    plantype e0 = fenster->tabelle().plan[0];
    e0.Hoersaal = "Audimax";
    QVERIFY(fenster->stundenplan().aendern(0, e0));
    QSignalSpy wieder(teil(), &Abgleichbefehle::abgeglichen);
    aktion("speichern")->trigger();
    QVERIFY(wieder.wait(ohneFrist));
    const abgleichergebnis nachher = wieder.first().first().value<abgleichergebnis>();
    QVERIFY2(nachher.vollstaendig(), qPrintable(nachher.meldung));
    QCOMPARE(nachher.geaendert, 1);
    serverHaeltExport(15);
}

void TestAbgleichFenster::aufServerGeaendert_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("raum");
    QTest::newRow("Ja: overwrite") << int(QMessageBox::Yes) << "HS 2";
    QTest::newRow("Nein: keep the server's") << int(QMessageBox::No) << "Telefon";
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << "Telefon";
}

void TestAbgleichFenster::aufServerGeaendert()
{
    QFETCH(int, knopf);
    QFETCH(QString, raum);
    dialogSpielen(anna.passwort, 0);
    QVERIFY(synchronisieren().vollstaendig());
    QString uid;
    for (const QJsonValue& v : server->lesen(kalender))
        if (v.toObject()[QStringLiteral("ereignis")].toObject()[QStringLiteral("location")] == QStringLiteral("HS 1"))
            uid = v.toObject()[QStringLiteral("uid")].toString();
    QVERIFY(!uid.isEmpty());
    server->raumAendern(kalender, uid, QStringLiteral("Telefon"));
    plantype e0 = fenster->tabelle().plan[0];
    e0.Hoersaal = "HS 2";
    QVERIFY(fenster->stundenplan().aendern(0, e0));

    fragen->antwort[QStringLiteral("abgleichFrage")] = static_cast<QMessageBox::StandardButton>(knopf);
    const abgleichergebnis e = synchronisieren();
    QCOMPARE(fragen->fragenamen(), QStringList{QStringLiteral("abgleichFrage")});
    QVERIFY2(fragen->fragen_.first().text.contains(QStringLiteral("Mo 08:15-09:45 (90 min) Analysis I V / HS 2")),
             qPrintable(fragen->fragen_.first().text));
    QCOMPARE(fragen->fragen_.first().flucht, QMessageBox::Cancel);
    QCOMPARE(e.fehler, knopf == QMessageBox::Cancel ? abgleichfehler::abgebrochen : abgleichfehler::keiner);
    for (const QJsonValue& v : server->lesen(kalender))
        if (v.toObject()[QStringLiteral("uid")].toString() == uid)
            QCOMPARE(v.toObject()[QStringLiteral("ereignis")].toObject()[QStringLiteral("location")].toString(), raum);
    if (knopf == QMessageBox::Yes)
        serverHaeltExport(0);
}

// "Neuer Kalender „Titel“": made on the server, named after the timetable,
// then synced into and remembered.
void TestAbgleichFenster::neuerKalender()
{
    fragen->dialog = [this](QDialog& d) {
        auto* a = qobject_cast<Abgleichdialog*>(&d);
        if (!a)
            return int(QDialog::Rejected);
        a->serverSetzen(server->adresse().toString());
        a->httpErlauben(true);
        a->benutzerSetzen(anna.name);
        a->passwortSetzen(anna.passwort);
        a->neuenKalenderWaehlen();
        a->erinnerungSetzen(0);
        return a->kalender() ? int(QDialog::Rejected) : int(QDialog::Accepted);
    };
    const abgleichergebnis e = synchronisieren();
    QVERIFY2(e.vollstaendig(), qPrintable(e.meldung));
    const QUrl neu = gemerkte_abgleichwahl(plan).kalender;
    QVERIFY(neu.isValid());
    QVERIFY(neu.path() != kalender.path());
    kalendersuche suche(server->adresse(), anna.name, anna.passwort, true);
    QSignalSpy gefunden(&suche, &kalendersuche::gefunden);
    suche.suchen();
    QVERIFY(gefunden.wait(ohneFrist));
    QStringList namen;
    for (const gefundener_kalender& k : gefunden.first().first().value<QList<gefundener_kalender>>())
        if (k.adresse.path() == neu.path())
            namen << k.name;
    QCOMPARE(namen, QStringList{QStringLiteral("Wintersemester")});
    QCOMPARE(server->lesen(kalender).size(), 0);
    kalender = neu;
    serverHaeltExport(0);
}

void TestAbgleichFenster::falschesPasswort()
{
    const plantabelle vorher = fenster->tabelle();
    dialogSpielen(anna.passwort);
    // The search finds the calendars with the right one; the sync is sent a wrong one.
    fragen->dialog = [this, spiel = fragen->dialog](QDialog& d) {
        const int r = spiel(d);
        qobject_cast<Abgleichdialog*>(&d)->passwortSetzen(QStringLiteral("falsch"));
        return r;
    };
    const abgleichergebnis e = synchronisieren();
    QCOMPARE(e.fehler, abgleichfehler::anmeldung);
    QCOMPARE(fragen->meldungen.last().name, QStringLiteral("abgleichFehler"));
    QVERIFY2(fragen->meldungen.last().text.contains(QStringLiteral("Benutzername oder Passwort ist falsch")),
             qPrintable(fragen->meldungen.last().text));
    QCOMPARE(server->lesen(kalender).size(), 0);
    QCOMPARE(fenster->tabelle().anzahl, vorher.anzahl);
    QVERIFY(!fenster->stundenplan().ungespeichert());
}

void TestAbgleichFenster::abbrechen()
{
    dialogSpielen();
    QSignalSpy fertig(teil(), &Abgleichbefehle::abgeglichen);
    aktion("kalenderabgleich")->trigger();
    QVERIFY(teil()->laeuft());
    auto* fortschritt = fenster->findChild<QProgressDialog*>(QStringLiteral("abgleichFortschritt"));
    QVERIFY(fortschritt);
    auto* knopf = fortschritt->findChild<QPushButton*>();
    QVERIFY(knopf);
    QCOMPARE(knopf->text(), QStringLiteral("Abbrechen"));
    knopf->click();
    QVERIFY(!fertig.isEmpty() || fertig.wait(ohneFrist));
    QCOMPARE(fertig.first().first().value<abgleichergebnis>().fehler, abgleichfehler::abgebrochen);
    QVERIFY(fragen->meldungen.last().text.startsWith(QStringLiteral("Der Abgleich wurde abgebrochen")));
    // The next one completes it.
    dialogSpielen();
    QVERIFY(synchronisieren().vollstaendig());
    serverHaeltExport(15);
}

void TestAbgleichFenster::ohneDatei()
{
    aktion("neu1")->trigger();
    aktion("kalenderabgleich")->trigger();
    QCOMPARE(fragen->meldungen.last().name, QStringLiteral("abgleichOhneDatei"));
    QVERIFY(fragen->dialoge.isEmpty() || !fragen->dialoge.contains(QStringLiteral("abgleichDialog")));
}

// The calendar export's dialog offers the reminder too, remembered.
void TestAbgleichFenster::erinnerungImKalenderexport()
{
    erinnerung_merken(10);
    const QString ziel = pfad(QStringLiteral("plan.ics"));
    fragen->dateien << ziel;
    int gezeigt = -1;
    fragen->dialog = [&gezeigt](QDialog& d) {
        auto* feld = d.findChild<QComboBox*>(QStringLiteral("erinnerungFeld"));
        if (!feld)
            return int(QDialog::Rejected);
        gezeigt = feld->currentData().toInt();
        QStringList texte;
        for (int i = 0; i < feld->count(); ++i)
            texte << feld->itemText(i);
        if (texte != QStringList{QStringLiteral("keine"), QStringLiteral("5 Minuten vor Beginn"),
                                 QStringLiteral("10 Minuten vor Beginn"), QStringLiteral("15 Minuten vor Beginn"),
                                 QStringLiteral("30 Minuten vor Beginn"), QStringLiteral("60 Minuten vor Beginn")})
            return int(QDialog::Rejected);
        feld->setCurrentIndex(feld->findData(30));
        return int(QDialog::Accepted);
    };
    aktion("kalender1")->trigger();
    QCOMPARE(gezeigt, 10);
    QCOMPARE(gemerkte_erinnerung(), 30);
    const QJsonArray gelesen = kalenderleser::unabhaengigGelesenAus(ziel);
    QCOMPARE(gelesen.size(), 2);
    for (const QJsonValue& v : gelesen) {
        const QJsonArray alarme = v.toObject()[QStringLiteral("alarme")].toArray();
        QCOMPARE(alarme.size(), 1);
        QCOMPARE(alarme[0].toObject()[QStringLiteral("trigger")].toInt(), -30 * 60);
        QVERIFY(alarme[0].toObject()[QStringLiteral("description")].toString().contains(QStringLiteral("Analysis I (V), HS 1")) ||
                alarme[0].toObject()[QStringLiteral("description")].toString().contains(QStringLiteral("Algebra (V), S 2")));
    }
}

QTEST_MAIN(TestAbgleichFenster)
#include "test_abgleich_fenster.moc"
