// The calendar import in the window: its menu item and open dialog, the
// preview with its check boxes, what Importieren and Abbrechen leave in the
// timetable, the full table, and files that are no calendar.
#include "dokument/kalenderlesen.h"
#include "dokument/leserprozess.h"
#include "dokument/stundenplan.h"
#include "fenster/hauptfenster.h"
#include "fenster/kalenderbefehle.h"

#include "feindliche_kalender.h"
#include "fenstertest.h"
#include "importbeispiel.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace horalo;
using namespace fenstertest;
using importbeispiel::fixture;

namespace {

const QStringList vorschauZeilen{
    "Mo 10:15-11:45 (90 min)  Analysis I V / HS A | 12 Termine | jede Woche",
    "Mi 14:00-15:30 (90 min)  Lineare Algebra Ü A / HS 1 | 6 Termine | A-Woche",
    "Do 08:15-09:45 (90 min)  Physik  S / R 2.01 | 3 Termine | jede Woche",
};
// The exam, a dated sitting in its own group with why.
const QString klausur = QStringLiteral("Mo 08.02.2027 10:00-12:00 (120 min) Klausur Analysis V /  | Klausur");

// What the preview showed.
struct Vorschau {
    bool gesehen = false;
    QString titel;
    QStringList zeilen;  // "text | Termine | Woche"
    QList<bool> angekreuzt;
    QStringList weggelassen;
    bool importierenFrei = false;
    QString listenname;
    QString kopf;        // the line above the list
    QStringList stand;   // each line's mark of what the timetable holds
    QStringList termine;  // "line | reason" of the dated sittings
    QList<bool> termineAngekreuzt;
};

QTreeWidget* liste(QDialog* d)
{
    return d->findChild<QTreeWidget*>(QStringLiteral("importListe"));
}

Vorschau ablesen(QDialog* d)
{
    Vorschau v;
    v.gesehen = true;
    v.titel = d->windowTitle();
    if (QTreeWidget* l = liste(d)) {
        v.listenname = l->accessibleName();
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* z = l->topLevelItem(i);
            v.zeilen << QStringLiteral("%1 | %2 | %3").arg(z->text(0), z->text(1), z->text(2));
            v.angekreuzt << (z->checkState(0) == Qt::Checked);
            v.stand << z->text(3);
        }
    }
    if (auto* kopf = d->findChild<QLabel*>(QStringLiteral("importKopf")))
        v.kopf = kopf->text();
    if (auto* t = d->findChild<QTreeWidget*>(QStringLiteral("importTermine")))
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            v.termine << t->topLevelItem(i)->text(0) + QStringLiteral(" | ") + t->topLevelItem(i)->text(1);
            v.termineAngekreuzt << (t->topLevelItem(i)->checkState(0) == Qt::Checked);
        }
    if (auto* weg = d->findChild<QListWidget*>(QStringLiteral("weggelassenListe")))
        for (int i = 0; i < weg->count(); ++i)
            v.weggelassen << weg->item(i)->text();
    if (auto* knopf = d->findChild<QPushButton*>(QStringLiteral("importierenKnopf")))
        v.importierenFrei = knopf->isEnabled();
    return v;
}

void klicken(QDialog* d, const char* knopf)
{
    // The button is looked up by object name. A click on a disabled button does nothing, so a
    // caller that needs the dialog to close must leave the button enabled first.
    auto* k = d->findChild<QPushButton*>(QString::fromLatin1(knopf));
    if (!k) {
        qWarning("no button %s", knopf);
        // Without its button the dialog would stay open and the test would wait in it; rejecting
        // lets the run go on to a failing comparison.
        d->reject();
        return;
    }
    k->click();
}

// Every message the window gave, in order.
struct Meldungen {
    QStringList texte;
    QList<int> symbole;
};

}  // namespace

class TestKalenderimportFenster : public Fenstertest {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row too, so a table filled by one row is
    // not seen by the next.
    void init() { fensterAuf(); }
    void cleanup() { fensterZu(); }

