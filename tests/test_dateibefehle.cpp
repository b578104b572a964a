// Save and Open through the window's real menu items and real dialogs.
#include "dokument/kodierung.h"
#include "dokument/zuletzt.h"
#include "fenster/farbfeld.h"
#include "fenster/ladedialog.h"
#include "fenster/hauptfenster.h"
#include "model/plan.h"
#include "model/zeile.h"
#include "programm/sprache.h"
#include "storage/plandatei.h"

#include "fenstertest.h"
#include "importbeispiel.h"
#include "planhilfen.h"

#include <QtTest>
#include <QtWidgets>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace horalo;
using namespace fenstertest;
using namespace planhilfen;

namespace {

// The title a window carries when the file it opened gave none; the rows for empty, missing and
// binary files are all measured against it.
const QString vorgabetitel = QStringLiteral("Persönlicher Stundenplan");

// Delivers `inhalt` and then, with `bricht`, fails as a disk does that
// breaks on the way; else it ends there.
class Bruchstelle : public QIODevice {
public:
    Bruchstelle(QByteArray inhalt, bool bricht) : inhalt_(std::move(inhalt)), bricht_(bricht)
    {
        // Unbuffered, so QIODevice does not read ahead: each read by the loader arrives in
        // readData(), and the failure comes exactly when the loader asks beyond the last byte.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* daten, qint64 hoechstens) override
    {
        // The failure waits until every byte is handed out. With empty content and `bricht` set,
        // the very first call returns -1, which is the case of a file that cannot be read at all.
        if (stelle_ >= inhalt_.size())
            return bricht_ ? -1 : 0;
        // The last piece may be short: with 100 bytes left and 65536 asked for, n is 100. The cast
        // gives both arguments of std::min one type.
        const qint64 n = std::min(hoechstens, qint64(inhalt_.size()) - stelle_);
        std::memcpy(daten, inhalt_.constData() + stelle_, std::size_t(n));
        stelle_ += n;
        return n;
    }
    // Pure virtual in QIODevice, so it has to be there; the device is opened for reading only and
    // takes no bytes.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray inhalt_;
    bool bricht_;
    qint64 stelle_ = 0;
};

// Sees the progress dialog the moment it shows, and with `abbrechen` clicks
// its button in the very next round of events, which the reading runs right
// after showing it: no timer races the reading.
class Fortschrittsblick : public QObject {
public:
    // `stuecke`: the pieces read so far, by the test's clock.
    Fortschrittsblick(const int& stuecke, bool abbrechen) : stuecke_(stuecke), abbrechen_(abbrechen)
    {
        // A filter on the application sees the events of every widget, so the dialog is found
        // although the loader creates it and hands out no pointer. Qt drops the filter when this
        // object is destroyed.
        qApp->installEventFilter(this);
    }
    bool gesehen = false;
    // Stays -1 unless the dialog was shown, so a comparison with a real piece count cannot pass by
    // accident.
    int stueckeBeimZeigen = -1;
    QString text;
    QString knopf;
    bool modal = false;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        auto* d = qobject_cast<QProgressDialog*>(ziel);
        // Each event of the program comes through here; only the first Show of a progress dialog
        // is of interest. `gesehen` keeps a second Show from overwriting the record or queuing
        // another click.
        if (!d || e->type() != QEvent::Show || gesehen)
            return false;
        gesehen = true;
        // Copied now, because the counter behind the reference runs on while the reading goes on.
        stueckeBeimZeigen = stuecke_;
        text = d->labelText();
        modal = d->windowModality() == Qt::ApplicationModal;
        // The click is queued, not made here: the dialog is still in the middle of being shown.
        // With `d` as context Qt drops the call should the dialog be destroyed first.
        if (abbrechen_)
            QMetaObject::invokeMethod(
                d,
                [this, d] {
                    const QList<QPushButton*> knoepfe = d->findChildren<QPushButton*>();
                    // Exactly one button is expected. Otherwise the dialog is cancelled in code,
                    // so that the test does not read on through a terabyte, and `knopf` stays
                    // empty, which fails the comparison of the button's text.
                    if (knoepfe.size() != 1) {
                        d->cancel();
                        return;
                    }
                    knopf = knoepfe.first()->text();
                    QTest::mouseClick(knoepfe.first(), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        // False lets the event travel on; the dialog must really appear.
        return false;
    }

private:
    // Only a reference: the counter has to outlive this object. The tests declare `stuecke` first,
    // so it is destroyed last.
    const int& stuecke_;
    bool abbrechen_;
};

}  // namespace

class TestDateibefehle : public Fenstertest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sofortSpeichern_data();
    void sofortSpeichern();
    void kalenderZumImport_data();
    void kalenderZumImport();
    void oeffnenNachImport();

