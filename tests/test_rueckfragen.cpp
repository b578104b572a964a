// Nothing is lost without a question: the unsaved-changes mark through every
// command, the question before closing and before every kind of Open, the
// question before a file is replaced; and the files that come from outside
// the dialogs (dropped, recently opened, given at start).
#include "dokument/einstellungen.h"
#include "dokument/kodierung.h"
#include "dokument/zuletzt.h"
#include "fenster/hauptfenster.h"
#include "programm/sprache.h"
#include "storage/plandatei.h"

#include "fenstertest.h"
#include "planhilfen.h"

#include <horalo/version.h>

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace horalo;
using namespace fenstertest;
using namespace planhilfen;

namespace {

// The exact wording is compared in frageUndKnoepfe() alone; the other tests pick this question out
// by aenderungenFrage and look only at whether it came.
const QString frageText =
    QStringLiteral("Der Stundenplan wurde geändert. Möchten Sie die Änderungen speichern?");

// A timetable file of one entry, with its lecture as the title too.
QByteArray planDatei(const char* vorlesung)
{
    // Serves both as a file's content and as the expected bytes in later comparisons. With the
    // lecture as title, titelText() tells which file is open: planDatei("Neu") opens as "Neu". The
    // colour 255 is red here, since blue reads back as 0xFF0000.
    return bytes(plan_schreiben(vorlesung, tabelleAus({eintrag("Di", 600, vorlesung, 255)})));
}

// Why a question's buttons read as they do.
struct Knoepfe {
    // One "number:label" per button, the number being the StandardButton value, so that a right
    // label on the wrong button is noticed too.
    QStringList texte;
    // Label of the default button; stays empty if the box has none.
    QString vorgabe;
};

// Reads the box while it is open, so it has to be called from inside a driver's answer, before the
// box is closed.
Knoepfe knoepfe(QMessageBox* b)
{
    Knoepfe k;
    // The "&" of a keyboard shortcut is taken out, so the comparison does not depend on which
    // letter carries it.
    for (QAbstractButton* knopf : b->buttons())
        k.texte << QString::number(int(b->standardButton(knopf))) + QStringLiteral(":")
                       + knopf->text().remove('&');
    // The order of buttons() is left out of the comparison by sorting as text. Save is 2048,
    // Cancel 4194304 and Discard 8388608, so they come out as Speichern, Abbrechen, Verwerfen;
    // likewise 16384 (Yes) sorts before 65536 (No).
    k.texte.sort();
    if (b->defaultButton())
        k.vorgabe = b->defaultButton()->text().remove('&');
    return k;
}

}  // namespace

// Each test drives a real window through its actions, buttons and dialogs, then compares what the
// user sees, what lies in the test's directory and whether the window is marked as modified.
// Drivers that answer modal dialogs are set up before the command that raises them, because the
// command returns only after the answer. QtTest runs init() and cleanup() around each data row, so
// rows share neither window nor recent files, and a "_data" slot fills the table for the test of
// the same name.
class TestRueckfragen : public Fenstertest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geaendertNachBefehl_data();
    void geaendertNachBefehl();
    void frageUndKnoepfe();
    void schliessen_data();
    void schliessen();
    void oeffnenFragt_data();
    void oeffnenFragt();
    void neu_data();
    void neu();
    void nachNeuFremd_data();
    void nachNeuFremd();
    void oeffnenUnlesbar_data();
    void oeffnenUnlesbar();
    void ersetzen_data();
    void ersetzen();
    void exportAufStundenplan_data();
    void exportAufStundenplan();
    void veraendert_data();
    void veraendert();
    void ablegen_data();
    void ablegen();
    void zuletztGeoeffnet();
    void dialogeImLetztenOrdner();
    void startdatei_data();
    void startdatei();

private:
    // Adds an entry through the window's own field and button, the other fields staying as they
    // are. The tests use it as the ordinary way to make a timetable count as changed.
    void hinzu(const char* vorlesung);
    // Shows the recent-files submenu as the user opens it; its file entries.
    QList<QAction*> zuletztZeigen();
    // Reads the title of the native window, where Qt has already turned the modified placeholder
    // into "*" or nothing; windowTitle() would still hold the placeholder. windowHandle() is null
    // until the native window exists, so the window must have been shown.
    QString titelleiste() const { return fenster->windowHandle()->title(); }
};

// A command given to the window in a row of a test table.
using Rueckfragebefehl = std::function<void(TestRueckfragen&)>;
// QtTest stores column values by meta type, so the function type has to be declared before
// addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(Rueckfragebefehl)

void TestRueckfragen::initTestCase()
{
    // The expected labels such as "Speichern" and "Nein" depend on the translation, so it is
    // installed before a window exists. If this check fails, QtTest runs none of the tests.
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
    // Closing the window is what is tested here, not ending the test.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Runs before every data row as well, not just once for each test function.
void TestRueckfragen::init()
{
    // Each test starts without recent files.
    einstellungen()->clear();
    // Opened after the settings are cleared, so that the window starts from empty ones.
    fensterAuf();
}

// QtTest calls this after a failed row too, so a window left modified by one row does not reach
// the next.
void TestRueckfragen::cleanup()
{
    fensterZu();
}

void TestRueckfragen::hinzu(const char* vorlesung)
{
    // Takes UTF-8, whereas planDatei() and plan_schreiben() take Windows-1252 bytes. The names
    // used here are plain ASCII and the same in both; an umlaut would need two spellings.
    fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->setText(QString::fromUtf8(vorlesung));
    // A real click goes through the button's own state: a disabled button would add nothing, and
    // the checks after it would show that.
    QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("hinzufuegenKnopf")), Qt::LeftButton);
}

QList<QAction*> TestRueckfragen::zuletztZeigen()
{
    auto* menue = fenster->findChild<QMenu*>(QStringLiteral("zuletzt"));
    // QVERIFY cannot be used here, because it returns without a value and this function has to
    // return a list.
    if (!menue)
        qFatal("no recent-files menu");
    // Emitted by hand instead of popping the menu up, which would put a popup on the screen. The
    // connected slots run before emit returns, so the actions read next are the ones a user would
    // see.
    emit menue->aboutToShow();
    QList<QAction*> dateien;
    // Filtered by object name because the menu also holds an entry that is no file: with nothing
    // remembered it shows a single disabled "(keine)", and this list is then empty.
    for (QAction* a : menue->actions())
        if (a->objectName().startsWith(QLatin1String("zuletztDatei")))
            dateien << a;
    return dateien;
}