    void vorschauUndAbbrechen();
    void oeffnendialog();
    void angekreuzteImportieren();
    void volleTabelle_data();
    void volleTabelle();
    void keinKalender_data();
    void keinKalender();
    void vonAussen_data();
    void vonAussen();
    void schonVorhanden();
    void weggelassenAufAchtZeilen();
    void feindlich_data();
    void feindlich();
    void abbrechen();
    void vorschauPasst();

private:
    // Runs the menu item on `datei`, with `tun` on the preview once it has
    // been read; the preview as it showed, and every message.
    Vorschau importieren(const QString& datei, const std::function<void(QDialog*)>& tun,
                         Meldungen& meldungen, Ausgang* dialog = nullptr);
    QString kalender()
    {
        const QString name = pfad(QStringLiteral("kurse.ics"));
        if (!schreiben(name, fixture))
            qFatal("cannot write the fixture");
        return name;
    }
    // The window's reader: another program (a test's reader that
    // misbehaves) or the real one, with an address space of 1 GiB.
    void leser(const QString& programm = leserprogramm(), leserschranken schranken = {qint64{1} << 30, 10, ohneFrist})
    {
        auto* befehle = fenster->findChild<Kalenderbefehle*>();
        if (!befehle)
            qFatal("no calendar commands in the window");
        befehle->leserEinstellen(programm, schranken);
    }
    // A table with an entry added and not saved.
    void ungespeichertesEintragen()
    {
        fenster->stundenplan().ersetzen(QStringLiteral("Mein Plan"), tabelleAus({eintrag("Di", 600, "Chemie")}),
                                        pfad("plan.ini"));
        QVERIFY(fenster->stundenplan().hinzufuegen(eintrag("Mi", 720, "Ungespeichert")));
        QVERIFY(fenster->stundenplan().ungespeichert());
    }
    void fuellen(int n)
    {
        plantabelle t;
        for (int i = 0; i < n; ++i)
            einfuegen(t, eintrag("Fr", 480 + i, qPrintable(QString::number(i))));
        fenster->stundenplan().ersetzen(QStringLiteral("Plan"), t, QString());
        QCOMPARE(fenster->tabelle().anzahl, n);
    }
};

Vorschau TestKalenderimportFenster::importieren(const QString& datei,
                                                const std::function<void(QDialog*)>& tun,
                                                Meldungen& meldungen, Ausgang* dialog)
{
    Vorschau v;
    fragen->dialog = [&](QDialog& d) {
        if (d.objectName() != QStringLiteral("importDialog"))
            return int(QDialog::Rejected);
        v = ablesen(&d);
        tun(&d);
        return d.result();
    };
    const Ausgang a = ausfuehren("kalenderimport", datei);
    fragen->dialog = nullptr;
    for (const meldung& m : fragen->meldungen) {
        meldungen.texte << m.text;
        meldungen.symbole << m.symbol;
    }
    if (dialog)
        *dialog = a;
    return v;
}

void TestKalenderimportFenster::vorschauUndAbbrechen()
{
    const QString datei = kalender();
    const Anblick vorher = anblick();
    Meldungen meldungen;
    Ausgang dialog;
    const Vorschau v = importieren(datei, [](QDialog* d) { klicken(d, "abbrechenKnopf"); }, meldungen, &dialog);

    // Open's dialog, for calendars and under its own title.
    QCOMPARE(dialog.dialogname, QStringLiteral("OpenDialog1"));
    QCOMPARE(dialog.filter, QStringList{"iCalendar (*.ics)"});
    QCOMPARE(dialog.titel, QStringLiteral("Kalender importieren"));

    QVERIFY(v.gesehen);
    QCOMPARE(v.titel, QStringLiteral("Kalender importieren"));
    QCOMPARE(v.zeilen, vorschauZeilen);
    QCOMPARE(v.angekreuzt, (QList<bool>{true, true, true}));
    QCOMPARE(v.weggelassen, QStringList());
    QCOMPARE(v.termine, QStringList{klausur});
    QCOMPARE(v.termineAngekreuzt, QList<bool>{true});
    QVERIFY(v.importierenFrei);
    QCOMPARE(v.listenname, QStringLiteral("Gefundene Vorlesungen"));

    // Abbrechen changes nothing, and nothing is unsaved.
    QCOMPARE(meldungen.texte, QStringList());
    QCOMPARE(anblick(), vorher);
    QVERIFY(!fenster->stundenplan().ungespeichert());
    QCOMPARE(fenster->aktuelleDatei(), QString());
}