    void dialogeUndAbbrechen_data();
    void dialogeUndAbbrechen();
    void dialogBehaeltLetztenNamen_data();
    void dialogBehaeltLetztenNamen();
    void titelUndVorschlag_data();
    void titelUndVorschlag();
    void speichernUndOeffnen_data();
    void speichernUndOeffnen();
    void endungJeBefehl_data();
    void endungJeBefehl();
    void speichernUeberLaengerenPlan();
    void wocheBleibtNachAendern();
    void oeffnen_data();
    void oeffnen();
    void dateitextBleibt_data();
    void dateitextBleibt();
    void vervollstaendigungVerschwindet_data();
    void vervollstaendigungVerschwindet();
    void mehrAls101Eintraege_data();
    void mehrAls101Eintraege();
    void oeffnenAbbrechen_data();
    void oeffnenAbbrechen();
    void ladenMitFortschrittWieOhne();
    void ladenWaehrendDieDateiWaechst_data();
    void ladenWaehrendDieDateiWaechst();
    void lesefehler_data();
    void lesefehler();

private:
    void hinzu(const char* tag, const char* beginn, const char* vorlesung);
};

void TestDateibefehle::initTestCase()
{
    // Dialog titles, buttons and messages are compared in German. If this fails, Qt Test runs none
    // of the test functions, instead of letting each fail on its texts.
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
}

void TestDateibefehle::init()
{
    fensterAuf();
}

void TestDateibefehle::cleanup()
{
    fensterZu();
}

// Adds an entry as a user does: fills day, start and lecture and clicks the Add button; the other
// fields keep what they show. The start is given as the field takes it, hours and minutes without
// a colon, such as "1015". Day and start are read as Latin-1, the lecture as UTF-8, so only the
// lecture may hold umlauts.
void TestDateibefehle::hinzu(const char* tag, const char* beginn, const char* vorlesung)
{
    auto* tagfeld = fenster->findChild<QComboBox*>("tagFeld");
    // findText() gives -1 for a day the box does not list, and that index would clear the choice
    // instead of reporting an error.
    tagfeld->setCurrentIndex(tagfeld->findText(QString::fromLatin1(tag)));
    fenster->findChild<QLineEdit*>("beginnFeld")->setText(QString::fromLatin1(beginn));
    fenster->findChild<QLineEdit*>("vorlesungFeld")->setText(QString::fromUtf8(vorlesung));
    QTest::mouseClick(fenster->findChild<QPushButton*>("hinzufuegenKnopf"), Qt::LeftButton);
}

// "Speichern" (Ctrl+S) writes the timetable's own file without a dialog as
// long as nobody changed it on disk; else it asks for the name, as
// "Speichern..." does.
void TestDateibefehle::sofortSpeichern_data()
{
    QTest::addColumn<QString>("geoeffnet");  // the file opened first; empty: none
    QTest::addColumn<QString>("danach");     // what happens to it on disk: "", "geaendert", "weg"
    QTest::addColumn<bool>("dialog");

    QTest::newRow("its own file, unchanged: no dialog") << "plan.ini" << "" << false;
    QTest::newRow("a name not there at Open and still not there: no dialog") << "neu.ini" << "" << false;
    QTest::newRow("changed on disk by another program: the dialog") << "plan.ini" << "geaendert" << true;
    QTest::newRow("gone since: the dialog") << "plan.ini" << "weg" << true;
    QTest::newRow("no file yet: the dialog") << "" << "" << true;
}

void TestDateibefehle::sofortSpeichern()
{
    QFETCH(QString, geoeffnet);
    QFETCH(QString, danach);
    QFETCH(bool, dialog);

    const QByteArray alt = bytes(plan_schreiben("Alt", tabelleAus({eintrag("Mo", 495, "Analysis")})));
    const QByteArray fremd = bytes(plan_schreiben("Fremd", tabelleAus({eintrag("Di", 600, "Anderswo")})));
    if (geoeffnet == "plan.ini")
        QVERIFY(schreiben(pfad(geoeffnet), alt));
    if (!geoeffnet.isEmpty())
        QVERIFY(fenster->oeffnen(pfad(geoeffnet)));
    if (danach == "geaendert")
        QVERIFY(schreiben(pfad(geoeffnet), fremd));
    if (danach == "weg")
        QVERIFY(QFile::remove(pfad(geoeffnet)));
    hinzu("Mi", "1015", "Getippt");
    const QByteArray jetzt = bytes(plan_schreiben(nach1252(fenster->titelText()), fenster->tabelle()));

    fragen->dateien << pfad("anders.ini");
    aktion("speichern")->trigger();

    QCOMPARE(fragen->wahlen.size(), dialog ? 1 : 0);
    const QString ziel = dialog ? pfad("anders.ini") : pfad(geoeffnet);
    QCOMPARE(lesen(ziel), jetzt);
    QCOMPARE(fenster->aktuelleDatei(), ziel);
    QVERIFY(!fenster->isWindowModified());
    QCOMPARE(fragen->fragenamen(), QStringList());
    // Another program's file stays as it wrote it.
    if (danach == "geaendert")
        QCOMPARE(lesen(pfad(geoeffnet)), fremd);
    if (dialog && !geoeffnet.isEmpty()) {
        // The dialog offers the file's own folder and name.
        QCOMPARE(fragen->wahlen.first().vorschlag, pfad(geoeffnet));
        QCOMPARE(fragen->wahlen.first().wozu, horalo::dateiwahl::speichern);
    }
}

// A calendar chosen in Open's dialog or among the recent files goes to the
// import's preview, as a dropped one does, and is never opened as an empty
// timetable bound to it.
void TestDateibefehle::kalenderZumImport_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::newRow("Open") << QByteArray("laden1");
    QTest::newRow("a recent file") << QByteArray("zuletztDatei1");
}

void TestDateibefehle::kalenderZumImport()
{
    QFETCH(QByteArray, befehl);
    QVERIFY(schreiben(pfad("plan.ini"), bytes(plan_schreiben("Alt", tabelleAus({eintrag("Mo", 495, "Analysis")})))));
    QVERIFY(fenster->oeffnen(pfad("plan.ini")));
    QVERIFY(schreiben(pfad("kurse.ics"), importbeispiel::fixture));
    const QByteArray kalender = lesen(pfad("kurse.ics"));
    // A calendar some earlier version opened as a timetable, still in the list.
    horalo::zuletzt_merken(pfad("kurse.ics"));
    QMenu* zuletzt = fenster->findChild<QMenu*>(QStringLiteral("zuletzt"));
    emit zuletzt->aboutToShow();

    fragen->dateien << pfad("kurse.ics");
    fragen->dialog = [](QDialog&) { return int(QDialog::Accepted); };
    aktion(befehl.constData())->trigger();

    QCOMPARE(fragen->dialoge, QStringList{QStringLiteral("importDialog")});
    // Added to the timetable, which keeps its own file.
    QVERIFY(fenster->tabelle().anzahl > 1);
    QCOMPARE(fenster->aktuelleDatei(), pfad("plan.ini"));
    QCOMPARE(lesen(pfad("kurse.ics")), kalender);
}

// After an import, Open's dialog is Open's again: its title, its filter, and
// no name of the calendar the import chose.
void TestDateibefehle::oeffnenNachImport()
{
    echteDialoge();
    QVERIFY(schreiben(pfad("kurse.ics"), importbeispiel::fixture));
    Dialogfahrer<QDialog> vorschau([](QDialog* d) { d->reject(); }, QStringLiteral("importDialog"));
    const Ausgang import = ausfuehren("kalenderimport", pfad("kurse.ics"));
    QVERIFY(import.dialog);
    QCOMPARE(import.titel, QStringLiteral("Kalender importieren"));
    QVERIFY(vorschau.gesehen());

    const Ausgang oeffnen = ausfuehren("laden1", QString());
    QCOMPARE(oeffnen.titel, QStringLiteral("Öffnen"));
    QCOMPARE(oeffnen.filter, QStringList{QStringLiteral("Horalo (*.ini)")});
    QVERIFY2(QFileInfo(oeffnen.vorgewaehlt).isDir(), qPrintable(oeffnen.vorgewaehlt));
    // And the import offers its calendar again.
    const Ausgang wieder = ausfuehren("kalenderimport", QString());
    QCOMPARE(wieder.titel, QStringLiteral("Kalender importieren"));
    QCOMPARE(wieder.vorgewaehlt, pfad("kurse.ics"));
}

void TestDateibefehle::dialogeUndAbbrechen_data()
{
    // The object name of the menu action; aktion() and ausfuehren() look the command up by it.
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<int>("annahme");

    QTest::newRow("Save") << QByteArray("speichern1") << int(QFileDialog::AcceptSave);
    QTest::newRow("Open") << QByteArray("laden1") << int(QFileDialog::AcceptOpen);
}

void TestDateibefehle::dialogeUndAbbrechen()
{
    // Through the real dialogs.
    echteDialoge();
    QFETCH(QByteArray, befehl);
    QFETCH(int, annahme);

    hinzu("Di", "1015", "Diffnum");
    const Anblick vorher = anblick();
    const plantabelle tabelleVorher = fenster->tabelle();

    QStringList filter;
    QString anzeige;
    QString endung = QStringLiteral("unset");
    int modus = -1, art = -1;
    bool nachfrage = true, eigen = false;
    Dialogfahrer<QFileDialog> fahrer([&](QFileDialog* d) {
        filter = d->nameFilters();
        anzeige = filteranzeige(d);
        endung = d->defaultSuffix();
        modus = d->acceptMode();
        art = d->fileMode();
        nachfrage = !d->testOption(QFileDialog::DontConfirmOverwrite);
        eigen = d->testOption(QFileDialog::DontUseNativeDialog);
        // Even with a name typed in, cancel stops the command.
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pfad("abgebrochen"));
        d->reject();
    });
    // Open asks about the entry typed in first; it is let go, and the
    // cancelled dialog still keeps it.
    Dialogfahrer<QMessageBox> frage([](QMessageBox* b) { antworten(b, QMessageBox::Discard); },
                                    aenderungenFrage);
    aktion(befehl.constData())->trigger();