// Start: saved (a fresh window, or one just opened or saved) or changed (an
// entry added), then the command; the mark after it.
void TestRueckfragen::geaendertNachBefehl_data()
{
    QTest::addColumn<bool>("vorher");
    QTest::addColumn<QString>("anfang");  // the file opened first: plan, voll (101 entries), leer
    QTest::addColumn<Rueckfragebefehl>("befehl");
    QTest::addColumn<bool>("nachher");

    const auto row = [](const char* name, bool vorher, const char* anfang, Rueckfragebefehl befehl,
                        bool nachher) {
        QTest::newRow(name) << vorher << QString::fromLatin1(anfang) << befehl << nachher;
    };
    const auto knopf = [](TestRueckfragen& t, const char* name) {
        QTest::mouseClick(t.fenster->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    };
    const Antworten verwerfen{QMessageBox::Discard, QMessageBox::No};

    row("Add", false, "plan", [](TestRueckfragen& t) { t.hinzu("Neu"); }, true);
    row("Add into a full table", false, "voll", [](TestRueckfragen& t) {
        t.fragen->vergessen();
        t.hinzu("Zu viel");
        QCOMPARE(t.fragen->meldetexte(), QStringList{voll_meldung()});
        QCOMPARE(t.fenster->tabelle().anzahl, plangroesse);
    }, false);
    row("Change", false, "plan", [knopf](TestRueckfragen& t) { knopf(t, "aendernKnopf"); }, true);
    row("Change to a new colour", false, "plan", [knopf](TestRueckfragen& t) {
        t.fenster->findChild<Farbfeld*>(QStringLiteral("farbfeld"))->setFarbe(0xFF0000);
        knopf(t, "aendernKnopf");
    }, true);
    for (const char* name : {"aendernKnopf", "loeschenKnopf"}) {
        row(name == std::string("aendernKnopf") ? "Change without selection (empty list)"
                                                : "Delete without selection (empty list)",
            false, "leer", [knopf, name](TestRueckfragen& t) {
                auto* liste = t.fenster->findChild<QListView*>(QStringLiteral("eintragListe"));
                QVERIFY(liste->selectionModel()->selectedIndexes().isEmpty());
                knopf(t, name);
                QCOMPARE(t.fenster->tabelle().anzahl, 0);
            }, false);
    }
    row("Delete", false, "plan", [knopf](TestRueckfragen& t) {
        knopf(t, "loeschenKnopf");
        QCOMPARE(t.fenster->tabelle().anzahl, 0);
    }, true);
    row("title typed", false, "plan", [](TestRueckfragen& t) {
        auto* titel = t.fenster->findChild<QLineEdit*>(QStringLiteral("titel"));
        titel->setFocus();
        QTest::keyClicks(titel, QStringLiteral(" neu"));
    }, true);
    // Only Add and Change put the swatch's colour into the timetable.
    row("text colour chosen", false, "plan", [knopf](TestRueckfragen& t) {
        t.fragen->farben << QColor(0, 0, 255);
        knopf(t, "textfarbeKnopf");
        QCOMPARE(t.fragen->farbwahlen.size(), 1);
        QCOMPARE(t.fenster->findChild<Farbfeld*>(QStringLiteral("farbfeld"))->farbe(), 0xFF0000);
    }, false);
    row("field typed, not added", false, "plan", [](TestRueckfragen& t) {
        auto* feld = t.fenster->findChild<QLineEdit*>(QStringLiteral("hoersaalFeld"));
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("HS 9"));
    }, false);
    row("line selected", false, "plan", [](TestRueckfragen& t) {
        auto* liste = t.fenster->findChild<QListView*>(QStringLiteral("eintragListe"));
        const QModelIndex zeile = liste->model()->index(liste->model()->rowCount() - 1, 0);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(zeile).center());
        QCOMPARE(liste->selectionModel()->currentIndex().row(), zeile.row());
    }, false);
    const Rueckfragebefehl exportieren = [](TestRueckfragen& t) {
        QVERIFY(t.ausfuehren("landscape", t.pfad("plan.ps")).genommen);
        QVERIFY(QFileInfo(t.pfad("plan.ps")).isFile());
    };
    row("export", false, "plan", exportieren, false);
    row("export when changed", true, "plan", exportieren, true);
    row("Save", true, "plan", [](TestRueckfragen& t) {
        QVERIFY(t.ausfuehren("speichern1", t.pfad("plan.ini")).fragen.isEmpty());
    }, false);
    row("Save cancelled", true, "plan", [](TestRueckfragen& t) { t.ausfuehren("speichern1", QString()); }, true);
    row("Save failed", true, "plan", [](TestRueckfragen& t) {
        QVERIFY(QDir(t.verzeichnis->path()).mkdir("ordner.ini"));
        QVERIFY(t.ausfuehren("speichern1", t.pfad("ordner")).gezeigt);
    }, true);
    row("Save, replace refused", true, "plan", [](TestRueckfragen& t) {
        QCOMPARE(t.ausfuehren("speichern1", t.pfad("fremd.ini")).fragen, QStringList{ersetzenFrage});
        QCOMPARE(lesen(t.pfad("fremd.ini")), planDatei("Fremd"));
    }, true);
    row("Open", true, "plan", [verwerfen](TestRueckfragen& t) {
        t.ausfuehren("laden1", t.pfad("fremd.ini"), false, verwerfen);
        QCOMPARE(t.fenster->titelText(), QStringLiteral("Fremd"));
    }, false);
    row("Open a missing file", true, "plan", [verwerfen](TestRueckfragen& t) {
        t.ausfuehren("laden1", t.pfad("fehlt.ini"), false, verwerfen);
        QCOMPARE(t.fenster->tabelle().anzahl, 0);
    }, false);
    row("Open cancelled", true, "plan", [verwerfen](TestRueckfragen& t) {
        t.ausfuehren("laden1", QString(), false, verwerfen);
    }, true);
}

void TestRueckfragen::geaendertNachBefehl()
{
    QFETCH(bool, vorher);
    QFETCH(QString, anfang);
    QFETCH(Rueckfragebefehl, befehl);
    QFETCH(bool, nachher);

    QVERIFY(schreiben(pfad("plan.ini"), planDatei("Analysis")));
    QVERIFY(schreiben(pfad("fremd.ini"), planDatei("Fremd")));
    // Filled up to plangroesse, so that one more Add finds no room. The entries differ in their
    // second value, 480, 481 and so on, so no two are the same.
    plantabelle voll;
    for (int i = 0; i < plangroesse; ++i)
        einfuegen(voll, eintrag("Mo", 480 + i, "X"));
    QVERIFY(schreiben(pfad("voll.ini"), bytes(plan_schreiben("Voll", voll))));
    // Only an empty list has no selected line.
    QVERIFY(schreiben(pfad("leer.ini"), QByteArray()));
    // The column names the file without its extension: "voll" opens voll.ini.
    ausfuehren("laden1", pfad(anfang + QStringLiteral(".ini")));
    if (vorher)
        hinzu("Dazu");
    // Checks the starting state first, so that a wrong mark afterwards can be blamed on the
    // command and not on the set-up.
    QCOMPARE(fenster->isWindowModified(), vorher);

    befehl(*this);
    // A QVERIFY that fails inside the command returns only from its lambda, so without this test
    // the row would go on and report follow-up failures.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(fenster->isWindowModified(), nachher);
    // Both forms are compared in full, so a stray placeholder in the title would be noticed as
    // well as a missing or surplus star.
    const QString titel = QStringLiteral("Horalo v") + QLatin1String(horalo_version);
    QCOMPARE(titelleiste(), nachher ? titel + "*" : titel);
}