// The real Open dialog: titled for calendars while it asks, its type shown
// as written, and Open gets its own title back.
void TestKalenderimportFenster::oeffnendialog()
{
    echteDialoge();
    const Ausgang a = ausfuehren("kalenderimport", QString());
    QVERIFY(a.dialog);
    QCOMPARE(a.dialogname, QStringLiteral("OpenDialog1"));
    QCOMPARE(a.titel, QStringLiteral("Kalender importieren"));
    QCOMPARE(a.filteranzeige, QStringLiteral("iCalendar (*.ics)"));
    QVERIFY(!a.gezeigt);
    auto* dialog = fenster->findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
    QVERIFY(dialog);
    QVERIFY(dialog->windowTitle() != QStringLiteral("Kalender importieren"));
    const Ausgang oeffnen = ausfuehren("laden1", QString());
    QVERIFY(oeffnen.dialog);
    QCOMPARE(oeffnen.titel, dialog->windowTitle());
    QCOMPARE(oeffnen.filteranzeige, QStringLiteral("Horalo (*.ini)"));
}

void TestKalenderimportFenster::angekreuzteImportieren()
{
    const QString datei = kalender();
    fenster->stundenplan().ersetzen(QStringLiteral("Mein Plan"),
                                 tabelleAus({eintrag("Di", 600, "Chemie")}), pfad("plan.ini"));
    Meldungen meldungen;
    bool nichtsFrei = true;
    const Vorschau v = importieren(
        datei,
        [&](QDialog* d) {
            QTreeWidget* l = liste(d);
            // With nothing checked there is nothing to import.
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                l->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
            QTreeWidget* t = d->findChild<QTreeWidget*>(QStringLiteral("importTermine"));
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                t->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
            nichtsFrei = d->findChild<QPushButton*>(QStringLiteral("importierenKnopf"))->isEnabled();
            l->topLevelItem(0)->setCheckState(0, Qt::Checked);
            l->topLevelItem(2)->setCheckState(0, Qt::Checked);
            klicken(d, "importierenKnopf");
        },
        meldungen);
    QVERIFY(v.gesehen);
    QVERIFY(!nichtsFrei);
    QCOMPARE(meldungen.texte, QStringList());

    // The checked two beside what was there, sorted in; the table is unsaved,
    // the file and the title stay.
    QCOMPARE(anblick().zeilen, (QStringList{"Mo 10:15-11:45 (90 min)  Analysis I V / HS A",
                                            "Di 10:00-11:30 (90 min)  Chemie  V / HS 1",
                                            "Do 08:15-09:45 (90 min)  Physik  S / R 2.01"}));
    const plantabelle& t = fenster->tabelle();
    QCOMPARE(t.anzahl, 3);
    const plantype& analysis = t.plan[0];
    QCOMPARE(analysis.Beginn, 615);
    QCOMPARE(analysis.Dauer, 90);
    QCOMPARE(analysis.Typ, std::string("V"));
    QCOMPARE(analysis.Trennzeichen, std::string("/"));
    QCOMPARE(analysis.Woche, wochenart::jede);
    QVERIFY(analysis.Farbe != 0);
    QCOMPARE(t.plan[2].Farbe, 0x8B0000);  // COLOR:darkblue
    QVERIFY(fenster->stundenplan().ungespeichert());
    QCOMPARE(fenster->aktuelleDatei(), pfad("plan.ini"));
    QCOMPARE(fenster->titelText(), QStringLiteral("Mein Plan"));

    // The exercise, every other week, comes with its mark.
    const Vorschau zweite = importieren(
        datei,
        [](QDialog* d) {
            QTreeWidget* l = liste(d);
            l->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
            l->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
            klicken(d, "importierenKnopf");
        },
        meldungen);
    QVERIFY(zweite.gesehen);
    QCOMPARE(fenster->tabelle().anzahl, 4);
    QCOMPARE(fenster->tabelle().plan[2].Woche, wochenart::A);
    QCOMPARE(anblick().zeilen.at(2), QStringLiteral("Mi 14:00-15:30 (90 min)  Lineare Algebra Ü A / HS 1"));
}