    QCOMPARE(frage.gesehen(), befehl == "laden1");
    QVERIFY(fahrer.gesehen());
    QCOMPARE(filter, QStringList{QStringLiteral("Horalo (*.ini)")});
    QCOMPARE(anzeige, QStringLiteral("Horalo (*.ini)"));
    QCOMPARE(endung, QString());
    QCOMPARE(modus, annahme);
    // Open too accepts the name of a file that does not exist.
    QCOMPARE(art, int(QFileDialog::AnyFile));
    if (befehl == "speichern1")
        QVERIFY(!nachfrage);
    QVERIFY(eigen);
    QCOMPARE(anblick(), vorher);
    QCOMPARE(beschreiben(fenster->tabelle()), beschreiben(tabelleVorher));
    QVERIFY(bestand(verzeichnis->path()).isEmpty());
}

void TestDateibefehle::dialogBehaeltLetztenNamen_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("endung");  // what the offered name has beyond the chosen one
    // Save offers the timetable's own file, the name with the extension it
    // appended.
    QTest::newRow("Save") << QByteArray("speichern1") << ".ini";
    QTest::newRow("Open") << QByteArray("laden1") << "";
}

void TestDateibefehle::dialogBehaeltLetztenNamen()
{
    // Through the real dialogs.
    echteDialoge();
    QFETCH(QByteArray, befehl);
    QFETCH(QString, endung);
    ausfuehren(befehl.constData(), pfad("erster"));
    // Offered again as chosen.
    QCOMPARE(ausfuehren(befehl.constData(), pfad("zweiter.ini")).vorgewaehlt, pfad("erster") + endung);
    QCOMPARE(ausfuehren(befehl.constData(), pfad("dritter")).vorgewaehlt, pfad("zweiter.ini"));
    // Wandering elsewhere and cancelling does not count as a choice.
    QVERIFY(QDir(verzeichnis->path()).mkdir("anderswo"));
    Dialogfahrer<QFileDialog> abbrechen([&](QFileDialog* d) {
        d->setDirectory(pfad("anderswo"));
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("verworfen");
        d->reject();
    });
    aktion(befehl.constData())->trigger();
    QVERIFY(abbrechen.gesehen());
    QCOMPARE(ausfuehren(befehl.constData(), pfad("fuenfter")).vorgewaehlt, pfad("dritter") + endung);
    // Each dialog keeps its own: Open has no name yet and offers a folder;
    // Save offers the file Open read.
    if (befehl == "speichern1")
        QVERIFY(QFileInfo(ausfuehren("laden1", pfad("vierter.ini")).vorgewaehlt).isDir());
    else
        QCOMPARE(ausfuehren("speichern1", pfad("vierter.ini")).vorgewaehlt, pfad("fuenfter"));
}

void TestDateibefehle::titelUndVorschlag_data()
{
    QTest::addColumn<QString>("plan");      // the timetable file opened first, if any
    QTest::addColumn<QByteArray>("vorher");  // a command run before, with the name chosen there
    QTest::addColumn<QString>("vorherName");
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorgewaehlt");

    const QString winter = QStringLiteral("plaene/Wintersemester.ini");
    QTest::newRow("PDF: the timetable's name, in the folder used last")
        << winter << QByteArray("portrait") << "ausgabe/letzt.ps" << QByteArray("pdf")
        << "Als PDF exportieren" << "ausgabe/Wintersemester.pdf";
    QTest::newRow("calendar: the timetable's name, in the folder used last")
        << winter << QByteArray("portrait") << "ausgabe/letzt.ps" << QByteArray("kalender1")
        << "Kalender exportieren" << "ausgabe/Wintersemester.ics";
    QTest::newRow("PDF, first use: in the timetable's folder, where Open was last")
        << winter << QByteArray() << "" << QByteArray("pdf") << "Als PDF exportieren"
        << "plaene/Wintersemester.pdf";
    QTest::newRow("PDF of a timetable named with dots")
        << "plaene/WS.2026.ini" << QByteArray("landscape") << "ausgabe/letzt.ps" << QByteArray("pdf")
        << "Als PDF exportieren" << "ausgabe/WS.2026.pdf";
    QTest::newRow("calendar of a timetable without extension")
        << "plaene/Sommer" << QByteArray("landscape") << "ausgabe/letzt.ps" << QByteArray("kalender1")
        << "Kalender exportieren" << "ausgabe/Sommer.ics";
    QTest::newRow("PDF without a timetable file: the name chosen last")
        << "" << QByteArray("portrait") << "ausgabe/letzt.ps" << QByteArray("pdf")
        << "Als PDF exportieren" << "ausgabe/letzt.ps";
    QTest::newRow("calendar without a timetable file: the name chosen last")
        << "" << QByteArray("pdf") << "ausgabe/letzt.pdf" << QByteArray("kalender1")
        << "Kalender exportieren" << "ausgabe/letzt.pdf";
    QTest::newRow("PostScript: the name chosen last, as always")
        << winter << QByteArray("pdf") << "ausgabe/anders.pdf" << QByteArray("landscape")
        << "Exportieren" << "ausgabe/anders.pdf";
    QTest::newRow("Save after an export: Qt's title, the timetable's own file")
        << winter << QByteArray("pdf") << "ausgabe/anders.pdf" << QByteArray("speichern1")
        << "Speichern unter" << winter;
    QTest::newRow("Save without a timetable file after an export: the name chosen last")
        << "" << QByteArray("pdf") << "ausgabe/anders.pdf" << QByteArray("speichern1")
        << "Speichern unter" << "ausgabe/anders.pdf";
    QTest::newRow("Open after an export: Qt's title")
        << winter << QByteArray("kalender1") << "ausgabe/anders.ics" << QByteArray("laden1")
        << "Öffnen" << "plaene";
}

// The save dialog that Save and every export share is titled by each
// command; the PDF and calendar exports offer the timetable's own name with
// their extension, where the timetable has a file.
void TestDateibefehle::titelUndVorschlag()
{
    // Through the real dialogs.
    echteDialoge();
    QFETCH(QString, plan);
    QFETCH(QByteArray, vorher);
    QFETCH(QString, vorherName);
    QFETCH(QByteArray, befehl);
    QFETCH(QString, titel);
    QFETCH(QString, vorgewaehlt);

    QVERIFY(QDir(verzeichnis->path()).mkdir("plaene"));
    QVERIFY(QDir(verzeichnis->path()).mkdir("ausgabe"));
    // The lecture period is asked first, and taken as suggested.
    fragen->dialog = [](QDialog&) { return int(QDialog::Accepted); };
    if (!plan.isEmpty()) {
        QVERIFY(schreiben(pfad(plan), bytes(plan_schreiben("Winter", tabelleAus({eintrag("Mo", 495, "Analysis")})))));
        QVERIFY(fenster->oeffnen(pfad(plan)));
    }
    if (!vorher.isEmpty()) {
        const Ausgang a = ausfuehren(vorher.constData(), pfad(vorherName));
        QVERIFY(a.genommen);
        QVERIFY(QFileInfo::exists(pfad(vorherName)));
    }
    const Ausgang a = ausfuehren(befehl.constData(), QString());
    QVERIFY(a.dialog);
    QCOMPARE(a.titel, titel);
    QCOMPARE(a.vorgewaehlt, pfad(vorgewaehlt));
}