// The question's words and buttons, in German through Qt's translation.
void TestRueckfragen::frageUndKnoepfe()
{
    // Through the real dialogs.
    echteDialoge();
    hinzu("A");
    QString text, titel;
    Knoepfe k;
    int symbol = -1;
    Dialogfahrer<QMessageBox> frage(
        [&](QMessageBox* b) {
            text = b->text();
            titel = b->windowTitle();
            symbol = b->icon();
            k = knoepfe(b);
            antworten(b, QMessageBox::Cancel);
        },
        aenderungenFrage);
    QVERIFY(!fenster->close());
    QVERIFY(frage.gesehen());
    QCOMPARE(text, frageText);
    QCOMPARE(titel, QStringLiteral("Horalo"));
    QCOMPARE(symbol, int(QMessageBox::Warning));
    QCOMPARE(k.texte, (QStringList{QString::number(QMessageBox::Save) + ":Speichern",
                                   QString::number(QMessageBox::Cancel) + ":Abbrechen",
                                   QString::number(QMessageBox::Discard) + ":Verwerfen"}));
    QCOMPARE(k.vorgabe, QStringLiteral("Speichern"));

    // Replacing: Ja and Nein, Nein the default.
    QVERIFY(schreiben(pfad("da.ini"), planDatei("Da")));
    Dialogfahrer<QMessageBox> ersetzen(
        [&](QMessageBox* b) {
            text = b->text();
            k = knoepfe(b);
            antworten(b, QMessageBox::No);
        },
        ersetzenFrage);
    // The file dialog typed into and taken, as the user does.
    const auto tippen = [this](QFileDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pfad("da.ini"));
        static_cast<QDialog*>(d)->accept();
    };
    {
        Dialogfahrer<QFileDialog> datei(tippen);
        aktion("speichern1")->trigger();
        QVERIFY(datei.gesehen());
    }
    QVERIFY(ersetzen.gesehen());
    QCOMPARE(text, QStringLiteral("%1 existiert bereits. Ersetzen?")
                       .arg(QDir::toNativeSeparators(pfad("da.ini"))));
    QCOMPARE(k.texte, (QStringList{QString::number(QMessageBox::Yes) + ":Ja",
                                   QString::number(QMessageBox::No) + ":Nein"}));
    QCOMPARE(k.vorgabe, QStringLiteral("Nein"));

    // Escape on the real box is Nein: nothing is written.
    bool escape = false;
    Dialogfahrer<QMessageBox> flucht(
        [&](QMessageBox* b) {
            escape = true;
            QTest::keyClick(b, Qt::Key_Escape);
        },
        ersetzenFrage);
    {
        Dialogfahrer<QFileDialog> datei(tippen);
        aktion("speichern1")->trigger();
        QVERIFY(datei.gesehen());
    }
    QVERIFY(escape);
    QCOMPARE(lesen(pfad("da.ini")), planDatei("Da"));
    QVERIFY(fenster->isWindowModified());
}

// Closing with the window's close button or "Beenden", and each answer.
void TestRueckfragen::schliessen_data()
{
    // How the window is closed: "close" calls close(), any other value is the name of the action
    // to trigger.
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("geaendert");
    // Held as int, so that NoButton can stand for rows without a question; antwortMit() casts it
    // back.
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("speichernAls");  // typed into the save dialog; empty cancels
    QTest::addColumn<bool>("zu");
    QTest::addColumn<bool>("gespeichert");

    for (const char* weg : {"close", "beenden1"}) {
        const auto row = [&](const char* was) {
            // Returns the address of the row that newRow() made, so that the calls below can go on
            // streaming into it. A row object cannot be copied, and "auto" would drop a reference
            // and try to.
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(weg, was))) << QString(weg));
        };
        *row("nothing changed, no question") << false << int(QMessageBox::NoButton) << "" << true << false;
        *row("Speichern, saved") << true << int(QMessageBox::Save) << "neu" << true << true;
        *row("Speichern, dialog cancelled") << true << int(QMessageBox::Save) << "" << false << false;
        *row("Speichern, write fails") << true << int(QMessageBox::Save) << "ordner" << false << false;
        *row("Speichern, replace refused") << true << int(QMessageBox::Save) << "alt" << false << false;
        *row("Verwerfen") << true << int(QMessageBox::Discard) << "" << true << false;
        *row("Abbrechen") << true << int(QMessageBox::Cancel) << "" << false << false;
    }
}

void TestRueckfragen::schliessen()
{
    QFETCH(QString, weg);
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(QString, speichernAls);
    QFETCH(bool, zu);
    QFETCH(bool, gespeichert);

    QVERIFY(QDir(verzeichnis->path()).mkdir("ordner.ini"));
    QVERIFY(schreiben(pfad("alt.ini"), planDatei("Alt")));
    if (geaendert)
        hinzu("Getippt");
    const Anblick vorher = anblick();
    const auto dateienVorher = bestand(verzeichnis->path());

    fragen->antwort[aenderungenFrage] = QMessageBox::StandardButton(antwort);
    fragen->antwort[ersetzenFrage] = QMessageBox::No;
    fragen->speichernAls << (speichernAls.isEmpty() ? QString() : pfad(speichernAls));

    if (weg == "close")
        fenster->close();
    else
        aktion(weg.toLatin1().constData())->trigger();

    QCOMPARE(fragen->gefragt(aenderungenFrage), geaendert);
    QCOMPARE(fragen->gewaehlt(dateiwahl::speichern), antwort == QMessageBox::Save ? 1 : 0);
    QCOMPARE(fragen->gefragt(ersetzenFrage), speichernAls == "alt");
    QCOMPARE(fragen->meldungen.size(), speichernAls == "ordner" ? 1 : 0);
    QCOMPARE(fenster->isVisible(), !zu);
    if (gespeichert) {
        QCOMPARE(lesen(pfad("neu.ini")), bytes(plan_schreiben(
                                             "Pers\xF6nlicher Stundenplan", fenster->tabelle())));
        QVERIFY(!fenster->isWindowModified());
    } else {
        QCOMPARE(bestand(verzeichnis->path()), dateienVorher);
    }
    if (!zu) {
        // Everything typed is still there, still marked as unsaved.
        QCOMPARE(anblick(), vorher);
        QVERIFY(fenster->isWindowModified());
    }
}

// Every way a timetable opens asks the same question, and honours the answer.
void TestRueckfragen::oeffnenFragt_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geoeffnet");
    QTest::addColumn<bool>("gespeichert");

    for (const char* weg : {"menu", "drop", "recent", "start"}) {
        // As in schliessen_data(), the address of the new row is returned for the calls below to
        // stream into.
        const auto row = [&](const char* was) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(weg, was))) << QString(weg));
        };
        *row("nothing changed, no question") << false << int(QMessageBox::NoButton) << true << false;
        *row("Speichern") << true << int(QMessageBox::Save) << true << true;
        *row("Verwerfen") << true << int(QMessageBox::Discard) << true << false;
        *row("Abbrechen") << true << int(QMessageBox::Cancel) << false << false;
    }
}