void TestKalenderimportFenster::volleTabelle_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("genommen");

    // In every row vorher + genommen is 101. The calendar offers three, so at least one is always
    // left over and the message is due each time.
    QTest::newRow("room for two of three") << 99 << 2;
    QTest::newRow("room for one") << 100 << 1;
    QTest::newRow("already full") << 101 << 0;
}

void TestKalenderimportFenster::volleTabelle()
{
    QFETCH(int, vorher);
    QFETCH(int, genommen);
    const QString datei = kalender();
    fuellen(vorher);
    Meldungen meldungen;
    const Vorschau v = importieren(datei, [](QDialog* d) { klicken(d, "importierenKnopf"); }, meldungen);
    QVERIFY(v.gesehen);

    // What fits, in the preview's order; the rest said once.
    QCOMPARE(meldungen.texte, QStringList{"Der Stundenplan ist voll: er fasst höchstens 101 Einträge."});
    QCOMPARE(meldungen.symbole, QList<int>{QMessageBox::Critical});
    const plantabelle& t = fenster->tabelle();
    QCOMPARE(t.anzahl, plangroesse);
    QStringList neu;
    for (int i = 0; i < t.anzahl; ++i)
        if (t.plan[static_cast<std::size_t>(i)].Tag != "Fr")
            neu << QString::fromStdString(t.plan[static_cast<std::size_t>(i)].Vorlesung);
    QCOMPARE(neu, (QStringList{"Analysis I", "Lineare Algebra"}).mid(0, genommen));
    // The exam is a dated sitting and finds its room beside a full week.
    QCOMPARE(int(fenster->stundenplan().termine().size()), 1);
    QVERIFY(fenster->stundenplan().ungespeichert());
}

void TestKalenderimportFenster::keinKalender_data()
{
    QTest::addColumn<QString>("name");     // in the test's folder
    // Real file contents, or one of three marks that keinKalender acts on: "-" creates nothing,
    // "<dir>" a folder, "<64 MiB + 1>" an oversized file.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");  // $D is the folder

    // The name ends in .ics but the text is a timetable's: the contents decide, not the ending.
    QTest::newRow("a timetable file") << "plan.ics" << QByteArray("[Titel]\r\nTitel=Plan\r\n")
                                      << "Die Datei ist kein Kalender im iCalendar-Format.";
    QTest::newRow("empty") << "leer.ics" << QByteArray() << "Die Datei ist kein Kalender im iCalendar-Format.";
    QTest::newRow("missing") << "fehlt.ics" << QByteArray("-") << "$D/fehlt.ics kann nicht gelesen werden.";
    QTest::newRow("a folder") << "mappe.ics" << QByteArray("<dir>") << "$D/mappe.ics ist keine Kalenderdatei.";
    QTest::newRow("beyond 64 MiB") << "riesig.ics" << QByteArray("<64 MiB + 1>")
                                   << "$D/riesig.ics ist größer als 64 MiB und wird nicht eingelesen.";
}