void TestDateibefehle::speichernUndOeffnen_data()
{
    QTest::addColumn<int>("eintraege");
    QTest::newRow("three entries") << 3;
    QTest::newRow("empty timetable") << 0;
}

void TestDateibefehle::speichernUndOeffnen()
{
    QFETCH(int, eintraege);

    const plantype alle[] = {
        eintrag("Fr", 600, "Übung zur Analysis", 0x0000FF, 45, "Hörsaal 3"),
        eintrag("Mo", 495, "Analysis I", 0x00C000),
        eintrag("Mi", 615, "Lineare Algebra", 0xFF0000, 120, "[HS 2]"),
    };
    plantabelle t;
    for (int i = 0; i < eintraege; ++i)
        einfuegen(t, alle[i]);
    fenster->stundenplan().ersetzen(QStringLiteral("Sommer 2025 – Plan"), t, fenster->aktuelleDatei());
    const Anblick gespeichert = anblick();

    ausfuehren("speichern1", pfad("plan"));
    QCOMPARE(bestand(verzeichnis->path()).keys(), QStringList{"plan.ini"});
    const QByteArray datei = lesen(pfad("plan.ini"));
    QCOMPARE(datei, bytes(plan_schreiben("Sommer 2025 \x96 Plan", t)));
    QVERIFY(datei.startsWith("[Titel]\r\nCaption=Sommer 2025 \x96 Plan\r\n"));

    neuesFenster();
    const Anblick frisch = anblick();
    ausfuehren("laden1", pfad("plan.ini"));
    if (eintraege == 0) {
        // No entry, no selection: the fields keep what they showed.
        QCOMPARE(anblick().zeilen, QStringList());
        QCOMPARE(anblick().auswahl, -1);
        QCOMPARE(anblick().felder, frisch.felder);
        QCOMPARE(fenster->titelText(), gespeichert.titel);
        return;
    }
    // Line 0 selected and shown in the fields, exactly as before the save.
    QCOMPARE(anblick(), gespeichert);
    QCOMPARE(anblick().auswahl, 0);
    QCOMPARE(anblick().felder, (QStringList{"Mo", "815", "90", "Analysis I", "V", "/", "HS 1"}));
    QCOMPARE(beschreiben(fenster->tabelle()), beschreiben(t));
    for (int i = 0; i < eintraege; ++i)
        QCOMPARE(fenster->tabelle().plan[i].Farbe, t.plan[i].Farbe);
}

// Every command that writes a file adds its extension by the one rule
// (endung_ergaenzen, whose own table is in test_dateien) to the name typed.
void TestDateibefehle::endungJeBefehl_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("geschrieben");

    const struct {
        const char* name;
        const char* aktion;
        const char* endung;
        const char* andere;
    } befehle[] = {{"Save", "speichern1", ".ini", ".txt"},
                   {"PostScript portrait", "portrait", ".ps", ".ini"},
                   {"PostScript landscape", "landscape", ".ps", ".pdf"},
                   {"PDF", "pdf", ".pdf", ".ps"},
                   {"calendar", "kalender1", ".ics", ".ini"}};
    for (const auto& b : befehle) {
        const QString endung = QString::fromLatin1(b.endung);
        const auto row = [&](const char* was) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(b.name, was))) << QByteArray(b.aktion));
        };
        *row("no extension") << "plan" << "plan" + endung;
        *row("its own kept") << "plan" + endung << "plan" + endung;
        *row("its own in capitals is another") << "plan" + endung.toUpper() << "plan" + endung.toUpper() + endung;
        *row("another extension") << "plan" + QString::fromLatin1(b.andere)
                                  << "plan" + QString::fromLatin1(b.andere) + endung;
    }
    QTest::newRow("Save: .Ini") << QByteArray("speichern1") << "plan.Ini" << "plan.Ini.ini";
    QTest::newRow("Save: .ini inside the name") << QByteArray("speichern1") << "plan.ini.alt" << "plan.ini.alt.ini";
    QTest::newRow("Save: dot in the folder only") << QByteArray("speichern1") << "ordner.ini/plan" << "ordner.ini/plan.ini";
    QTest::newRow("PostScript portrait: ends in a dot") << QByteArray("portrait") << "plan." << "plan..ps";
}

void TestDateibefehle::endungJeBefehl()
{
    QFETCH(QByteArray, befehl);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, geschrieben);

    if (gewaehlt.contains('/'))
        QVERIFY(QDir(verzeichnis->path()).mkpath(QFileInfo(gewaehlt).path()));
    fenster->stundenplan().ersetzen("Endung", tabelleAus({eintrag("Di", 600, "X", 0)}), fenster->aktuelleDatei());
    // The calendar's period as suggested.
    fragen->dialog = [](QDialog&) { return int(QDialog::Accepted); };
    const Ausgang a = ausfuehren(befehl.constData(), pfad(gewaehlt));
    QVERIFY(a.dialog && a.genommen);
    QVERIFY2(!a.gezeigt, qPrintable(a.text));

    QStringList erwartet;
    if (gewaehlt.contains('/'))
        erwartet << QFileInfo(gewaehlt).path();
    erwartet << geschrieben;
    QStringList da = bestand(verzeichnis->path()).keys();
    QCOMPARE(da, erwartet);
    const QByteArray inhalt = lesen(pfad(geschrieben));
    const QByteArray anfang = befehl == "speichern1" ? QByteArray("[") : befehl == "pdf" ? QByteArray("%PDF-")
                              : befehl == "kalender1" ? QByteArray("BEGIN:VCALENDAR\r\n")
                                                      : QByteArray("%!PS-Adobe-2.0\r\n");
    QVERIFY2(inhalt.startsWith(anfang), inhalt.left(20).constData());
    if (befehl != "speichern1")
        return;
    QCOMPARE(inhalt, bytes(plan_schreiben("Endung", fenster->tabelle())));

    // Open takes the name as chosen: without the extension it finds nothing.
    if (gewaehlt != geschrieben) {
        ausfuehren("laden1", pfad(gewaehlt));
        QCOMPARE(fenster->tabelle().anzahl, 0);
        QCOMPARE(fenster->titelText(), vorgabetitel);
        ausfuehren("laden1", pfad(geschrieben));
        QCOMPARE(fenster->tabelle().anzahl, 1);
        QCOMPARE(fenster->titelText(), QStringLiteral("Endung"));
    }
}