void TestRueckfragen::oeffnenFragt()
{
    QFETCH(QString, weg);
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(bool, geoeffnet);
    QFETCH(bool, gespeichert);

    const QString neu = pfad("neu.ini");
    QVERIFY(schreiben(neu, planDatei("Neu")));
    if (weg == "recent")
        zuletzt_merken(neu);
    if (geaendert)
        hinzu("Getippt");
    const Anblick vorher = anblick();
    const QByteArray ungespeichert = bytes(plan_schreiben("Pers\xF6nlicher Stundenplan", fenster->tabelle()));

    fragen->antwort[aenderungenFrage] = QMessageBox::StandardButton(antwort);
    fragen->speichernAls << pfad("gerettet.ini");
    fragen->oeffnenAls << neu;

    if (weg == "menu") {
        aktion("laden1")->trigger();
        // The question comes first; cancelled, no dialog follows.
        QCOMPARE(fragen->gewaehlt(dateiwahl::oeffnen), geoeffnet ? 1 : 0);
        if (geaendert)
            QCOMPARE(fragen->wahlen.size() > 0 && fragen->fragen_.size() > 0, geoeffnet);
    } else if (weg == "drop") {
        QVERIFY(fenstertest::ablegen(fenster->centralWidget(), {QUrl::fromLocalFile(neu)}));
    } else if (weg == "recent") {
        const QList<QAction*> dateien = zuletztZeigen();
        QCOMPARE(dateien.size(), 1);
        dateien.first()->trigger();
    } else {
        fenster->startdateiOeffnen(neu);
    }

    QCOMPARE(fragen->gefragt(aenderungenFrage), geaendert);
    QCOMPARE(fragen->gewaehlt(dateiwahl::speichern), gespeichert ? 1 : 0);
    if (gespeichert)
        QCOMPARE(lesen(pfad("gerettet.ini")), ungespeichert);
    if (geoeffnet) {
        QCOMPARE(fenster->titelText(), QStringLiteral("Neu"));
        QCOMPARE(fenster->tabelle().anzahl, 1);
        QCOMPARE(fenster->aktuelleDatei(), neu);
        QVERIFY(!fenster->isWindowModified());
    } else {
        QCOMPARE(anblick(), vorher);
        QVERIFY(fenster->isWindowModified());
    }
}

// New asks as Open does; going on, it leaves an empty timetable without a
// file, the fields as at start.
void TestRueckfragen::neu_data()
{
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("speichernAls");  // typed into the save dialog; empty cancels
    QTest::addColumn<bool>("leer");
    // Another program rewrote the opened file: Speichern asks for a name.
    QTest::addColumn<bool>("fremdGeaendert");

    QTest::newRow("nothing changed, no question") << false << int(QMessageBox::NoButton) << "" << true << false;
    QTest::newRow("Speichern onto its own file, without a dialog")
        << true << int(QMessageBox::Save) << "" << true << false;
    QTest::newRow("Speichern, its file changed on disk, saved elsewhere")
        << true << int(QMessageBox::Save) << "gerettet.ini" << true << true;
    QTest::newRow("Speichern, its file changed on disk, dialog cancelled")
        << true << int(QMessageBox::Save) << "" << false << true;
    QTest::newRow("Verwerfen") << true << int(QMessageBox::Discard) << "" << true << false;
    QTest::newRow("Abbrechen") << true << int(QMessageBox::Cancel) << "" << false << false;
}

void TestRueckfragen::neu()
{
    QFETCH(bool, geaendert);
    QFETCH(int, antwort);
    QFETCH(QString, speichernAls);
    QFETCH(bool, leer);
    QFETCH(bool, fremdGeaendert);

    const QString alt = pfad("alt.ini");
    QVERIFY(schreiben(alt, planDatei("Alt")));
    QVERIFY(fenster->oeffnen(alt));
    if (fremdGeaendert)
        QVERIFY(schreiben(alt, planDatei("Anderswo geaendert")));
    const Anblick start = [this] {
        // The window as a fresh one shows itself.
        Hauptfenster frisch;
        return fenstertest::anblick(frisch);
    }();
    if (geaendert)
        hinzu("Getippt");
    // Fields typed into but not added count for nothing, and go too.
    fenster->findChild<QLineEdit*>(QStringLiteral("dauerFeld"))->setText(QStringLiteral("45"));
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(4);
    const Anblick vorher = anblick();
    const QByteArray ungespeichert = bytes(plan_schreiben("Alt", fenster->tabelle()));

    fragen->antwort[aenderungenFrage] = QMessageBox::StandardButton(antwort);
    fragen->speichernAls << (speichernAls.isEmpty() ? QString() : pfad(speichernAls));
    aktion("neu1")->trigger();

    QCOMPARE(fragen->gefragt(aenderungenFrage), geaendert);
    const bool sofort = antwort == QMessageBox::Save && !fremdGeaendert;
    QCOMPARE(fragen->gewaehlt(dateiwahl::speichern), antwort == QMessageBox::Save && !sofort ? 1 : 0);
    if (!speichernAls.isEmpty())
        QCOMPARE(lesen(pfad(speichernAls)), ungespeichert);
    QCOMPARE(lesen(alt), sofort ? ungespeichert : planDatei(fremdGeaendert ? "Anderswo geaendert" : "Alt"));
    if (leer) {
        QCOMPARE(anblick(), start);
        QCOMPARE(fenster->titelText(), QStringLiteral("Persönlicher Stundenplan"));
        QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("titel"))->text(),
                 QStringLiteral("Persönlicher Stundenplan"));
        QCOMPARE(fenster->tabelle().anzahl, 0);
        QCOMPARE(fenster->aktuelleDatei(), QString());
        QVERIFY(!fenster->isWindowModified());
        QCOMPARE(titelleiste(), QStringLiteral("Horalo v") + QLatin1String(horalo_version));
    } else {
        QCOMPARE(anblick(), vorher);
        QCOMPARE(fenster->aktuelleDatei(), alt);
        QVERIFY(fenster->isWindowModified());
    }
}

// After New, the file opened before is another's: Save onto it asks, and so
// does an export onto the file the timetable before was exported to.
void TestRueckfragen::nachNeuFremd_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("ersetzen");

    QTest::newRow("Save onto the file opened before, Nein") << QByteArray("speichern1") << "alt.ini" << false;
    QTest::newRow("Save onto the file opened before, Ja") << QByteArray("speichern1") << "alt.ini" << true;
    QTest::newRow("export onto the last export, Nein") << QByteArray("portrait") << "alt.ps" << false;
    QTest::newRow("export onto the last export, Ja") << QByteArray("portrait") << "alt.ps" << true;
}

void TestRueckfragen::nachNeuFremd()
{
    QFETCH(QByteArray, befehl);
    QFETCH(QString, ziel);
    QFETCH(bool, ersetzen);

    QVERIFY(schreiben(pfad("alt.ini"), planDatei("Alt")));
    QVERIFY(fenster->oeffnen(pfad("alt.ini")));
    // Makes alt.ps the file exported to last, onto which a further export would not ask until New
    // forgets it.
    QVERIFY(ausfuehren("portrait", pfad("alt.ps")).genommen);
    const QByteArray vorher = lesen(pfad(ziel));
    // The file must have content, or "unchanged" further down would prove nothing.
    QVERIFY(vorher.size() > 0);

    // Opening and exporting left nothing unsaved, so New goes through here without a question.
    aktion("neu1")->trigger();
    hinzu("Neu eingetragen");
    Antworten antwort;
    antwort.ersetzen = ersetzen ? QMessageBox::Yes : QMessageBox::No;
    const Ausgang a = ausfuehren(befehl.constData(), pfad(ziel), false, antwort);

    // Exactly one question, and the one about replacing: a timetable without a file cannot ask
    // whether its file was changed.
    QCOMPARE(a.fragen, QStringList{ersetzenFrage});
    if (!ersetzen) {
        QCOMPARE(lesen(pfad(ziel)), vorher);
        // A refused Save must not adopt the chosen file as the current one, or the next Save would
        // overwrite it unasked.
        QCOMPARE(fenster->aktuelleDatei(), QString());
        QVERIFY(fenster->isWindowModified());
    } else if (befehl == "speichern1") {
        QCOMPARE(lesen(pfad(ziel)), bytes(plan_schreiben("Pers\xF6nlicher Stundenplan", fenster->tabelle())));
        QCOMPARE(fenster->aktuelleDatei(), pfad(ziel));
        QVERIFY(!fenster->isWindowModified());
    } else {
        // Text stands in parentheses in PostScript, so this finds the new entry itself and shows
        // that the old export was replaced.
        QVERIFY(lesen(pfad(ziel)).contains("(Neu eingetragen)"));
    }
}