void TestKalenderimportFenster::keinKalender()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    const QString datei = pfad(name);
    if (inhalt == "<dir>") {
        QVERIFY(QDir(verzeichnis->path()).mkdir(name));
    } else if (inhalt == "<64 MiB + 1>") {
        QCOMPARE(kalender_hoechstgroesse, qint64{64} * 1024 * 1024);
        QVERIFY(importbeispiel::riesig_schreiben(datei));
    } else if (inhalt != "-") {
        QVERIFY(schreiben(datei, inhalt));
    }
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), tabelleAus({eintrag("Di", 600, "Chemie")}), QString());
    const Anblick vorher = anblick();
    Meldungen meldungen;
    const Vorschau v = importieren(datei, [](QDialog* d) { klicken(d, "importierenKnopf"); }, meldungen);

    QVERIFY(!v.gesehen);
    QCOMPARE(meldungen.texte, QStringList{QString(meldung).replace("$D", QDir::toNativeSeparators(verzeichnis->path()))});
    QCOMPARE(meldungen.symbole, QList<int>{QMessageBox::Critical});
    QCOMPARE(anblick(), vorher);
    QVERIFY(!fenster->stundenplan().ungespeichert());
}

// A calendar given at start or dropped onto the window is imported through
// the preview, so that Save cannot put a timetable in its place; a timetable
// file keeps opening, whatever its name ends in.
void TestKalenderimportFenster::vonAussen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("kalender");

    // Two ways in times two kinds of contents make four rows.
    for (const char* weg : {"start file", "dropped"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1: a calendar").arg(weg))) << QString(weg) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1: a timetable named .ics").arg(weg))) << QString(weg) << false;
    }
}

void TestKalenderimportFenster::vonAussen()
{
    QFETCH(QString, weg);
    QFETCH(bool, kalender);

    const QString datei = pfad(QStringLiteral("kurse.ics"));
    QVERIFY(schreiben(datei, kalender ? fixture : QByteArray("[Titel]\r\nCaption=Als Datei\r\n")));
    fenster->stundenplan().ersetzen(QStringLiteral("Mein Plan"), tabelleAus({eintrag("Di", 600, "Chemie")}),
                                 pfad("plan.ini"));
    Vorschau v;
    fragen->dialog = [&](QDialog& d) {
        v = ablesen(&d);
        klicken(&d, "importierenKnopf");
        return d.result();
    };
    if (weg == "start file")
        fenster->startdateiOeffnen(datei);
    else
        QVERIFY(ablegen(fenster.get(), {QUrl::fromLocalFile(datei)}));

    QCOMPARE(v.gesehen, kalender);
    if (kalender) {
        // Added to the timetable, which stays the one it was.
        QCOMPARE(v.zeilen, vorschauZeilen);
        QCOMPARE(fenster->tabelle().anzahl, 1 + int(vorschauZeilen.size()));
        QCOMPARE(fenster->aktuelleDatei(), pfad("plan.ini"));
        QCOMPARE(fenster->titelText(), QStringLiteral("Mein Plan"));
        QVERIFY(fenster->stundenplan().ungespeichert());
    } else {
        QCOMPARE(fenster->aktuelleDatei(), datei);
        QCOMPARE(fenster->titelText(), QStringLiteral("Als Datei"));
    }
}