void TestDateibefehle::speichernUeberLaengerenPlan()
{
    fenster->stundenplan().ersetzen("Lang", tabelleAus({eintrag("Mo", 480, "A", 0), eintrag("Di", 480, "B", 0),
                                                  eintrag("Mi", 480, "C", 0)}), fenster->aktuelleDatei());
    ausfuehren("speichern1", pfad("plan.ini"));
    QVERIFY(lesen(pfad("plan.ini")).contains("[2]\r\n"));

    const plantabelle kurz = tabelleAus({eintrag("Fr", 700, "Kurz", 0)});
    fenster->stundenplan().ersetzen("Kurz", kurz, fenster->aktuelleDatei());
    ausfuehren("speichern1", pfad("plan.ini"));
    QCOMPARE(lesen(pfad("plan.ini")), bytes(plan_schreiben("Kurz", kurz)));
    QCOMPARE(bestand(verzeichnis->path()).keys(), QStringList{"plan.ini"});

    neuesFenster();
    ausfuehren("laden1", pfad("plan.ini"));
    QCOMPARE(fenster->tabelle().anzahl, 1);
    QCOMPARE(anblick().zeilen, QStringList{von1252(zeile(kurz.plan[0]))});
}

// A B-week entry opened, its room changed, saved: the file keeps its Woche
// key, and the other entries stay without one.
void TestDateibefehle::wocheBleibtNachAendern()
{
    // Written with the keys, their order and the line ends that Save uses, because the result is
    // compared with this text byte for byte. Section [0] has no Woche key, and saving must not add
    // one with a default.
    const QByteArray datei = "[Titel]\r\nCaption=Plan\r\n"
                             "[0]\r\nVorlesung=Analysis\r\nTyp=V\r\nTrennzeichen=/\r\nHoersaal=HS 1\r\n"
                             "Tag=Mo\r\nFarbe=0\r\nBeginn=495\r\nDauer=90\r\n"
                             "[1]\r\nVorlesung=Seminar\r\nTyp=S\r\nTrennzeichen=/\r\nHoersaal=HS 2\r\n"
                             "Tag=Di\r\nFarbe=0\r\nBeginn=600\r\nDauer=90\r\nWoche=B\r\n";
    QVERIFY(schreiben(pfad("plan.ini"), datei));
    ausfuehren("laden1", pfad("plan.ini"));
    QCOMPARE(fenster->tabelle().plan[1].Woche, wochenart::B);

    auto* liste = fenster->findChild<QListView*>("eintragListe");
    const QModelIndex zeile = liste->model()->index(1, 0);
    // Clicking the line loads its entry into the fields. This has to come before Change, which
    // writes the fields back: if the week field were not filled from the entry, the B would be
    // lost there.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(zeile).center());
    QCOMPARE(fenster->findChild<QComboBox*>("wocheFeld")->currentText(), QStringLiteral("B-Woche"));
    fenster->findChild<QLineEdit*>("hoersaalFeld")->setText("HS 3");
    QTest::mouseClick(fenster->findChild<QPushButton*>("aendernKnopf"), Qt::LeftButton);
    ausfuehren("speichern1", pfad("plan.ini"));

    QByteArray soll = datei;
    // "HS 2" occurs only in section [1], so exactly one value differs between the file before and
    // the one expected.
    soll.replace("HS 2", "HS 3");
    QCOMPARE(lesen(pfad("plan.ini")), soll);
}

void TestDateibefehle::oeffnen_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("vorlesungen");

    const QStringList keine;
    // The case is also the file name. "leer", "gross" and "fifo" are created by the test, names
    // ending in ".ini" are copied from the test data, and "fehlt" matches no branch, so no file is
    // made for it.
    QTest::newRow("empty file") << "leer" << vorgabetitel << keine;
    QTest::newRow("missing file") << "fehlt" << vorgabetitel << keine;
    QTest::newRow("sections out of order")
        << "unsortiert.ini" << vorgabetitel << QStringList{"A", "A2", "B", "C"};
    QTest::newRow("UTF-8 with BOM")
        << "bom.ini" << QStringLiteral("Persönlicher Plan für Ärzte € ’")
        << QStringList{QStringLiteral("Übung ? ? ?")};
    QTest::newRow("binary junk") << "binaer.ini" << vorgabetitel << keine;
    QTest::newRow("larger than one piece") << "gross" << QStringLiteral("Gross")
                                           << QStringList{"Erste", "Zweite"};
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe is no file") << "fifo" << vorgabetitel << keine;
#endif
}

void TestDateibefehle::oeffnen()
{
    QFETCH(QString, fall);
    QFETCH(QString, titel);
    QFETCH(QStringList, vorlesungen);

    QString name = pfad(fall);
    if (fall == "leer") {
        QVERIFY(schreiben(name, QByteArray()));
    } else if (fall == "gross") {
        // The entries lie behind the first 64 KiB, the title line across them.
        QByteArray inhalt = QByteArray(";" + QByteArray(100, 'c') + "\r\n").repeated(700);
        inhalt += "[Titel]\r\nCaption=" + QByteArray(200, ' ') + "Gross\r\n";
        // 700 lines of 103 bytes, the title section and these 80000 bytes add up to more than
        // 152000, so both entries start behind the second boundary at 131072 and are found only if
        // reading goes on to a third piece.
        inhalt += QByteArray("\r\n").repeated(40000);
        inhalt += "[1]\r\nVorlesung=Zweite\r\nTag=Di\r\n[0]\r\nVorlesung=Erste\r\n";
        QVERIFY(inhalt.size() > 2 * 64 * 1024);
        QVERIFY(schreiben(name, inhalt));
    } else if (fall == "fifo") {
#ifdef Q_OS_UNIX
        // Opening a pipe that has no writer for reading blocks on Unix. A program that opened it
        // without first looking at what it is would hang here rather than fail.
        QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
#endif
    } else if (fall.endsWith(".ini")) {
        // A copy, so that the command never works on the test data itself.
        QVERIFY(QFile::copy(QStringLiteral(HORALO_TESTDATA "/ini/") + fall, name));
    }

    // Two entries that must be gone afterwards in each row, also where the file yields nothing.
    // They leave the fields filled too, which the rows without entries rely on.
    hinzu("Fr", "1000", "Alt");
    hinzu("Fr", "1100", "Alt2");
    const Anblick vorher = anblick();

    // The entries typed in are let go on purpose.
    QCOMPARE(ausfuehren("laden1", name, false, {QMessageBox::Discard, QMessageBox::No}).fragen,
             QStringList{aenderungenFrage});
    // What was just read counts as unchanged, although changes had been made before Open.
    QVERIFY(!fenster->isWindowModified());

    const plantabelle& t = fenster->tabelle();
    QStringList gelesen;
    for (int i = 0; i < t.anzahl; ++i)
        gelesen << von1252(t.plan[i].Vorlesung);
    QCOMPARE(gelesen, vorlesungen);
    QCOMPARE(fenster->titelText(), titel);
    const Anblick a = anblick();
    QCOMPARE(a.zeilen.size(), t.anzahl);
    for (int i = 0; i < t.anzahl; ++i)
        QCOMPARE(a.zeilen[i], von1252(zeile(t.plan[i])));
    if (t.anzahl == 0) {
        // No line to select means no entry to show, so the fields still hold what was typed for
        // "Alt2".
        QCOMPARE(a.auswahl, -1);
        QCOMPARE(a.felder, vorher.felder);
    } else {
        QCOMPARE(a.auswahl, 0);
        // Index 3 is the lecture; day, start and duration come before it.
        QCOMPARE(a.felder.at(3), vorlesungen.first());
    }
}