// A file that is there but cannot be read is no empty timetable: every way
// of opening says so and leaves the window as it was, its current file
// included, so that Save cannot put an empty timetable in its place.
void TestRueckfragen::oeffnenUnlesbar_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("fall");

    for (const char* weg : {"menu", "drop", "recent", "start"}) {
        // 0000 allows nothing at all, 0200 allows the owner to write but not to read. In the
        // second case a Save could succeed where Open failed, so the file would be lost.
        for (const char* fall : {"mode 0000", "mode 0200", "name not decodable"}) {
            // Drops and the recent files never offer a name no text names.
            if (QByteArray(fall) == "name not decodable" && QByteArray(weg) != "menu"
                && QByteArray(weg) != "start")
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(weg, fall))) << QString(weg) << QString(fall);
        }
    }
}

void TestRueckfragen::oeffnenUnlesbar()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, weg);
    QFETCH(QString, fall);

    const QString vorher = pfad("vorher.ini");
    QVERIFY(schreiben(vorher, planDatei("Vorher")));
    fenster->startdateiOeffnen(vorher);
    QCOMPARE(fenster->titelText(), QStringLiteral("Vorher"));

    QString name = pfad("geschuetzt.ini");
    std::function<void()> aufraeumen = [] {};
    const auto zumSchluss = qScopeGuard([&] { aufraeumen(); });
    if (fall == "name not decodable") {
        // Latin-1 bytes, no UTF-8: the name decodes with a replacement
        // character, which names no file.
        const QByteArray roh = QFile::encodeName(verzeichnis->path()) + "/pl\xE4n.ini";
        // QTemporaryDir cannot name it either.
        aufraeumen = [roh] { ::unlink(roh.constData()); };
        const int fd = ::open(roh.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        const QByteArray inhalt = planDatei("Neu");
        const bool ganz = ::write(fd, inhalt.constData(), std::size_t(inhalt.size())) == inhalt.size();
        ::close(fd);
        QVERIFY(ganz);
        name = QFile::decodeName(roh);
        QVERIFY(name.contains(QChar::ReplacementCharacter));
        QVERIFY(!QFileInfo::exists(name));
    } else {
        QVERIFY(schreiben(name, planDatei("Neu")));
        QVERIFY(::chmod(QFile::encodeName(name).constData(), fall == "mode 0000" ? 0 : 0200) == 0);
    }
    // Shown before: nobody may not read root's settings.
    QList<QAction*> zuletzt;
    if (weg == "recent") {
        zuletzt_merken(name);
        zuletzt = zuletztZeigen();
        QCOMPARE(zuletzt.size(), 2);
    }
    const Anblick anblickVorher = anblick();
    const QMap<QString, QByteArray> dateienVorher = bestand(verzeichnis->path());

    fragen->vergessen();
    {
        const AlsNiemand niemand(verzeichnis->path());
        if (weg == "menu") {
            QVERIFY(ausfuehren("laden1", name).genommen);
        } else if (weg == "drop") {
            QVERIFY(fenstertest::ablegen(fenster->centralWidget(), {QUrl::fromLocalFile(name)}));
        } else if (weg == "recent") {
            zuletzt.first()->trigger();
        } else {
            fenster->startdateiOeffnen(name);
        }
    }
    QCOMPARE(fragen->meldungen.size(), 1);
    const QString text = fragen->meldungen.first().text;
    const int symbol = fragen->meldungen.first().symbol;
    QCOMPARE(text, QStringLiteral("%1 kann nicht gelesen werden.").arg(QDir::toNativeSeparators(name)));
    QCOMPARE(symbol, int(QMessageBox::Critical));
    QCOMPARE(anblick(), anblickVorher);
    QCOMPARE(fenster->aktuelleDatei(), vorher);
    QVERIFY(!fenster->isWindowModified());
    QCOMPARE(titelleiste(), QStringLiteral("Horalo v") + QLatin1String(horalo_version));
    QCOMPARE(bestand(verzeichnis->path()), dateienVorher);
#else
    QSKIP("file modes are Unix's");
#endif
}

// Save and Export onto an existing file: asked unless it is the file this
// window wrote or read last (for Export: exported to last).
void TestRueckfragen::ersetzen_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("vorher");     // what the window did before, on "ziel"
    QTest::addColumn<QString>("ziel");       // chosen in the dialog
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("geschrieben");

    for (const char* befehl : {"speichern1", "landscape"}) {
        // Both commands go through the same rows and differ in their extension; only the row about
        // the file opened last has a different outcome.
        const bool save = QByteArray(befehl) == "speichern1";
        const QString endung = save ? ".ini" : ".ps";
        const auto row = [&](const char* was) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(save ? "Save" : "Export", was)))
                     << QByteArray(befehl));
        };
        *row("new file") << "" << "neu" + endung << int(QMessageBox::NoButton) << false << true;
        *row("other file, Ja") << "" << "alt" + endung << int(QMessageBox::Yes) << true << true;
        *row("other file, Nein") << "" << "alt" + endung << int(QMessageBox::No) << true << false;
        *row("other file, closed with Escape") << "" << "alt" + endung << int(QMessageBox::Escape) << true << false;
        *row("name without extension names it") << "" << QString("alt") << int(QMessageBox::No) << true << false;
        *row("written last") << "schreiben" << "alt" + endung << int(QMessageBox::NoButton) << false << true;
        *row("written last, by another name") << "schreiben" << "./alt" + endung << int(QMessageBox::NoButton) << false << true;
        *row("a folder: the writer says no") << "" << "ordner" + endung << int(QMessageBox::NoButton) << false << false;
        if (save)
            *row("opened last") << "oeffnen" << "alt.ini" << int(QMessageBox::NoButton) << false << true;
        else
            // The timetable file itself: refused, not asked (the command
            // line's message).
            *row("opened last: no export onto the timetable file") << "oeffnen" << "alt.ps"
                                                                     << int(QMessageBox::NoButton) << false << false;
    }
}