// Importing the same feed again adds nothing: what the timetable holds is
// marked, unchecked and counted; an updated feed adds only what is new.
void TestKalenderimportFenster::schonVorhanden()
{
    const QString datei = kalender();
    Meldungen meldungen;
    const Vorschau erste = importieren(datei, [](QDialog* d) { klicken(d, "importierenKnopf"); }, meldungen);
    QCOMPARE(erste.stand, (QStringList{"", "", ""}));
    QCOMPARE(erste.kopf, QStringLiteral("3 Vorlesungen gefunden. Die angekreuzten kommen in den Stundenplan:"));
    QCOMPARE(fenster->tabelle().anzahl, 3);
    const QStringList zeilen = anblick().zeilen;

    const Vorschau zweite = importieren(datei, [](QDialog* d) { klicken(d, "importierenKnopf"); }, meldungen);
    QCOMPARE(zweite.zeilen, vorschauZeilen);
    QCOMPARE(zweite.angekreuzt, (QList<bool>{false, false, false}));
    QCOMPARE(zweite.stand, (QStringList{"schon vorhanden", "schon vorhanden", "schon vorhanden"}));
    QCOMPARE(zweite.kopf, QStringLiteral("3 Vorlesungen gefunden, alle stehen schon im Stundenplan. "
                                         "Die angekreuzten kommen in den Stundenplan:"));
    QVERIFY(!zweite.importierenFrei);
    QCOMPARE(anblick().zeilen, zeilen);

    // The feed a week later: one lecture more, the others as they were.
    QByteArray neu = fixture;
    neu.replace("END:VCALENDAR\r\n", "BEGIN:VEVENT\r\nUID:nu@hs\r\nSUMMARY:Numerik\r\nLOCATION:HS 2\r\n"
                                     "DTSTART:20261016T120000\r\nDTEND:20261016T133000\r\n"
                                     "RRULE:FREQ=WEEKLY;COUNT=10\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    QVERIFY(schreiben(datei, neu));
    const Vorschau dritte = importieren(datei, [](QDialog* d) { klicken(d, "importierenKnopf"); }, meldungen);
    QCOMPARE(dritte.angekreuzt, (QList<bool>{false, false, false, true}));
    QCOMPARE(dritte.kopf, QStringLiteral("4 Vorlesungen gefunden, 3 davon stehen schon im Stundenplan. "
                                         "Die angekreuzten kommen in den Stundenplan:"));
    QCOMPARE(fenster->tabelle().anzahl, 4);
    QCOMPARE(anblick().zeilen.last(), QStringLiteral("Fr 12:00-13:30 (90 min)  Numerik V / HS 2"));
    QCOMPARE(meldungen.texte, QStringList());
}

// The list of what is not taken shows eight lines without scrolling, and
// more as the dialog grows.
void TestKalenderimportFenster::weggelassenAufAchtZeilen()
{
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//DE\r\n";
    for (int i = 0; i < 12; ++i)
        ics += QStringLiteral("BEGIN:VEVENT\r\nUID:k%1\r\nSUMMARY:Studientag %1\r\n"
                              "DTSTART;VALUE=DATE:202702%2\r\nEND:VEVENT\r\n")
                   .arg(i)
                   .arg(i + 10)
                   .toLatin1();
    ics += "END:VCALENDAR\r\n";
    const QString datei = pfad(QStringLiteral("klausuren.ics"));
    QVERIFY(schreiben(datei, ics));
    int zeilen = 0, zeile = 0, hoeher = 0, hoch = 0;
    Meldungen meldungen;
    const Vorschau v = importieren(
        datei,
        [&](QDialog* d) {
            auto* weg = d->findChild<QListWidget*>(QStringLiteral("weggelassenListe"));
            d->show();
            if (!QTest::qWaitForWindowExposed(d, ohneFrist))
                qWarning("the preview did not show");
            zeile = weg->sizeHintForRow(0);
            zeilen = weg->viewport()->height();
            hoch = weg->height();
            d->resize(d->width(), d->height() + 200);
            d->layout()->activate();
            hoeher = weg->height();
            d->reject();
        },
        meldungen);
    QCOMPARE(v.weggelassen.size(), 12);
    QVERIFY(zeile > 0);
    QVERIFY2(zeilen >= 8 * zeile, qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(zeilen).arg(zeile)));
    QVERIFY2(hoeher > hoch, qPrintable(QStringLiteral("%1 -> %2").arg(hoch).arg(hoeher)));
}