void TestDateibefehle::dateitextBleibt_data()
{
    QTest::addColumn<QByteArray>("schluessel");  // of entry 0 in the file
    QTest::addColumn<QByteArray>("wert");        // what the file holds there
    QTest::addColumn<QByteArray>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("einfuegen");  // pasted, else typed key by key
    QTest::addColumn<QByteArray>("danach");  // the value Save writes after Change

    // The character is not in Windows-1252, the encoding of the file, so it is refused. The tab
    // beside it would be refused as input too, but it came from the file and stays.
    QTest::newRow("tab in the lecture, typed l with stroke")
        << QByteArray("Vorlesung") << QByteArray("A\tB") << QByteArray("vorlesungFeld") << "ł" << false
        << QByteArray("A\tB");
    // A paste is taken whole or not at all: the euro sign alone would be accepted, yet nothing of
    // the text is inserted.
    QTest::newRow("tab in the lecture, pasted l with stroke and euro")
        << QByteArray("Vorlesung") << QByteArray("A\tB") << QByteArray("vorlesungFeld") << "ł€" << true
        << QByteArray("A\tB");
    // That the value already holds a tab gives no licence for a second one; what is judged is the
    // insertion, not the text around it.
    QTest::newRow("tab in the lecture, pasted another tab")
        << QByteArray("Vorlesung") << QByteArray("A\tB") << QByteArray("vorlesungFeld") << "\t" << true
        << QByteArray("A\tB");
    QTest::newRow("control character in the room, typed arrow")
        << QByteArray("Hoersaal") << QByteArray("R\x01") << QByteArray("hoersaalFeld") << "→" << false
        << QByteArray("R\x01");
    // The counterpart to the refusals: a tab in the old text must not block good input. The umlaut
    // is the byte \xE4 in Windows-1252 and stands behind the untouched tab.
    QTest::newRow("tab in the lecture, typed umlaut is taken")
        << QByteArray("Vorlesung") << QByteArray("A\tB") << QByteArray("vorlesungFeld") << "ä" << false
        << QByteArray("A\tB\xE4");
    // Windows-1252 assigns no character to \x81, but the byte has to survive reading, display and
    // saving. The euro sign typed behind it is \x80.
    QTest::newRow("unassigned code in the type, typed euro is taken")
        << QByteArray("Typ") << QByteArray("\x81") << QByteArray("typFeld") << "€" << false
        << QByteArray("\x81\x80");
}

// A value of the file that the fields would refuse when typed is the
// program's text: it stays as it was, the filter keeps refusing what the user
// inserts, and Save after Change writes the file's bytes again.
void TestDateibefehle::dateitextBleibt()
{
    QFETCH(QByteArray, schluessel);
    QFETCH(QByteArray, wert);
    QFETCH(QByteArray, feld);
    QFETCH(QString, eingabe);
    QFETCH(bool, einfuegen);
    QFETCH(QByteArray, danach);

    const QByteArray kopf = "[Titel]\r\nCaption=Mit\tTab\r\n[0]\r\n";
    QVERIFY(schreiben(pfad("alt.ini"), kopf + schluessel + '=' + wert + "\r\nTag=Di\r\n"));
    ausfuehren("laden1", pfad("alt.ini"));
    // What Save would write from the freshly read table is the measure for the end of the test.
    // The little file itself cannot be: it holds only one key and the day.
    const QByteArray gelesen = bytes(plan_schreiben("Mit\tTab", fenster->tabelle()));
    QVERIFY2(gelesen.contains(schluessel + '=' + wert + "\r\n"), gelesen.constData());
    // Nothing was typed: no hint.
    auto* hinweis = fenster->findChild<QLabel*>("Hinweis");
    QVERIFY(!hinweis->isVisible());

    // Focus and the keys sent below need an active window; on some platforms activation arrives
    // later, so it is waited for.
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get(), ohneFrist));
    auto* e = fenster->findChild<QLineEdit*>(QString::fromLatin1(feld));
    e->setFocus();
    // The cursor goes behind the text without selecting it. With a selection the input would
    // replace the value, and the expected `vorher + eingabe` would not hold.
    e->end(false);
    const QString vorher = e->text();
    if (einfuegen) {
        QGuiApplication::clipboard()->setText(eingabe);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    } else {
        // One key event for each code point, carrying its text. Key_unknown serves because
        // characters such as the arrow have no key of their own.
        for (const char32_t c : eingabe.toUcs4())
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
    // No column of its own says whether the input is accepted: it is exactly when the value saved
    // differs from the one in the file.
    const bool genommen = danach != wert;
    QCOMPARE(e->text(), genommen ? vorher + eingabe : vorher);
    // The hint and the refusal belong together: shown when the input was dropped, and not shown
    // when it was taken.
    QCOMPARE(hinweis->isVisible(), !genommen);
    // Still refusing after that: the field never stops judging.
    hinweis->hide();
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QStringLiteral("ł"), Qt::NoModifier);
    QCOMPARE(e->text(), genommen ? vorher + eingabe : vorher);
    QVERIFY(hinweis->isVisible());

    // The title too goes back as it was.
    QTest::mouseClick(fenster->findChild<QPushButton*>("aendernKnopf"), Qt::LeftButton);
    ausfuehren("speichern1", pfad("neu.ini"));
    const QByteArray geschrieben = lesen(pfad("neu.ini"));
    // Only the line of the tested key may differ from the first reading, and where the input was
    // refused not even that. All other bytes, the tab in the title included, have to agree.
    QCOMPARE(geschrieben, QByteArray(gelesen).replace(schluessel + '=' + wert + "\r\n",
                                                      schluessel + '=' + danach + "\r\n"));
    QVERIFY(!geschrieben.contains('\x1A'));
}

void TestDateibefehle::vervollstaendigungVerschwindet_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("getippt");  // typed key by key into the name field

    QTest::newRow("Open, the file's whole name") << QByteArray("laden1") << "wochenplan.ini";
    QTest::newRow("Open, a prefix") << QByteArray("laden1") << "woche";
    QTest::newRow("Save over it") << QByteArray("speichern1") << "wochenplan.ini";
    QTest::newRow("Export beside it") << QByteArray("portrait") << "wochenplan";
}