void TestRueckfragen::ersetzen()
{
    QFETCH(QByteArray, befehl);
    QFETCH(QString, vorher);
    QFETCH(QString, ziel);
    QFETCH(int, antwort);
    QFETCH(bool, gefragt);
    QFETCH(bool, geschrieben);

    const bool save = befehl == "speichern1";
    const QString endung = save ? ".ini" : ".ps";
    const QString datei = pfad(ziel.endsWith(endung) ? ziel : ziel + endung);
    const QString alt = pfad("alt" + endung);
    fenster->stundenplan().ersetzen(QStringLiteral("Neu"), tabelleAus({eintrag("Mi", 700, "Neu")}), fenster->aktuelleDatei());
    if (vorher == "oeffnen") {
        QVERIFY(schreiben(alt, planDatei("Alt")));
        QVERIFY(ausfuehren("laden1", alt).genommen);
    } else if (vorher == "schreiben") {
        QVERIFY(ausfuehren(befehl.constData(), alt).fragen.isEmpty());
        QVERIFY(QFileInfo(alt).isFile());
    } else {
        QVERIFY(schreiben(alt, QByteArray("alte Bytes")));
    }
    QVERIFY(QDir(verzeichnis->path()).mkdir("ordner" + endung));
    const QMap<QString, QByteArray> bestandVorher = bestand(verzeichnis->path());
    // Something unsaved, to see that a refused Save keeps it marked.
    fenster->findChild<QLineEdit*>(QStringLiteral("titel"))->setText(QStringLiteral("Neuer"));
    QVERIFY(fenster->isWindowModified());

    // Escape gives the question's escape button: no answer in the script.
    Antworten antworten;
    antworten.ersetzen = antwort == QMessageBox::Escape ? QMessageBox::NoButton
                                                        : QMessageBox::StandardButton(antwort);
    const Ausgang a = ausfuehren(befehl.constData(), pfad(ziel), false, antworten);

    QCOMPARE(fragen->gefragt(ersetzenFrage), gefragt);
    if (gefragt) {
        const frage& f = fragen->fragen_.first();
        QCOMPARE(f.text, QStringLiteral("%1 existiert bereits. Ersetzen?").arg(QDir::toNativeSeparators(datei)));
        QCOMPARE(f.knoepfe, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(f.vorgabe, QMessageBox::No);
        QCOMPARE(f.flucht, QMessageBox::No);
    }
    const QByteArray neu = lesen(datei);
    if (geschrieben) {
        QVERIFY(!a.gezeigt);
        QVERIFY(save ? neu == bytes(plan_schreiben("Neuer", fenster->tabelle()))
                     : neu.startsWith("%!PS-Adobe-2.0") && neu.contains(") (Neuer) strokeraster"));
    } else {
        QCOMPARE(bestand(verzeichnis->path()), bestandVorher);
        // Only the folder gets the writer's message, and the timetable file
        // its own.
        const bool stundenplan = !save && vorher == "oeffnen";
        QCOMPARE(a.gezeigt, ziel.startsWith("ordner") || stundenplan);
        if (stundenplan) {
            QCOMPARE(a.text, QStringLiteral("%1 ist Stundenplandatei und Ausgabe zugleich.")
                                 .arg(QDir::toNativeSeparators(alt)));
        }
    }
    // Only a written Save clears the mark.
    QCOMPARE(fenster->isWindowModified(), !(save && geschrieben));
}

// No export replaces the open timetable file, by its name or through a link,
// also one to a timetable that is not on disk yet: the command line's message,
// no question, nothing written.
void TestRueckfragen::exportAufStundenplan_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("fall");

    // Lists every export command with its extension, so that none of them can go around the
    // refusal.
    const struct {
        const char* name;
        const char* aktion;
        const char* endung;
    } befehle[] = {{"PostScript portrait", "portrait", ".ps"},
                   {"PostScript landscape", "landscape", ".ps"},
                   {"PDF", "pdf", ".pdf"},
                   {"calendar", "kalender1", ".ics"}};
    for (const auto& b : befehle) {
        for (const char* fall : {"the timetable file", "a link to it", "a link to it, not yet on disk"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(b.name, fall)))
                << QByteArray(b.aktion) << QString(b.endung) << QString(fall);
        }
    }
}

void TestRueckfragen::exportAufStundenplan()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, befehl);
    QFETCH(QString, endung);
    QFETCH(QString, fall);

    const bool verweis = fall != "the timetable file";
    const QString plan = pfad(verweis ? "plan.ini" : "plan" + endung);
    if (fall != "a link to it, not yet on disk")
        QVERIFY(schreiben(plan, planDatei("Offen")));
    fenster->startdateiOeffnen(plan);
    QCOMPARE(fenster->aktuelleDatei(), plan);
    QString ziel = plan;
    if (verweis) {
        ziel = pfad("woche" + endung);
        QVERIFY(::symlink("plan.ini", QFile::encodeName(ziel).constData()) == 0);
    }
    hinzu("Ungespeichert");
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());

    // The calendar's period as suggested.
    fragen->dialog = [](QDialog&) { return int(QDialog::Accepted); };
    const Ausgang a = ausfuehren(befehl.constData(), ziel, false, {QMessageBox::Cancel, QMessageBox::Yes});

    QVERIFY(a.fragen.isEmpty());
    QVERIFY(a.gezeigt);
    QCOMPARE(a.text, QStringLiteral("%1 ist Stundenplandatei und Ausgabe zugleich.")
                         .arg(QDir::toNativeSeparators(plan)));
    QCOMPARE(a.symbol, int(QMessageBox::Critical));
    QCOMPARE(bestand(verzeichnis->path()), vorher);
    QVERIFY(fenster->isWindowModified());
#else
    QSKIP("links are Unix's");
#endif
}

// Save onto the current file after someone else changed it on disk since
// Open or the last Save asks first; Nein is the default and writes nothing.
void TestRueckfragen::veraendert_data()
{
    QTest::addColumn<QString>("vorher");     // how the file became current: "oeffnen", "speichern"
    QTest::addColumn<QString>("aenderung");  // what another program did then
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("geschrieben");

    for (const char* vorher : {"oeffnen", "speichern"}) {
        const auto row = [&](const char* was) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(vorher, was))) << QString(vorher));
        };
        *row("unchanged: no question") << "nichts" << int(QMessageBox::NoButton) << false << true;
        *row("written anew, Ja") << "inhalt" << int(QMessageBox::Yes) << true << true;
        *row("written anew, Nein") << "inhalt" << int(QMessageBox::No) << true << false;
        *row("written anew, closed with Escape") << "inhalt" << int(QMessageBox::Escape) << true << false;
        *row("same size, only its time") << "zeit" << int(QMessageBox::No) << true << false;
        *row("replaced: same bytes and time, another file") << "ersetzt" << int(QMessageBox::No) << true << false;
        *row("rewritten in place, same size, its time set back")
            << "anOrt" << int(QMessageBox::No) << true << false;
        *row("deleted: nothing to lose, no question") << "geloescht" << int(QMessageBox::NoButton) << false << true;
    }
}