// Each hostile file, and each way the reader can fail, leaves the window as it
// was, the unsaved entry in it: a message, or the preview, cancelled here.
void TestKalenderimportFenster::feindlich_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QString>("stoerer");   // empty: the real reader
    QTest::addColumn<int>("rechenzeit");
    QTest::addColumn<int>("frist");
    QTest::addColumn<QString>("meldung");   // empty: the preview shows
    QTest::addColumn<int>("zeilen");        // the preview's lines

    const auto b = [](const std::string& s) { return QByteArray::fromStdString(s); };
    const QString nicht = QStringLiteral("Der Kalender konnte nicht gelesen werden: ");
    QTest::newRow("components 280,000 deep")
        << b(feindlich::verschachtelt()) << QString() << 10 << ohneFrist
        << QStringLiteral("Die Datei ist kein Kalender im iCalendar-Format: ihre Teile sind tiefer als 16 "
                          "Ebenen ineinander geschachtelt.")
        << 0;
    QTest::newRow("a zone rule of every hour and minute")
        << b(feindlich::zonenregel()) << QString() << 10 << ohneFrist << QString() << 0;
    QTest::newRow("a daily rule 117,000 times")
        << b(feindlich::gleiche_regeln()) << QString() << 10 << ohneFrist << QString() << 14;
    QTest::newRow("8,000 series of 1000 dates")
        << b(feindlich::viele_reihen()) << QString() << 10 << ohneFrist << QString() << 101;
    QTest::newRow("a SUMMARY of 60 MiB") << b(feindlich::lange_zeile("SUMMARY", std::size_t{60} << 20))
                                         << QString() << 10 << ohneFrist << QString() << 2;
    QTest::newRow("a series in right/Europe/Berlin")
        << b(feindlich::schaltsekundenzone()) << QString() << 10 << ohneFrist << QString() << 1;
    QTest::newRow("the reader crashes") << QByteArray("absturz") << QString(HORALO_STOERER) << 10 << ohneFrist
                                        << nicht + QStringLiteral("das Lesen ist abgestürzt (Signal 11).") << 0;
    QTest::newRow("the reader takes all memory")
        << QByteArray("speicher") << QString(HORALO_STOERER) << 10 << ohneFrist
        << nicht + QStringLiteral("er braucht mehr als 1024 MiB Speicher.") << 0;
    QTest::newRow("the reader computes for ever")
        << QByteArray("rechnen") << QString(HORALO_STOERER) << 1 << ohneFrist
        << nicht + QStringLiteral("er braucht mehr als 1 Sekunde Rechenzeit.") << 0;
    QTest::newRow("the reader sleeps") << QByteArray("schlafen") << QString(HORALO_STOERER) << 10 << 300
                                       << nicht + QStringLiteral("er braucht länger als 1 Sekunde.") << 0;
}

void TestKalenderimportFenster::feindlich()
{
    QFETCH(QByteArray, ics);
    QFETCH(QString, stoerer);
    QFETCH(int, rechenzeit);
    QFETCH(int, frist);
    QFETCH(QString, meldung);
    QFETCH(int, zeilen);
#if defined(__SANITIZE_ADDRESS__)
    if (ics == "speicher")
        QSKIP("AddressSanitizer takes no limit on the address space; its own on resident memory stands in");
#endif
    qputenv("TZ", "Europe/Berlin");
    leser(stoerer.isEmpty() ? leserprogramm() : stoerer, {qint64{1} << 30, rechenzeit, frist});
    const QString datei = pfad(QStringLiteral("feindlich.ics"));
    QVERIFY(schreiben(datei, ics));
    ungespeichertesEintragen();
    const Anblick vorher = anblick();

    Meldungen meldungen;
    const Vorschau v = importieren(datei, [](QDialog* d) { klicken(d, "abbrechenKnopf"); }, meldungen);
    if (meldung.isEmpty()) {
        QVERIFY(v.gesehen);
        QCOMPARE(v.zeilen.size(), zeilen);
        QCOMPARE(meldungen.texte, QStringList());
    } else {
        QVERIFY(!v.gesehen);
        QCOMPARE(meldungen.texte, QStringList{meldung});
        QCOMPARE(meldungen.symbole, QList<int>{QMessageBox::Critical});
    }
    QCOMPARE(anblick(), vorher);
    QVERIFY(fenster->stundenplan().ungespeichert());
    QCOMPARE(fenster->tabelle().plan[1].Vorlesung, std::string("Ungespeichert"));
    QCOMPARE(fenster->aktuelleDatei(), pfad("plan.ini"));
}