// Typing into the dialog's name field shows Qt's completion list; Return
// takes the name. Afterwards nothing of the dialog is on screen, and the next
// click reaches the main window.
void TestDateibefehle::vervollstaendigungVerschwindet()
{
    // Through the real dialogs.
    echteDialoge();
    QFETCH(QByteArray, befehl);
    QFETCH(QString, getippt);

    fenster->stundenplan().ersetzen("Woche", tabelleAus({eintrag("Mo", 600, "Analysis")}), fenster->aktuelleDatei());
    QVERIFY(schreiben(pfad("wochenplan.ini"), bytes(plan_schreiben("Woche", fenster->tabelle()))));
    QVERIFY(schreiben(pfad("wochenplan2.ini"), QByteArray()));
    QVERIFY(schreiben(pfad("wochenplan.ps"), QByteArray("%!PS alt\r\n")));
    fenster->stundenplan().ersetzen("Leer", plantabelle{}, fenster->aktuelleDatei());

    // The files the dialog lists under its filter.
    const qsizetype gelistet =
        QDir(verzeichnis->path())
            .entryList({QString::fromLatin1(befehl == "portrait" ? "*.ps" : "*.ini")}, QDir::Files)
            .size();
    bool listeGesehen = false;
    Dialogfahrer<QFileDialog> fahrer([&](QFileDialog* d) {
        d->setDirectory(verzeichnis->path());
        // The folder read (in the background), so the list can complete.
        auto* modell = d->findChild<QFileSystemModel*>();
        if (!modell || !QTest::qWaitFor([&] {
                return modell->rowCount(modell->index(verzeichnis->path())) >= gelistet;
            }, ohneFrist))
            qWarning("the dialog did not read the folder");
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        feld->setFocus();
        if (!QTest::qWaitFor([&] { return feld->hasFocus(); }, ohneFrist))
            qWarning("the file dialog's name field got no focus");
        feld->clear();
        QTest::keyClicks(feld, getippt);
        listeGesehen = QTest::qWaitFor([&] {
            return feld->completer() && feld->completer()->popup()->isVisible();
        }, ohneFrist);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (d->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (d->isVisible())
            d->reject();
    });
    // Save and Export meet an existing file: the user lets it be replaced.
    Dialogfahrer<QMessageBox> ersetzen([](QMessageBox* b) { antworten(b, QMessageBox::Yes); },
                                       ersetzenFrage);
    aktion(befehl.constData())->trigger();
    QVERIFY(fahrer.gesehen());
    QVERIFY2(listeGesehen, "no completion list while typing");
    QCoreApplication::processEvents();

    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w == fenster.get() || !w->isVisible(), w->metaObject()->className());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // Return took the typed name as it stood (no file "woche": Open finds nothing).
    if (befehl == "laden1")
        QCOMPARE(fenster->titelText(), getippt == "woche" ? vorgabetitel : QStringLiteral("Woche"));
    else
        QVERIFY(lesen(pfad(befehl == "portrait" ? "wochenplan.ps" : "wochenplan.ini")).startsWith(
            befehl == "portrait" ? "%!PS-Adobe-2.0\r\n" : "[Titel]\r\nCaption=Leer\r\n"));

    // The next click is the main window's: Add takes the entry.
    const int vorher = fenster->tabelle().anzahl;
    auto* knopf = fenster->findChild<QPushButton*>("hinzufuegenKnopf");
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      knopf->mapTo(fenster.get(), knopf->rect().center()));
    QCOMPARE(fenster->tabelle().anzahl, vorher + 1);
}

void TestDateibefehle::mehrAls101Eintraege_data()
{
    QTest::addColumn<int>("abschnitte");
    // The sections count from 0, so a full table ends with [plangroesse - 1], and the section
    // [plangroesse] is the first one too many. The two rows stand on either side of that limit.
    QTest::newRow("full: no message") << plangroesse;
    QTest::newRow("one more: message") << plangroesse + 1;
}

void TestDateibefehle::mehrAls101Eintraege()
{
    QFETCH(int, abschnitte);

    plantabelle voll;
    for (int i = 0; i < plangroesse; ++i)
        einfuegen(voll, eintrag("Mo", 480 + i, qPrintable(QString::number(i)), 0));
    QByteArray inhalt = bytes(plan_schreiben("Voll", voll));
    if (abschnitte > plangroesse)
        inhalt += "[" + QByteArray::number(plangroesse) + "]\r\nVorlesung=zu viel\r\n";
    QVERIFY(schreiben(pfad("voll.ini"), inhalt));

    QString meldung;
    int zeilenBeiMeldung = -1;
    fragen->beiMeldung = [&](const horalo::meldung& m) {
        meldung = m.text;
        zeilenBeiMeldung = fenster->findChild<QListView*>("eintragListe")->model()->rowCount();
    };
    const Ausgang a = ausfuehren("laden1", pfad("voll.ini"));
    fragen->beiMeldung = nullptr;

    QCOMPARE(fenster->tabelle().anzahl, plangroesse);
    QCOMPARE(beschreiben(fenster->tabelle()), beschreiben(voll));
    QCOMPARE(anblick().auswahl, 0);
    QCOMPARE(a.gezeigt, abschnitte > plangroesse);
    if (a.gezeigt) {
        QCOMPARE(a.symbol, int(QMessageBox::Warning));
        QCOMPARE(meldung, QStringLiteral("Die Datei enthält mehr als %1 Einträge; nur die ersten %1 "
                                         "wurden geladen.")
                              .arg(plangroesse));
        // Said after the list shows what was loaded.
        QCOMPARE(zeilenBeiMeldung, plangroesse);
    }
}

void TestDateibefehle::oeffnenAbbrechen_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("a terabyte of zeros, as a disk image") << "nullen";
    QTest::newRow("one header line after another") << "koepfe";
}

// Reading that runs long shows the progress dialog; its "Abbrechen" leaves
// the window exactly as it was before Open. Each piece takes 100 ms by the
// test's clock, whatever the machine's speed.
void TestDateibefehle::oeffnenAbbrechen()
{
    QFETCH(QString, fall);

    plantabelle t = tabelleAus({eintrag("Mo", 600, "Analysis"), eintrag("Di", 700, "Algebra", 255),
                                eintrag("Mi", 800, "Physik")});
    fenster->stundenplan().ersetzen(QStringLiteral("Alter Plan"), t, fenster->aktuelleDatei());
    auto* liste = fenster->findChild<QListView*>("eintragListe");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualRect(liste->model()->index(1, 0)).center());
    const Anblick vorher = anblick();
    QCOMPARE(vorher.auswahl, 1);
    QCOMPARE(vorher.titel, QStringLiteral("Alter Plan"));

    const QString name = pfad("gross.ini");
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    if (fall == "nullen") {
        // Sparse: it takes no room, and reads as zeros to the end.
        QVERIFY(datei.resize(qint64{1} << 40));
    } else {
        // Far more pieces than half a second takes.
        const QByteArray koepfe = QByteArray("[0]\r\n").repeated(1 << 20);
        QCOMPARE(datei.write(koepfe), koepfe.size());
    }
    datei.close();

    int stuecke = 0;
    const Ladeuhr uhr([&] { return ++stuecke * qint64{100}; });
    Fortschrittsblick fortschritt(stuecke, true);
    const Ausgang a = ausfuehren("laden1", name);
    QVERIFY(a.genommen);
    QVERIFY(fortschritt.gesehen);
    // Came after half a second of reading, and no piece was read after the click.
    QCOMPARE(fortschritt.stueckeBeimZeigen, 5);
    QCOMPARE(stuecke, 5);
    QCOMPARE(fortschritt.text, QStringLiteral("Stundenplan wird geöffnet …"));
    QCOMPARE(fortschritt.knopf, QStringLiteral("Abbrechen"));
    QVERIFY(fortschritt.modal);
    QVERIFY(!a.gezeigt);
    QCOMPARE(anblick(), vorher);
    QCOMPARE(beschreiben(fenster->tabelle()), beschreiben(t));
    QVERIFY(fenster->findChildren<QProgressDialog*>().isEmpty());
}