void TestRueckfragen::veraendert()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, vorher);
    QFETCH(QString, aenderung);
    QFETCH(int, antwort);
    QFETCH(bool, gefragt);
    QFETCH(bool, geschrieben);

    const QString datei = pfad("plan.ini");
    const QByteArray name = QFile::encodeName(datei);
    if (vorher == "oeffnen") {
        QVERIFY(schreiben(datei, planDatei("Alt")));
        fenster->startdateiOeffnen(datei);
    } else {
        QVERIFY(ausfuehren("speichern1", datei).fragen.isEmpty());
    }
    QCOMPARE(fenster->aktuelleDatei(), datei);
    struct stat st {};
    QVERIFY(::stat(name.constData(), &st) == 0);
    if (aenderung == "inhalt") {
        QVERIFY(schreiben(datei, "[Titel]\r\nCaption=Aus dem anderen Fenster\r\n"));
    } else if (aenderung == "zeit") {
        const timespec zeiten[2] = {st.st_atim, {st.st_mtim.tv_sec, (st.st_mtim.tv_nsec + 1) % 1000000000}};
        QVERIFY(::utimensat(AT_FDCWD, name.constData(), zeiten, 0) == 0);
    } else if (aenderung == "ersetzt") {
        // As an editor saves: a new file under the old name, time and all.
        const QString kopie = pfad("kopie.ini");
        QVERIFY(QFile::copy(datei, kopie));
        const timespec zeiten[2] = {st.st_atim, st.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(kopie).constData(), zeiten, 0) == 0);
        QVERIFY(::rename(QFile::encodeName(kopie).constData(), name.constData()) == 0);
    } else if (aenderung == "anOrt") {
        // Into the same file, byte for byte as long, and its times as they were:
        // only the change time, which no program sets, tells.
        QByteArray bytes = lesen(datei);
        const qsizetype stelle = bytes.indexOf("Caption=") + 8;
        QVERIFY(stelle >= 8 && stelle < bytes.size());
        bytes[stelle] = bytes[stelle] == 'X' ? 'Y' : 'X';
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        const timespec zeiten[2] = {st.st_atim, st.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, name.constData(), zeiten, 0) == 0);
        struct stat nachher {};
        QVERIFY(::stat(name.constData(), &nachher) == 0);
        QCOMPARE(nachher.st_size, st.st_size);
        QCOMPARE(nachher.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
        QCOMPARE(nachher.st_mtim.tv_sec, st.st_mtim.tv_sec);
    } else if (aenderung == "geloescht") {
        QVERIFY(QFile::remove(datei));
    }
    const QByteArray aufDerPlatte = lesen(datei);
    hinzu("Neu");

    // Escape gives the question's escape button: no answer in the script.
    Antworten antworten;
    antworten.veraendert = antwort == QMessageBox::Escape ? QMessageBox::NoButton
                                                          : QMessageBox::StandardButton(antwort);
    const Ausgang a = ausfuehren("speichern1", datei, false, antworten);

    QCOMPARE(fragen->gefragt(veraendertFrage), gefragt);
    QVERIFY(!a.gezeigt);
    if (gefragt) {
        const frage& f = fragen->fragen_.first();
        QCOMPARE(f.text, QStringLiteral("%1 wurde seit dem Öffnen verändert. Trotzdem speichern?")
                             .arg(QDir::toNativeSeparators(datei)));
        QCOMPARE(f.vorgabe, QMessageBox::No);
        QCOMPARE(f.flucht, QMessageBox::No);
    }
    const QByteArray unsere = bytes(plan_schreiben(nach1252(fenster->titelText()), fenster->tabelle()));
    QCOMPARE(lesen(datei), geschrieben ? unsere : aufDerPlatte);
    QCOMPARE(fenster->isWindowModified(), !geschrieben);
    // Saved, the file is ours again: the next Save does not ask.
    if (geschrieben) {
        hinzu("Noch einer");
        QVERIFY(ausfuehren("speichern1", datei).fragen.isEmpty());
    }
#else
    QSKIP("needs nanosecond times");
#endif
}

// Drops of a file open it; what is no single local file is not taken.
void TestRueckfragen::ablegen_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("was");
    QTest::addColumn<bool>("genommen");

    // The three places differ in who gets the drop first: the list has a viewport of its own, and
    // a line edit takes dropped text by itself.
    for (const char* ziel : {"window", "list", "field"}) {
        const auto row = [&](const char* was) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(ziel, was))) << QString(ziel));
        };
        *row("one timetable file") << "eine" << true;
        // A source that deletes what was moved must not take the file along.
        *row("offered as a move too: taken as a copy") << "verschieben" << true;
        *row("offered as a move only: not taken") << "nurVerschieben" << false;
        *row("two files") << "zwei" << false;
        *row("a folder") << "ordner" << false;
        *row("a web address") << "netz" << false;
        *row("a missing file") << "fehlt" << false;
    }
}

void TestRueckfragen::ablegen()
{
    QFETCH(QString, ziel);
    QFETCH(QString, was);
    QFETCH(bool, genommen);

    QVERIFY(schreiben(pfad("plan.ini"), planDatei("Abgelegt")));
    QVERIFY(schreiben(pfad("zweiter.ini"), planDatei("Zweiter")));
    QVERIFY(QDir(verzeichnis->path()).mkdir("mappe"));
    QList<QUrl> adressen;
    // What the source offers. The window may choose only from these, so an offer of a move alone
    // leaves it nothing it would take.
    Qt::DropActions aktionen = Qt::CopyAction;
    if (was == "verschieben")
        aktionen = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    else if (was == "nurVerschieben")
        aktionen = Qt::MoveAction;
    if (was == "eine" || was == "verschieben" || was == "nurVerschieben")
        adressen = {QUrl::fromLocalFile(pfad("plan.ini"))};
    else if (was == "zwei")
        adressen = {QUrl::fromLocalFile(pfad("plan.ini")), QUrl::fromLocalFile(pfad("zweiter.ini"))};
    else if (was == "ordner")
        adressen = {QUrl::fromLocalFile(pfad("mappe"))};
    else if (was == "netz")
        adressen = {QUrl(QStringLiteral("https://example.org/plan.ini"))};
    else
        adressen = {QUrl::fromLocalFile(pfad("fehlt.ini"))};

    QWidget* wohin = fenster.get();
    // Drag and drop events of an item view go to its viewport, not to the view itself.
    if (ziel == "list")
        wohin = fenster->findChild<QListView*>(QStringLiteral("eintragListe"))->viewport();
    else if (ziel == "field")
        wohin = fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"));
    auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"));
    const QString feldVorher = feld->text();

    // Shift: the user asks for a move.
    const std::optional<Qt::DropAction> angenommen = fenstertest::ablegen(wohin, adressen, aktionen, Qt::ShiftModifier);
    // A field that refuses the file may still take the text: that is its own business.
    if (genommen || ziel != "field")
        QCOMPARE(angenommen.has_value(), genommen);
    // Although Shift asks for a move and the source may offer one, the answer has to be a copy;
    // after a move the source would be entitled to delete the file.
    if (genommen)
        QCOMPARE(*angenommen, Qt::CopyAction);
    if (genommen) {
        QCOMPARE(fenster->titelText(), QStringLiteral("Abgelegt"));
        QCOMPARE(fenster->aktuelleDatei(), pfad("plan.ini"));
        // The field shows the opened entry, not the file's name.
        QCOMPARE(feld->text(), QStringLiteral("Abgelegt"));
    } else {
        // Nothing was opened: still the default title and an empty table.
        QCOMPARE(fenster->titelText(), QStringLiteral("Persönlicher Stundenplan"));
        QCOMPARE(fenster->tabelle().anzahl, 0);
        // For a drop on the field itself the text may have changed, because the line edit can
        // insert the address as text.
        if (ziel != "field")
            QCOMPARE(feld->text(), feldVorher);
    }
}