// While the reader works the window shows it, and "Abbrechen" ends the
// reader at once: no preview, no message, the window as it was.
void TestKalenderimportFenster::abbrechen()
{
    leser(QStringLiteral(HORALO_STOERER));
    const QString datei = pfad(QStringLiteral("langsam.ics"));
    QVERIFY(schreiben(datei, "schlafen"));
    ungespeichertesEintragen();
    const Anblick vorher = anblick();
    QString text;
    bool modal = false;
    QTimer::singleShot(0, fenster.get(), [&] {
        auto* fortschritt = fenster->findChild<QProgressDialog*>(QStringLiteral("kalenderLesen"));
        QVERIFY(fortschritt);
        QVERIFY(fortschritt->isVisible());
        text = fortschritt->labelText();
        modal = fortschritt->windowModality() == Qt::ApplicationModal;
        // The reader is at work.
        const QByteArray verweis = QFile::encodeName(datei + ".pid");
        struct stat st {};
        QTRY_VERIFY_WITH_TIMEOUT(::lstat(verweis.constData(), &st) == 0, ohneFrist);
        // As the user does it: the button.
        auto* knopf = fortschritt->findChild<QPushButton*>();
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), QStringLiteral("Abbrechen"));
        knopf->click();
    });
    Meldungen meldungen;
    const Vorschau v = importieren(datei, [](QDialog* d) { klicken(d, "importierenKnopf"); }, meldungen);
    QCOMPARE(text, QStringLiteral("Kalender wird gelesen …"));
    QVERIFY(modal);
    QVERIFY(!v.gesehen);
    QCOMPARE(meldungen.texte, QStringList());
    QCOMPARE(anblick(), vorher);
    QVERIFY(fenster->stundenplan().ungespeichert());
    char ziel[32] = {};
    QVERIFY(::readlink(QFile::encodeName(datei + ".pid").constData(), ziel, sizeof ziel - 1) > 0);
    const QByteArray nummer(ziel);
    QVERIFY(!nummer.isEmpty());
    QVERIFY2(!QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(nummer)),
             "the reader still runs");
    QVERIFY(!fenster->findChild<QProgressDialog*>(QStringLiteral("kalenderLesen")));
}

// A title of 2047 characters: the preview opens inside the screen's free
// area with its buttons, the line cut and shown whole as its tool tip.
void TestKalenderimportFenster::vorschauPasst()
{
    const QString titel(2047, QLatin1Char('W'));
    QByteArray ics = QByteArray::fromStdString(feindlich::lange_zeile("SUMMARY", 2047));
    ics.replace(QByteArray(2047, 'x'), titel.toLatin1());
    const QString datei = pfad(QStringLiteral("lang.ics"));
    QVERIFY(schreiben(datei, ics));
    QRect rahmen, frei, knopf;
    QString zeile, tipp, weg;
    fragen->dialog = [&](QDialog& d) {
        d.show();
        frei = d.screen()->availableGeometry();
        rahmen = d.frameGeometry();
        auto* importieren = d.findChild<QPushButton*>(QStringLiteral("importierenKnopf"));
        knopf = QRect(importieren->mapToGlobal(QPoint(0, 0)), importieren->size());
        zeile = liste(&d)->topLevelItem(0)->text(0);
        tipp = liste(&d)->topLevelItem(0)->toolTip(0);
        d.reject();
        return int(QDialog::Rejected);
    };
    ausfuehren("kalenderimport", datei);
    fragen->dialog = nullptr;
    QVERIFY(!frei.isEmpty());
    QVERIFY2(frei.contains(rahmen), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5,%6 %7x%8")
                                                   .arg(rahmen.x()).arg(rahmen.y()).arg(rahmen.width())
                                                   .arg(rahmen.height()).arg(frei.x()).arg(frei.y())
                                                   .arg(frei.width()).arg(frei.height())));
    QVERIFY(rahmen.contains(knopf));
    QVERIFY(zeile.endsWith(QChar(0x2026)));
    QVERIFY(zeile.size() < titel.size());
    QVERIFY(tipp.contains(titel));
}

// Makes a QApplication, which widgets need. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestKalenderimportFenster)
#include "test_kalenderimport_fenster.moc"