// With the dialog up from the first piece on and the program's events after
// every piece, the file reads as without it, and the dialog is gone afterwards.
void TestDateibefehle::ladenMitFortschrittWieOhne()
{
    // 203 bytes times 2000 are 406000, more than the 393216 of six pieces, so the reading takes at
    // least seven and the dialog gets events between them.
    QByteArray inhalt = QByteArray(";" + QByteArray(200, 'k') + "\r\n").repeated(2000);
    inhalt += bytes(plan_schreiben("Mit Fortschritt", tabelleAus({eintrag("Do", 900, "Chemie"),
                                                                    eintrag("Mo", 480, "Latein")})));
    QVERIFY(inhalt.size() > 6 * 64 * 1024);
    QVERIFY(schreiben(pfad("plan.ini"), inhalt));

    int stuecke = 0;
    const Ladeuhr uhr([&] { return ++stuecke * qint64{100}; });
    Fortschrittsblick fortschritt(stuecke, false);
    // The last argument is the waiting time: with 0 the dialog is due after the first piece, not
    // only after half a second.
    const ladeergebnis mit = plan_laden_mit_fortschritt(pfad("plan.ini"), fenster.get(), 0);
    QVERIFY(mit.stand == ladestand::gelesen);
    QVERIFY(fortschritt.gesehen);
    QCOMPARE(fortschritt.stueckeBeimZeigen, 1);
    // Division rounded up, as the last piece is seldom full: 406000 bytes make six whole pieces
    // and a seventh with the rest.
    QCOMPARE(stuecke, int((inhalt.size() + 64 * 1024 - 1) / (64 * 1024)));
    const ladeergebnis ohne = plan_laden(pfad("plan.ini"));
    QCOMPARE(QByteArray::fromStdString(mit.plan.titel), QByteArray("Mit Fortschritt"));
    QCOMPARE(beschreiben(mit.plan.tabelle), beschreiben(ohne.plan.tabelle));
    QCOMPARE(mit.plan.tabelle.anzahl, 2);
    QVERIFY(fenster->findChildren<QProgressDialog*>().isEmpty());
}

void TestDateibefehle::ladenWaehrendDieDateiWaechst_data()
{
    QTest::addColumn<int>("abbruchNach");  // pieces; 0: never
    QTest::newRow("read to its new end") << 0;
    QTest::newRow("stopped while it grows") << 3;
}

// A file that grows while it is read is read to wherever it ends; the size
// reported stays the one at the start, and a stop is a stop.
void TestDateibefehle::ladenWaehrendDieDateiWaechst()
{
    QFETCH(int, abbruchNach);

    // 27 bytes of title and 100000 line ends: the file reaches into a second piece, so the first
    // append happens before the reader has come near the end.
    const QByteArray anfang = "[Titel]\r\nCaption=Wachsend\r\n" + QByteArray(100000, '\n');
    QVERIFY(schreiben(pfad("wachsend.ini"), anfang));
    QFile anhang(pfad("wachsend.ini"));
    QVERIFY(anhang.open(QIODevice::Append));

    int stuecke = 0;
    qint64 zuletzt = 0;
    bool groesseFest = true;
    const ladeergebnis g =
        plan_laden(pfad("wachsend.ini"), [&](qint64 gelesen, qint64 groesse) {
            // Gathered in a variable, because QVERIFY returns without a value and cannot stand in
            // a function that returns bool.
            groesseFest = groesseFest && groesse == anfang.size();
            zuletzt = gelesen;
            // The first four calls add the sections [0] to [3] with "Teil 1" to "Teil 4". Each
            // addition is larger than a 64 KiB piece, so the end moves away faster than the
            // reading approaches it until the growth stops.
            if (++stuecke <= 4) {
                anhang.write("[" + QByteArray::number(stuecke - 1) + "]\r\nVorlesung=Teil "
                             + QByteArray::number(stuecke) + "\r\n" + QByteArray(70000, ' ') + "\r\n");
                // The loader reads through a handle of its own and sees only what has left this
                // buffer.
                anhang.flush();
            }
            // False stops the reading. The count is at least 1 here, so with `abbruchNach` 0 the
            // result is always true.
            return stuecke != abbruchNach;
        });
    QVERIFY(groesseFest);
    if (abbruchNach > 0) {
        QVERIFY(g.stand == ladestand::abgebrochen);
        QCOMPARE(stuecke, abbruchNach);
        return;
    }
    QVERIFY(g.stand == ladestand::gelesen);
    // The bytes read may exceed the size reported with them; whoever turns the two into a
    // percentage has to expect more than 100.
    QVERIFY(zuletzt > anfang.size());
    QCOMPARE(zuletzt, QFileInfo(pfad("wachsend.ini")).size());
    QCOMPARE(QByteArray::fromStdString(g.plan.titel), QByteArray("Wachsend"));
    QCOMPARE(g.plan.tabelle.anzahl, 4);
    // The section added last, found only if the reading followed the file to its final end.
    QCOMPARE(QByteArray::fromStdString(g.plan.tabelle.plan[3].Vorlesung), QByteArray("Teil 4"));
}

void TestDateibefehle::lesefehler_data()
{
    QTest::addColumn<int>("stuecke");  // 64 KiB pieces delivered before the end
    QTest::addColumn<bool>("bricht");
    QTest::addColumn<int>("stand");

    QTest::newRow("read to its end") << 3 << false << int(ladestand::gelesen);
    QTest::newRow("a read error at once") << 0 << true << int(ladestand::unlesbar);
    // Two entries are already read: they are no timetable of the file.
    QTest::newRow("a read error half-way") << 3 << true << int(ladestand::unlesbar);
}

// A file that cannot be read to its end is not read at all.
void TestDateibefehle::lesefehler()
{
    QFETCH(int, stuecke);
    QFETCH(bool, bricht);
    QFETCH(int, stand);

    QByteArray inhalt = bytes(plan_schreiben("Halb", tabelleAus({eintrag("Mo", 480, "Eins"),
                                                                  eintrag("Di", 480, "Zwei")})));
    // A comment line fills the content up to a whole number of pieces, 3 * 65536 = 196608 bytes;
    // the 1 taken off is the semicolon. The entries thus lie in the first piece, and the break
    // comes exactly after the third.
    inhalt += ";" + QByteArray(stuecke * 64 * 1024 - inhalt.size() - 1, 'k');
    // With no pieces the plan itself has to go too, so that the first read already meets the
    // error.
    if (stuecke == 0)
        inhalt.clear();
    Bruchstelle quelle(inhalt, bricht);
    int gefragt = 0;
    const ladeergebnis g = plan_laden(quelle, inhalt.size(), [&](qint64, qint64) {
        ++gefragt;
        return true;
    });
    QCOMPARE(int(g.stand), stand);
    // The callback runs once for each piece delivered, not for the end of the data nor for the
    // read that failed: three pieces, three calls, and none if the first read breaks.
    QCOMPARE(gefragt, stuecke);
    QCOMPARE(g.plan.tabelle.anzahl, stand == int(ladestand::gelesen) ? 2 : 0);
}

// Widgets are in use, so the macro creates a QApplication before running the tests. The moc file
// is included because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestDateibefehle)
#include "test_dateibefehle.moc"