void TestRueckfragen::zuletztGeoeffnet()
{
    // init() cleared the settings, so there is nothing to show but the disabled placeholder
    // checked below.
    QCOMPARE(zuletztZeigen().size(), 0);
    auto* menue = fenster->findChild<QMenu*>(QStringLiteral("zuletzt"));
    QCOMPARE(menue->actions().size(), 1);
    QCOMPARE(menue->actions().first()->text(), QStringLiteral("(keine)"));
    QVERIFY(!menue->actions().first()->isEnabled());

    // Ten files, opened and saved by turns; a name with "&" in it.
    QStringList namen;
    for (int i = 0; i < 10; ++i) {
        const QString name = pfad(i == 9 ? QStringLiteral("A&B.ini") : QStringLiteral("plan%1.ini").arg(i));
        // Kept with the newest first, as the menu is expected to show them. After the loop it runs
        // A&B, plan8, plan7 and so on down to plan0.
        namen.prepend(name);
        // Odd numbers are opened and even ones saved, so both ways have to add to the list; i = 9,
        // the name with "&", is opened.
        if (i % 2) {
            QVERIFY(schreiben(name, planDatei("X")));
            ausfuehren("laden1", name);
        } else {
            // A dialog that offers no earlier name: the one it offers could
            // take the place of the typed one once its folder has loaded.
            neuesFenster();
            QVERIFY(ausfuehren("speichern1", name).fragen.isEmpty());
        }
    }
    // Opening one again puts it first, once.
    ausfuehren("laden1", pfad("plan5.ini"));
    // Removed before it is put in front, so that it stands there once: plan5, A&B, plan8, plan7,
    // plan6, plan4, plan3, plan2, and then the two that no longer fit.
    namen.removeAll(pfad("plan5.ini"));
    namen.prepend(pfad("plan5.ini"));
    // One of the eight is gone now, so seven show; and a fresh window (a new
    // run) sees the same list.
    QVERIFY(QFile::remove(pfad("plan8.ini")));
    neuesFenster();
    const QList<QAction*> dateien = zuletztZeigen();
    QStringList texte;
    for (QAction* a : dateien)
        texte << a->text();
    QStringList erwartet;
    int n = 0;
    // Cut to the limit before the missing file is left out: plan8 still uses up a place, so plan1
    // does not move up and seven names remain.
    for (const QString& name : namen.mid(0, zuletzt_hoechstens)) {
        if (name == pfad("plan8.ini"))
            continue;
        // The numbers count only the names shown and so have no gap. "&" before the number makes
        // it the shortcut, and "&&" shows a single "&", so A&B.ini appears as written.
        erwartet << QStringLiteral("&%1 %2").arg(++n).arg(
            QDir::toNativeSeparators(name).replace('&', QStringLiteral("&&")));
    }
    QCOMPARE(texte, erwartet);

    // Choosing one opens it.
    dateien.at(1)->trigger();
    QCOMPARE(fenster->aktuelleDatei(), pfad("A&B.ini"));
    QCOMPARE(fenster->titelText(), QStringLiteral("X"));
}

void TestRueckfragen::dialogeImLetztenOrdner()
{
    // Through the real dialogs.
    echteDialoge();
    QVERIFY(QDir(verzeichnis->path()).mkdir("semester"));
    const QString datei = pfad("semester/plan.ini");
    QVERIFY(schreiben(datei, planDatei("S")));
    fenster->startdateiOeffnen(datei);
    // A new run: its dialogs are new too, and start where the file was.
    neuesFenster();
    for (const char* befehl : {"laden1", "speichern1"}) {
        QString ordner;
        Dialogfahrer<QFileDialog> d([&](QFileDialog* dialog) {
            ordner = dialog->directory().absolutePath();
            dialog->reject();
        });
        aktion(befehl)->trigger();
        QVERIFY(d.gesehen());
        QCOMPARE(ordner, QFileInfo(pfad("semester")).absoluteFilePath());
    }
}

// A file given at start opens as Open does.
void TestRueckfragen::startdatei_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("anzahl");
    // Pattern of the expected message, with %1 for the file name; empty if none should come.
    QTest::addColumn<QString>("meldung");
    // Whether the name becomes the current file. A missing file's name does, so that Save can
    // create it; a name that is no file does not.
    QTest::addColumn<bool>("aktuell");

    QTest::newRow("a timetable") << "plan.ini" << "Start" << 1 << "" << true;
    QTest::newRow("missing: empty, and the name to save to")
        << "fehlt.ini" << "Persönlicher Stundenplan" << 0 << "" << true;
    QTest::newRow("a folder") << "mappe" << "Persönlicher Stundenplan" << 0
                              << "%1 ist keine Stundenplandatei." << false;
#ifdef Q_OS_UNIX
    // Opening a pipe to read waits until someone writes to it. It has to be recognised as no
    // regular file beforehand, or the window would hang at start.
    QTest::newRow("a named pipe") << "rohr" << "Persönlicher Stundenplan" << 0
                                  << "%1 ist keine Stundenplandatei." << false;
#endif
}

void TestRueckfragen::startdatei()
{
    QFETCH(QString, fall);
    QFETCH(QString, titel);
    QFETCH(int, anzahl);
    QFETCH(QString, meldung);
    QFETCH(bool, aktuell);

    const QString name = pfad(fall);
    if (fall == "plan.ini")
        QVERIFY(schreiben(name, planDatei("Start")));
    else if (fall == "mappe")
        QVERIFY(QDir(verzeichnis->path()).mkdir(fall));
#ifdef Q_OS_UNIX
    else if (fall == "rohr")
        QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
#endif

    fenster->startdateiOeffnen(name);

    QCOMPARE(fragen->meldungen.size(), meldung.isEmpty() ? 0 : 1);
    if (!fragen->meldungen.isEmpty()) {
        QCOMPARE(fragen->meldungen.first().text, meldung.arg(QDir::toNativeSeparators(name)));
        QCOMPARE(int(fragen->meldungen.first().symbol), int(QMessageBox::Critical));
    }
    QCOMPARE(fenster->titelText(), titel);
    QCOMPARE(fenster->tabelle().anzahl, anzahl);
    QCOMPARE(fenster->aktuelleDatei(), aktuell ? name : QString());
    QVERIFY(!fenster->isWindowModified());

    // Saving a missing start file writes it without asking; made by
    // someone else in between, it is theirs until the user says otherwise.
    if (fall == "fehlt.ini") {
        hinzu("Erster");
        QVERIFY(schreiben(name, QByteArray("dazwischen angelegt")));
        QCOMPARE(ausfuehren("speichern1", name).fragen, QStringList{veraendertFrage});
        QCOMPARE(lesen(name), QByteArray("dazwischen angelegt"));
        Antworten ja;
        ja.veraendert = QMessageBox::Yes;
        QCOMPARE(ausfuehren("speichern1", name, false, ja).fragen, QStringList{veraendertFrage});
        QCOMPARE(lesen(name), bytes(plan_schreiben("Pers\xF6nlicher Stundenplan", fenster->tabelle())));
        QVERIFY(ausfuehren("speichern1", name).fragen.isEmpty());
    }
}

// Creates a QApplication, which the widgets need, because QtWidgets is included above. The moc
// output has to be included at the end, since the class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_MAIN(TestRueckfragen)
#include "test_rueckfragen.moc"
