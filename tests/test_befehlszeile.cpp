// The real program on the command line, with no display at all: conversions,
// help, version and wrong arguments; and a file given to the window.
#include "fenster/hauptfenster.h"
#include "programm/befehlszeile.h"
#include "programm/sprache.h"
#include "storage/plandatei.h"

#include "fenstertest.h"
#include "kalenderleser.h"
#include "feindliche_kalender.h"
#include "importbeispiel.h"
#include "planhilfen.h"

#include <horalo/version.h>

#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtWidgets>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace horalo;
using namespace fenstertest;
using namespace planhilfen;

namespace {

// What one run of the program gave. The status stays -1 when the program could not start or did
// not end normally, so a comparison with the expected 0, 1 or 2 fails.
struct Lauf {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// The environment of a machine without a display.
QProcessEnvironment ohneAnzeige(const QString& einstellungen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these variables a child that needs Qt's graphics must pick a platform that works
    // without a display by itself; one inherited from the developer's desktop would hide a mistake
    // there.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // The child's settings go into a folder of the test, so the user's own are neither read nor
    // overwritten, and a row can plant settings of its own.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen);
    return env;
}

// The file without the lines that carry the clock: the PostScript date
// comment and creation note, the calendar's DTSTAMP.
QByteArray ohneUhrzeit(QByteArray b)
{
    // The creation note ends at its closing parenthesis, the other two at the end of their line;
    // the line break itself is kept, so a changed line ending still shows in a comparison.
    static const QRegularExpression uhr(
        QStringLiteral("(%%CreationDate: [^\r\n]*|\\(Erstellt am [^)]*\\)|DTSTAMP:[^\r\n]*)"));
    // Latin-1 maps each byte to one character and back, so the bytes outside the matches come
    // through unchanged, whatever encoding the file uses.
    return QString::fromLatin1(b).replace(uhr, QStringLiteral("<Uhr>")).toLatin1();
}

// A PDF's text as poppler reads it, the creation note's clock aside.
QByteArray pdfText(const QString& datei)
{
    QProcess p;
    // -layout keeps the texts in their places on the page, so a moved box changes the result as
    // well as a changed word; the final dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    // A failure comes back as a text. Two failures would compare equal, which is why the callers
    // first look for words of the timetable in it.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return "<pdftotext failed>";
    // The dot stops at a line break, so the match stays within the line of the note.
    static const QRegularExpression uhr(QStringLiteral("Erstellt am .* von"));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(uhr, QStringLiteral("<Uhr>")).toUtf8();
}

// The winter semester of the calendar rows: 12 October 2026 to 5 February
// 2027, its first week an A-week.
const QDate semesterVon(2026, 10, 12), semesterBis(2027, 2, 5);

// Every date of the semester an entry of `wochentag` (1 = Monday) and
// `art` falls on, as "JJJJ-MM-TTThh:mm", without those in `aus`: counted
// here day by day, not by the export's code.
QStringList semestertermine(int wochentag, wochenart art, const QTime& beginn, const QSet<QDate>& aus)
{
    QStringList out;
    // Both ends of the semester count as lecture days.
    for (QDate d = semesterVon; d <= semesterBis; d = d.addDays(1)) {
        // Whole weeks since the first Monday: 12 to 18 October give 0, an A-week, and 19 October
        // gives 7 / 7 = 1, a B-week. This holds only because semesterVon is a Monday.
        const qint64 woche = semesterVon.daysTo(d) / 7;
        if (d.dayOfWeek() != wochentag || aus.contains(d))
            continue;
        // An entry held every week passes both conditions; otherwise even weeks belong to A and
        // odd ones to B.
        if ((art == wochenart::A && woche % 2 != 0) || (art == wochenart::B && woche % 2 != 1))
            continue;
        // The same form as the dates in the independent reader's output, so that the lists compare
        // as plain strings.
        out << QDateTime(d, beginn).toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
    }
    return out;
}

// Puts the test's folder into an expected message, with the separators of the platform, as the
// program prints its paths. The arguments get the plain path instead, in ausfuehrenUndPruefen.
QString ersetzt(QString text, const QString& ordner)
{
    return text.replace(QStringLiteral("$D"), QDir::toNativeSeparators(ordner));
}

}  // namespace

class TestBefehlszeile : public Fenstertest {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test; init and cleanup run around every single row,
    // not just around every slot.
    void initTestCase();
    void init();
    void cleanup();

    void umwandeln_data();
    void umwandeln();
    void kalenderEinlesen_data();
    void kalenderEinlesen();
    void eigenerKalenderZurueck();
    void leserStuerztAb();
    void ohneSvgModul();
    void feindlich_data();
    void feindlich();
    void hilfeUndVersion_data();
    void hilfeUndVersion();
    void schreibenScheitert();
    void zeitzone_data();
    void zeitzone();
    void importZeitzone_data();
    void importZeitzone();
    void zugriff_data();
    void zugriff();
    void fensterArgumente_data();
    void fensterArgumente();
    void fensterOeffnetStartdatei_data();
    void fensterOeffnetStartdatei();
    void semesterDerDatei_data();
    void semesterDerDatei();

private:
    // How the child runs: as it is, with room for 1000 bytes only, or as the
    // user nobody (when the test runs as root, who may write anything).
    enum class kind { frei, platzKnapp, alsNiemand };
    Lauf lauf(const QStringList& argumente, kind wie = kind::frei, const QByteArray& tz = QByteArray());
    // The window's export of the same file: Open as the user does, then the
    // menu item.
    QByteArray fensterExport(const QString& datei, const char* befehl, const QString& ziel);
    // The child's XDG_CONFIG_HOME. Its settings file is Horalo/Horalo.ini below this folder;
    // umwandeln plants one there and fensterOeffnetStartdatei reads it.
    QString einstellungen() const { return pfad(QStringLiteral("einstellungen")); }
    // Runs the program with `argumente`, $D in them the test's folder, and
    // checks its status, its standard error and that it printed nothing else.
    void ausfuehrenUndPruefen(QStringList& argumente, int status, const QString& fehler);
    // The program where the user nobody can start it: the build may lie in a
    // folder only its owner may enter (a clone in a mktemp folder does).
    QString programmFuerNiemand();
    // Made on first use and kept for the later rows, so the program is copied once; it goes away
    // with the test object.
    std::unique_ptr<QTemporaryDir> niemandsOrdner_;
};

QString TestBefehlszeile::programmFuerNiemand()
{
    if (!niemandsOrdner_) {
        niemandsOrdner_ = std::make_unique<QTemporaryDir>();
        const QString kopie = niemandsOrdner_->filePath(QStringLiteral("horalo"));
        // Its calendar reader beside it, as beside the program.
        const QString leser = niemandsOrdner_->filePath(QStringLiteral("horalo-kalenderleser"));
        if (!niemandsOrdner_->isValid() || !QFile::copy(QStringLiteral(HORALO_PROGRAMM), kopie) ||
            !QFile::copy(QStringLiteral(HORALO_LESERPROGRAMM), leser))
            qWarning("cannot copy the program for the user nobody");
        ::chmod(QFile::encodeName(niemandsOrdner_->path()).constData(), 0755);
        ::chmod(QFile::encodeName(kopie).constData(), 0755);
        ::chmod(QFile::encodeName(leser).constData(), 0755);
    }
    return niemandsOrdner_->filePath(QStringLiteral("horalo"));
}

// Replaces $D in the caller's own list, because umwandeln takes the input file from it afterwards.
// A failed comparison leaves only this helper, so callers must ask QTest::currentTestFailed()
// before they go on.
void TestBefehlszeile::ausfuehrenUndPruefen(QStringList& argumente, int status, const QString& fehler)
{
    for (QString& a : argumente)
        a.replace("$D", verzeichnis->path());
    const Lauf l = lauf(argumente);
    QCOMPARE(l.status, status);
    QCOMPARE(QString::fromUtf8(l.fehler), ersetzt(fehler, verzeichnis->path()));
    // Messages belong on standard error even when the conversion succeeds; anything on standard
    // output is a failure here.
    QCOMPARE(l.aus, QByteArray());
}

void TestBefehlszeile::initTestCase()
{
    // QTEST_MAIN supplies the main function of this process, so the German texts for the window
    // are set up here, before init opens the first one.
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
    // Stops at once if the program has not been built; otherwise each row would fail with status
    // -1 and hide the reason.
    QVERIFY(QFileInfo(QStringLiteral(HORALO_PROGRAMM)).isExecutable());
}

void TestBefehlszeile::init()
{
    fensterAuf();
    // A timetable with umlauts and two entries side by side, one the
    // calendar leaves out, and one of 102 sections.
    plantabelle t = tabelleAus({eintrag("Di", 615, "Analysis \xC4", 0x0000FF, 90, "H\xF6rsaal 1"),
                                eintrag("Di", 630, "Lineare Algebra", 0x00FF00),
                                eintrag("Fr", 480, "Kolloquium", 0, 0)});
    // The file holds Windows-1252 bytes: 0x96 is a dash, 0xC4 and 0xF6 are umlauts. The Tuesday
    // entries run from 10:15 and 10:30 for 90 minutes and so overlap, and the Friday one lasts 0
    // minutes.
    QVERIFY(schreiben(pfad("plan.ini"), bytes(plan_schreiben("Sommer \x96 Plan", t))));
    plantabelle voll;
    // The starts rise by five minutes from 480 to 980, so the sorted table keeps the order of the
    // numbers used as names.
    for (int i = 0; i < plangroesse; ++i)
        einfuegen(voll, eintrag("Mo", 480 + 5 * i, qPrintable(QString::number(i))));
    // The table itself is full at 101 entries, so the section with the number 101, the 102nd, has
    // to be appended to the finished text by hand.
    QVERIFY(schreiben(pfad("voll.ini"),
                      bytes(plan_schreiben("Voll", voll)) + "[101]\r\nVorlesung=zu viel\r\n"));
    // The semester: every week, A- and B-weeks, on the weekdays of
    // Christmas, New Year and Epiphany.
    plantype a = eintrag("Mi", 600, "Algebra");
    // Wednesday 6 January 2027 is 86 days after the start of the semester, 86 / 7 = 12, an even
    // week. The A-week entry therefore falls on Epiphany.
    a.Woche = wochenart::A;
    plantype b = eintrag("Fr", 840, "Seminar");
    // Friday 1 January 2027 is day 81, week 11, a B-week, so this entry would fall on New Year's
    // Day. Christmas Day is day 74, week 10, and only the weekly Friday entry meets it.
    b.Woche = wochenart::B;
    // The starts 495, 600, 720 and 840 are 8:15, 10:00, 12:00 and 14:00, the times umwandeln
    // expects. Changing one here needs the same change there.
    QVERIFY(schreiben(pfad("semester.ini"),
                      bytes(plan_schreiben("Winter", tabelleAus({eintrag("Mo", 495, "Analysis"), a,
                                                                 eintrag("Fr", 720, "Numerik"), b})))));
    // A folder where a timetable file is expected, for the row that passes one as input.
    QVERIFY(QDir(verzeichnis->path()).mkdir("mappe"));
    // Old outputs with known contents, so that a refused or failed run can be shown to have left
    // them alone.
    QVERIFY(schreiben(pfad("alt.ps"), "alte Ausgabe"));
    QVERIFY(schreiben(pfad("alt.ics"), "alter Kalender"));
    QVERIFY(schreiben(pfad("kurse.ics"), importbeispiel::fixture));
}

void TestBefehlszeile::cleanup()
{
    fensterZu();
}

// Runs the program to its end in the test's folder and collects status and output. The wait has no
// time limit. A run that cannot start or that crashes returns the default Lauf with status -1,
// after a warning with what the program wrote to standard error.
Lauf TestBefehlszeile::lauf(const QStringList& argumente, kind wie, const QByteArray& tz)
{
    QProcess p;
    QProcessEnvironment env = ohneAnzeige(einstellungen());
    // Without a zone of its own the child inherits the TZ of the test, if there is one.
    if (!tz.isEmpty())
        env.insert(QStringLiteral("TZ"), QString::fromLatin1(tz));
    p.setProcessEnvironment(env);
    // Relative names among the arguments mean files in the test's folder.
    p.setWorkingDirectory(verzeichnis->path());
#ifdef Q_OS_UNIX
    // The folder is opened to everyone, so that a refusal comes from the mode of the file under
    // test and not from the folder around it.
    if (wie == kind::alsNiemand) {
        ::chmod(QFile::encodeName(verzeichnis->path()).constData(), 0777);
        p.setChildProcessModifier(kindAlsNiemand());
    }
    // The modifier runs in the child between fork and exec. The limit and the ignored signal
    // survive the exec and never touch the test process.
    if (wie == kind::platzKnapp) {
        // Room for 1000 bytes in the child only; a longer write fails there
        // as on a full disk.
        p.setChildProcessModifier([] {
            // By default SIGXFSZ ends the process at the limit; once it is ignored, the write
            // returns an error that the program has to handle.
            std::signal(SIGXFSZ, SIG_IGN);
            // getrlimit fills in the hard limit as well, so only the soft one changes.
            rlimit eng{};
            getrlimit(RLIMIT_FSIZE, &eng);
            eng.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &eng);
        });
    }
#else
    Q_UNUSED(wie);
#endif
    // The user nobody gets the copy, as the build folder may be closed to that user.
    p.start(wie == kind::alsNiemand ? programmFuerNiemand() : QStringLiteral(HORALO_PROGRAMM), argumente);
    Lauf l;
    // waitForFinished is also false when the program never started.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        qWarning("horalo did not end normally: %s", p.readAllStandardError().constData());
        p.kill();
        return l;
    }
    l.status = p.exitCode();
    l.aus = p.readAllStandardOutput();
    l.fehler = p.readAllStandardError();
    return l;
}

QByteArray TestBefehlszeile::fensterExport(const QString& datei, const char* befehl, const QString& ziel)
{
    fenster->oeffnen(datei);
    if (QByteArray(befehl) == "kalender1") {
        // The period the dialog suggests, without the free periods it may
        // suggest with it: the command line takes only those it is given.
        bool gesehen = false;
        fragen->dialog = [&gesehen](QDialog& d) {
            if (d.objectName() != QStringLiteral("KalenderDialog1"))
                return int(QDialog::Rejected);
            gesehen = true;
            auto* freie = d.findChild<QListWidget*>(QStringLiteral("freieZeiten"));
            while (freie->count() > 0) {
                freie->setCurrentRow(0);
                d.findChild<QPushButton*>(QStringLiteral("freiEntfernen"))->click();
            }
            return int(QDialog::Accepted);
        };
        ausfuehren(befehl, ziel);
        fragen->dialog = nullptr;
        if (!gesehen)
            qWarning("no period dialog");
    } else {
        ausfuehren(befehl, ziel);
    }
    return lesen(ziel);
}

// Arguments ($D is the test's folder) → exit status, standard error, and
// what AUSGABE holds afterwards.
void TestBefehlszeile::umwandeln_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("ausgabe");  // the file written
    QTest::addColumn<QString>("inhalt");   // "ps", "ics": as the window exports; "1970-2199": that period;
                                           // else the old bytes, or "-" for none

    const QString hilfe = QStringLiteral("„horalo --help“ zeigt die Optionen.\n");
    const auto aufruf = [&](const QString& text) { return QStringLiteral("horalo: ") + text + "\n" + hilfe; };

    QTest::newRow("PostScript, landscape")
        << QStringList{"--export", "$D/neu.ps", "$D/plan.ini"} << 0 << "" << "neu.ps" << "ps";
    QTest::newRow("PostScript over an old file")
        << QStringList{"--export", "$D/alt.ps", "$D/plan.ini"} << 0 << "" << "alt.ps" << "ps";
    QTest::newRow("extension in capitals, option after the file")
        << QStringList{"$D/plan.ini", "--export=$D/NEU.PS"} << 0 << "" << "NEU.PS" << "ps";
    QTest::newRow("relative names")
        << QStringList{"--export", "neu.ps", "plan.ini"} << 0 << "" << "neu.ps" << "ps";
    QTest::newRow("more than 101 entries: said, and converted")
        << QStringList{"--export", "$D/voll.ps", "$D/voll.ini"} << 0
        << "horalo: Die Datei enthält mehr als 101 Einträge; nur die ersten 101 wurden geladen.\n"
        << "voll.ps" << "ps";
    QTest::newRow("PDF") << QStringList{"--export", "$D/neu.pdf", "$D/plan.ini"} << 0 << "" << "neu.pdf"
                         << "pdf";
    QTest::newRow("PNG, A4 landscape at 300 dpi")
        << QStringList{"--export", "$D/woche.png", "$D/plan.ini"} << 0 << "" << "woche.png" << "png 3508x2480";
    QTest::newRow("SVG of a phone's size, dark")
        << QStringList{"--export", "$D/woche.SVG", "--groesse", "1080x2400", "--dunkel", "$D/plan.ini"} << 0 << ""
        << "woche.SVG" << "svg 1080x2400 dunkel";
    QTest::newRow("PNG of a size of one's own, dark")
        << QStringList{"--dunkel", "--groesse=800x600", "--export", "$D/klein.png", "$D/plan.ini"} << 0 << ""
        << "klein.png" << "png 800x600 dunkel";
    QTest::newRow("timetable file, as Save writes it")
        << QStringList{"--export", "$D/neu.ini", "$D/plan.ini"} << 0 << "" << "neu.ini" << "ini";
    QTest::newRow("timetable file of the first 101")
        << QStringList{"--export", "$D/NEU.INI", "$D/voll.ini"} << 0
        << "horalo: Die Datei enthält mehr als 101 Einträge; nur die ersten 101 wurden geladen.\n"
        << "NEU.INI" << "ini";
    QTest::newRow("calendar, the suggested period; the left-out entry named")
        << QStringList{"--export", "$D/alt.ics", "$D/plan.ini"} << 0
        << "horalo: 1 Eintrag wurde nicht exportiert:\n"
           "Fr 08:00-08:00 (0 min)   Kolloquium V / HS 1 – dauert 0 Minuten oder weniger\n"
        << "alt.ics" << "ics";

    QTest::newRow("no such timetable file")
        << QStringList{"--export", "$D/alt.ps", "$D/fehlt.ini"} << 1
        << "horalo: $D/fehlt.ini kann nicht gelesen werden.\n" << "alt.ps" << "alte Ausgabe";
    QTest::newRow("a folder as timetable file")
        << QStringList{"--export", "$D/alt.ps", "$D/mappe"} << 1
        << "horalo: $D/mappe ist keine Stundenplandatei.\n" << "alt.ps" << "alte Ausgabe";
    QTest::newRow("output into a missing folder")
        << QStringList{"--export", "$D/gibts/nicht.ps", "$D/plan.ini"} << 1
        << "horalo: Datei $D/gibts/nicht.ps kann nicht erstellt werden.\n" << "gibts/nicht.ps" << "-";
    QTest::newRow("output is a folder")
        << QStringList{"--export", "$D/mappe.ps", "$D/plan.ini"} << 1
        << "horalo: Datei $D/mappe.ps kann nicht erstellt werden.\n" << "mappe.ps/drin" << "im Ordner";

    QTest::newRow("unknown kind of output")
        << QStringList{"--export", "$D/alt.txt", "$D/plan.ini"} << 2
        << aufruf("Die Endung von „$D/alt.txt“ nennt keine Ausgabeart (.ps, .pdf, .png, .svg, .ics, .ini).") << "alt.txt" << "-";
    QTest::newRow("--groesse for PostScript")
        << QStringList{"--export", "$D/alt.ps", "--groesse", "1080x2400", "$D/plan.ini"} << 2
        << aufruf("--groesse und --dunkel gelten nur für .png und .svg.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("--dunkel for a PDF")
        << QStringList{"--export", "$D/neu.pdf", "--dunkel", "$D/plan.ini"} << 2
        << aufruf("--groesse und --dunkel gelten nur für .png und .svg.") << "neu.pdf" << "-";
    QTest::newRow("--groesse not a size")
        << QStringList{"--export", "$D/neu.png", "--groesse", "1080 mal 2400", "$D/plan.ini"} << 2
        << aufruf("„1080 mal 2400“ ist keine Größe der Form BREITExHOEHE mit 200 bis 10000 Pixeln je Seite.")
        << "neu.png" << "-";
    QTest::newRow("--groesse too small")
        << QStringList{"--export", "$D/neu.png", "--groesse", "199x2400", "$D/plan.ini"} << 2
        << aufruf("„199x2400“ ist keine Größe der Form BREITExHOEHE mit 200 bis 10000 Pixeln je Seite.")
        << "neu.png" << "-";
    QTest::newRow("--groesse too large")
        << QStringList{"--export", "$D/neu.svg", "--groesse", "10001x200", "$D/plan.ini"} << 2
        << aufruf("„10001x200“ ist keine Größe der Form BREITExHOEHE mit 200 bis 10000 Pixeln je Seite.")
        << "neu.svg" << "-";
    QTest::newRow("--groesse twice")
        << QStringList{"--export", "$D/neu.png", "--groesse", "800x600", "--groesse", "900x600", "$D/plan.ini"}
        << 2 << aufruf("--groesse nur einmal, nicht 2-mal.") << "neu.png" << "-";
    QTest::newRow("no timetable file") << QStringList{"--export", "$D/alt.ps"} << 2
                                       << aufruf("Welche Stundenplandatei? DATEI fehlt.") << "alt.ps"
                                       << "alte Ausgabe";
    QTest::newRow("two timetable files")
        << QStringList{"--export", "$D/alt.ps", "$D/plan.ini", "$D/voll.ini"} << 2
        << aufruf("Nur eine Stundenplandatei, nicht 2.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("two calendars")
        << QStringList{"--export", "$D/neu.ini", "$D/kurse.ics", "$D/mehr.ics"} << 2
        << aufruf("Nur ein Kalender, nicht 2.") << "neu.ini" << "-";
    QTest::newRow("--export without its value") << QStringList{"$D/plan.ini", "--export"} << 2
                                                << aufruf("Nach '--export' fehlt der Wert.") << "alt.ps"
                                                << "alte Ausgabe";
    QTest::newRow("unknown option") << QStringList{"--exportieren", "$D/alt.ps", "$D/plan.ini"} << 2
                                    << aufruf("Unbekannte Option: --exportieren") << "alt.ps"
                                    << "alte Ausgabe";
    QTest::newRow("unknown option of one dash: named as typed, not letter by letter")
        << QStringList{"-xyz", "--export", "$D/alt.ps", "$D/plan.ini"} << 2 << aufruf("Unbekannte Option: -xyz")
        << "alt.ps" << "alte Ausgabe";
    QTest::newRow("Qt's standard options do not stop a conversion")
        << QStringList{"-style", "Fusion", "--export", "$D/neu.ps", "-reverse", "$D/plan.ini"} << 0 << ""
        << "neu.ps" << "ps";
    QTest::newRow("PDF: Qt's -platform does not replace the offscreen one")
        << QStringList{"--export", "$D/neu.pdf", "-platform", "xcb", "--style=Fusion", "$D/plan.ini"} << 0 << ""
        << "neu.pdf" << "pdf";
    QTest::newRow("-style without its value is no option of Qt's")
        << QStringList{"--export", "$D/alt.ps", "$D/plan.ini", "-style"} << 2
        << aufruf("Unbekannte Option: -style") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("--export twice")
        << QStringList{"--export", "$D/neu.ps", "--export=$D/alt.ps", "$D/plan.ini"} << 2
        << aufruf("--export nur einmal, nicht 2-mal.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("--von twice")
        << QStringList{"--export", "$D/alt.ics", "--von", "2026-10-12", "--bis", "2027-02-05", "--von",
                       "2026-10-19", "$D/plan.ini"}
        << 2 << aufruf("--von nur einmal, nicht 2-mal.") << "alt.ics" << "alter Kalender";
    QTest::newRow("--bis three times")
        << QStringList{"--export", "$D/alt.ics", "--von", "2026-10-12", "--bis", "2027-02-05", "--bis",
                       "2027-02-12", "--bis=2027-02-19", "$D/plan.ini"}
        << 2 << aufruf("--bis nur einmal, nicht 3-mal.") << "alt.ics" << "alter Kalender";
    QTest::newRow("the same timetable file twice")
        << QStringList{"--export", "$D/alt.ps", "$D/plan.ini", "$D/plan.ini"} << 2
        << aufruf("Nur eine Stundenplandatei, nicht 2.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("an option without --export") << QStringList{"--von", "2026-10-12", "$D/plan.ini"} << 2
                                                << aufruf("Ohne Fenster geht nur --export, --help oder --version.")
                                                << "alt.ps" << "alte Ausgabe";
    QTest::newRow("input and output the same file")
        << QStringList{"--export", "$D/alt.ps", "$D/./alt.ps"} << 2
        << aufruf("$D/./alt.ps ist Stundenplandatei und Ausgabe zugleich.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("a calendar as input and output")
        << QStringList{"--export", "$D/alt.ics", "$D/./alt.ics"} << 2
        << aufruf("$D/./alt.ics ist Kalender und Ausgabe zugleich.") << "alt.ics" << "alter Kalender";
    QTest::newRow("period for PostScript")
        << QStringList{"--export", "$D/alt.ps", "--von", "2026-10-12", "--bis", "2027-02-05", "$D/plan.ini"}
        << 2 << aufruf("--von und --bis gelten nur für .ics.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("first lecture day alone")
        << QStringList{"--export", "$D/alt.ics", "--von", "2026-10-12", "$D/plan.ini"} << 2
        << aufruf("--von und --bis nur zusammen.") << "alt.ics" << "alter Kalender";
    QTest::newRow("a day that does not exist")
        << QStringList{"--export", "$D/alt.ics", "--von", "2026-02-30", "--bis", "2026-07-15", "$D/plan.ini"}
        << 2 << aufruf("„2026-02-30“ ist kein Datum der Form JJJJ-MM-TT.") << "alt.ics" << "alter Kalender";
    QTest::newRow("German date form")
        << QStringList{"--export", "$D/alt.ics", "--von", "12.10.2026", "--bis", "2027-02-05", "$D/plan.ini"}
        << 2 << aufruf("„12.10.2026“ ist kein Datum der Form JJJJ-MM-TT.") << "alt.ics" << "alter Kalender";
    QTest::newRow("a year the calendar cannot hold")
        << QStringList{"--export", "$D/alt.ics", "--von", "3001-06-01", "--bis", "3001-06-30", "$D/plan.ini"}
        << 2 << aufruf("--von 3001-06-01 liegt nicht zwischen 1970-01-01 und 2199-12-31.") << "alt.ics"
        << "alter Kalender";
    QTest::newRow("last day after 2199")
        << QStringList{"--export", "$D/alt.ics", "--von", "2199-10-12", "--bis", "2200-01-01", "$D/plan.ini"}
        << 2 << aufruf("--bis 2200-01-01 liegt nicht zwischen 1970-01-01 und 2199-12-31.") << "alt.ics"
        << "alter Kalender";
    QTest::newRow("first day before 1970")
        << QStringList{"--export", "$D/alt.ics", "--von", "1969-12-31", "--bis", "1970-02-05", "$D/plan.ini"}
        << 2 << aufruf("--von 1969-12-31 liegt nicht zwischen 1970-01-01 und 2199-12-31.") << "alt.ics"
        << "alter Kalender";
    QTest::newRow("the calendar dialog's first and last day")
        << QStringList{"--export", "$D/alt.ics", "--von", "1970-01-01", "--bis", "2199-12-31", "$D/plan.ini"}
        << 0
        << "horalo: 1 Eintrag wurde nicht exportiert:\n"
           "Fr 08:00-08:00 (0 min)   Kolloquium V / HS 1 – dauert 0 Minuten oder weniger\n"
        << "alt.ics" << "1970-2199";
    QTest::newRow("last day before the first")
        << QStringList{"--export", "$D/alt.ics", "--von", "2026-10-12", "--bis", "2026-10-11", "$D/plan.ini"}
        << 2 << aufruf("Der letzte Vorlesungstag liegt vor dem ersten.") << "alt.ics" << "alter Kalender";

    // Holidays and free periods, read back with the independent reader.
    const QStringList semester{"--export", "$D/semester.ics", "--von", "2026-10-12", "--bis", "2027-02-05"};
    const QStringList frei{"--frei", "2026-11-02:2026-11-06", "--frei=2027-01-04:2027-01-05"};
    QTest::newRow("Bavaria and two free periods")
        << semester + QStringList{"--land", "BY"} + frei + QStringList{"$D/semester.ini"} << 0 << ""
        << "semester.ics" << "BY";
    QTest::newRow("the state in small letters")
        << semester + frei + QStringList{"--land=by", "$D/semester.ini"} << 0 << "" << "semester.ics" << "BY";
    QTest::newRow("without --land and --frei: the nationwide holidays, not what the dialog remembered")
        << semester + QStringList{"$D/semester.ini"} << 0 << "" << "semester.ics" << "bundesweit";

    const QString laender = QStringLiteral("BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH und TH");
    QTest::newRow("--land for PostScript")
        << QStringList{"--export", "$D/alt.ps", "--land", "BY", "$D/plan.ini"} << 2
        << aufruf("--land und --frei gelten nur für .ics.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("--frei for PDF")
        << QStringList{"--export", "$D/neu.pdf", "--frei", "2026-12-24:2027-01-06", "$D/plan.ini"} << 2
        << aufruf("--land und --frei gelten nur für .ics.") << "neu.pdf" << "-";
    QTest::newRow("an unknown state")
        << QStringList{"--export", "$D/alt.ics", "--land", "XY", "$D/plan.ini"} << 2
        << aufruf("„XY“ ist kein Bundesland; es gibt " + laender + ".") << "alt.ics" << "alter Kalender";
    QTest::newRow("a state by its name")
        << QStringList{"--export", "$D/alt.ics", "--land", "Bayern", "$D/plan.ini"} << 2
        << aufruf("„Bayern“ ist kein Bundesland; es gibt " + laender + ".") << "alt.ics" << "alter Kalender";
    QTest::newRow("--land twice")
        << QStringList{"--export", "$D/alt.ics", "--land", "BY", "--land", "BE", "$D/plan.ini"} << 2
        << aufruf("--land nur einmal, nicht 2-mal.") << "alt.ics" << "alter Kalender";
    QTest::newRow("--land without its value") << QStringList{"--export", "$D/alt.ics", "$D/plan.ini", "--land"}
                                              << 2 << aufruf("Nach '--land' fehlt der Wert.") << "alt.ics"
                                              << "alter Kalender";
    const QString form = QStringLiteral("„%1“ ist keine Zeit der Form JJJJ-MM-TT:JJJJ-MM-TT.");
    QTest::newRow("--frei with one day")
        << QStringList{"--export", "$D/alt.ics", "--frei", "2026-12-24", "$D/plan.ini"} << 2
        << aufruf(form.arg("2026-12-24")) << "alt.ics" << "alter Kalender";
    QTest::newRow("--frei in the German form")
        << QStringList{"--export", "$D/alt.ics", "--frei", "24.12.2026:06.01.2027", "$D/plan.ini"} << 2
        << aufruf(form.arg("24.12.2026:06.01.2027")) << "alt.ics" << "alter Kalender";
    QTest::newRow("--frei with three days")
        << QStringList{"--export", "$D/alt.ics", "--frei", "2026-12-24:2026-12-31:2027-01-06", "$D/plan.ini"}
        << 2 << aufruf(form.arg("2026-12-24:2026-12-31:2027-01-06")) << "alt.ics" << "alter Kalender";
    QTest::newRow("--frei, a day that does not exist, the other one fine")
        << QStringList{"--export", "$D/alt.ics", "--frei", "2026-11-02:2026-11-06", "--frei",
                       "2027-02-27:2027-02-30", "$D/plan.ini"}
        << 2 << aufruf(form.arg("2027-02-27:2027-02-30")) << "alt.ics" << "alter Kalender";
    QTest::newRow("--frei beyond 2199")
        << QStringList{"--export", "$D/alt.ics", "--frei", "2199-12-24:2200-01-06", "$D/plan.ini"} << 2
        << aufruf("--frei 2199-12-24:2200-01-06 liegt nicht zwischen 1970-01-01 und 2199-12-31.") << "alt.ics"
        << "alter Kalender";
    QTest::newRow("--frei before 1970")
        << QStringList{"--export", "$D/alt.ics", "--frei", "1969-12-24:1970-01-06", "$D/plan.ini"} << 2
        << aufruf("--frei 1969-12-24:1970-01-06 liegt nicht zwischen 1970-01-01 und 2199-12-31.") << "alt.ics"
        << "alter Kalender";
    QTest::newRow("--frei ending before it begins")
        << QStringList{"--export", "$D/alt.ics", "--frei", "2027-01-06:2026-12-24", "$D/plan.ini"} << 2
        << aufruf("--frei 2027-01-06:2026-12-24: Der letzte freie Tag liegt vor dem ersten.") << "alt.ics"
        << "alter Kalender";
}

void TestBefehlszeile::umwandeln()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, fehler);
    QFETCH(QString, ausgabe);
    QFETCH(QString, inhalt);

    if (ausgabe.startsWith("mappe.ps")) {
        QVERIFY(QDir(verzeichnis->path()).mkdir("mappe.ps"));
        QVERIFY(schreiben(pfad("mappe.ps/drin"), "im Ordner"));
    }
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());
    if (inhalt == "bundesweit") {
        // What the dialog remembered: the command line leaves it alone.
        QVERIFY(QDir().mkpath(pfad("einstellungen/Horalo")));
        QVERIFY(schreiben(pfad("einstellungen/Horalo/Horalo.ini"),
                          "[kalender]\nbundesland=BY\nerster_vorlesungstag=2026-10-12\n"
                          "letzter_vorlesungstag=2027-02-05\nvorlesungsfrei=2026-11-02:2026-11-06\n"));
    }
    ausfuehrenUndPruefen(argumente, status, fehler);
    if (QTest::currentTestFailed())
        return;
    const QString ziel = pfad(ausgabe);
    if (inhalt == "pdf") {
        // The same page: the same text in the same places (the clock aside),
        // as poppler reads both.
        const QString eingabe = argumente.last();
        fensterExport(eingabe, "pdf", pfad("fenster.pdf"));
        QVERIFY(lesen(ziel).startsWith("%PDF-"));
        const QByteArray text = pdfText(ziel);
        QVERIFY2(text.contains("Sommer") && text.contains("Analysis") && text.contains("<Uhr>"),
                 text.constData());
        QCOMPARE(text, pdfText(pfad("fenster.pdf")));
    } else if (inhalt.startsWith("png") || inhalt.startsWith("svg")) {
        // A picture of the size asked for, its title inside, on a dark
        // sheet when asked.
        const QStringList teile = inhalt.split(' ');
        const QStringList masse = teile.at(1).split('x');
        const QSize soll(masse.at(0).toInt(), masse.at(1).toInt());
        const bool dunkel = teile.contains("dunkel");
        QImage bild;
        const QByteArray datei = lesen(ziel);
        if (teile.first() == "png") {
            QVERIFY(datei.startsWith("\x89PNG"));
            QVERIFY(bild.loadFromData(datei, "PNG"));
            QCOMPARE(bild.text("Title"), QStringLiteral("Sommer – Plan"));
            QVERIFY2(QDateTime::fromString(bild.text("Creation Time"), Qt::ISODate).isValid(),
                     qPrintable(bild.text("Creation Time")));
        } else {
            QVERIFY(datei.contains("<svg"));
            QVERIFY2(datei.contains("<title>Sommer \xE2\x80\x93 Plan</title>"), datei.left(600).constData());
            // Real text: the title drawn as a text element.
            QVERIFY(datei.contains(">Sommer \xE2\x80\x93 Plan</text>"));
            QSvgRenderer leser(datei);
            QVERIFY(leser.isValid());
            QCOMPARE(leser.defaultSize(), soll);
            bild = QImage(soll, QImage::Format_RGB32);
            QPainter p(&bild);
            leser.render(&p);
        }
        QCOMPARE(bild.size(), soll);
        QCOMPARE(qGray(bild.pixel(2, bild.height() - 2)) < 80, dunkel);
    } else if (inhalt == "ini") {
        // The window's Save of the same file writes the same bytes.
        const QByteArray datei = lesen(ziel);
        QVERIFY(datei.startsWith("[Titel]\r\n"));
        QCOMPARE(datei, fensterExport(argumente.last(), "speichern1", pfad("fenster.ini")));
    } else if (inhalt == "ps" || inhalt == "ics") {
        // The window writes the same bytes, the clock's lines aside.
        const QByteArray datei = lesen(ziel);
        const QString eingabe = argumente.last().startsWith('-') ? argumente.first() : argumente.last();
        const QByteArray vomFenster = fensterExport(
            QFileInfo(verzeichnis->path(), eingabe).filePath(), inhalt == "ps" ? "landscape" : "kalender1",
            pfad("fenster." + inhalt));
        QVERIFY(datei.size() > 500);
        QCOMPARE(ohneUhrzeit(datei), ohneUhrzeit(vomFenster));
        QVERIFY(ohneUhrzeit(datei) != datei);
        if (inhalt == "ps")
            QVERIFY(datei.contains("%%Orientation: Landscape\r\n"));
    } else if (inhalt == "BY" || inhalt == "bundesweit") {
        // Exactly the dates held: none on Christmas Day and New Year's Day
        // (Fridays), none on Epiphany (an A-week Wednesday, Bavaria's only),
        // none in the free periods.
        QSet<QDate> aus{QDate(2026, 12, 25), QDate(2027, 1, 1)};
        if (inhalt == "BY") {
            aus << QDate(2027, 1, 6) << QDate(2027, 1, 4) << QDate(2027, 1, 5);
            for (int tag = 2; tag <= 6; ++tag)
                aus << QDate(2026, 11, tag);
        }
        const QMap<QString, QStringList> soll{
            {"Analysis (V)", semestertermine(1, wochenart::jede, QTime(8, 15), aus)},
            {"Algebra (V)", semestertermine(3, wochenart::A, QTime(10, 0), aus)},
            {"Numerik (V)", semestertermine(5, wochenart::jede, QTime(12, 0), aus)},
            {"Seminar (V)", semestertermine(5, wochenart::B, QTime(14, 0), aus)}};
        const QJsonArray gelesen = kalenderleser::unabhaengigGelesenAus(ziel);
        QMap<QString, QStringList> ist;
        for (const QJsonValue& v : gelesen) {
            const QJsonObject ev = v.toObject();
            QVERIFY2(ev.value("fehler").toArray().isEmpty(), qPrintable(ev.value("summary").toString()));
            QStringList termine;
            for (const QJsonValue& t : ev.value("termine").toArray())
                termine << t.toString();
            ist.insert(ev.value("summary").toString(), termine);
        }
        QCOMPARE(ist, soll);
        // The rows are no trivial ones: the days left out are the entries' days.
        QVERIFY(soll.value("Algebra (V)").contains("2026-12-23T10:00"));
        QVERIFY(soll.value("Seminar (V)").contains("2027-01-15T14:00"));
        QCOMPARE(soll.value("Algebra (V)").contains("2027-01-06T10:00"), inhalt != "BY");
        QCOMPARE(soll.value("Analysis (V)").contains("2026-11-02T08:15"), inhalt != "BY");
        for (const QStringList& termine : soll)
            for (const char* feiertag : {"2026-12-25", "2027-01-01"})
                QVERIFY(!termine.join(' ').contains(QLatin1String(feiertag)));
    } else if (inhalt == "1970-2199") {
        // The first Tuesday of 1970 to the end of 2199, every week, in sound dates.
        const QByteArray datei = lesen(ziel);
        QVERIFY2(datei.contains(":19700106T101500\r\n"), datei.constData());
        QVERIFY(datei.contains("UNTIL=21991231T") || datei.contains("UNTIL=22000101T"));
        QVERIFY(!datei.contains("00000000T"));
    } else {
        // Nothing written, nothing left beside it.
        QCOMPARE(bestand(verzeichnis->path()), vorher);
        if (inhalt == "-")
            QVERIFY(!QFileInfo::exists(ziel));
        else
            QCOMPARE(lesen(ziel), inhalt.toUtf8());
    }
}

// A calendar as input: imported, never opened as a timetable file. Each row:
// arguments, status, standard error, and the output: "ini" the timetable
// below, "pdf"/"ps"/"ics" the page or calendar of it, else untouched.
void TestBefehlszeile::kalenderEinlesen_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("inhalt");

    // The exam comes in as a dated sitting: nothing is left out.
    const QString weggelassen;
    QTest::newRow("to a timetable file") << QStringList{"--export", "$D/neu.ini", "$D/kurse.ics"} << 0
                                         << weggelassen << "neu.ini" << "ini";
    QTest::newRow("extension in capitals") << QStringList{"--export", "$D/neu.ini", "$D/KURSE.Ics"} << 0
                                           << weggelassen << "neu.ini" << "ini";
    QTest::newRow("to the page as PDF") << QStringList{"--export", "$D/neu.pdf", "$D/kurse.ics"} << 0
                                        << weggelassen << "neu.pdf" << "pdf";
    QTest::newRow("to PostScript") << QStringList{"--export", "$D/neu.ps", "$D/kurse.ics"} << 0 << weggelassen
                                   << "neu.ps" << "ps";
    QTest::newRow("to a calendar again")
        << QStringList{"--export", "$D/neu.ics", "--von", "2026-10-12", "--bis", "2027-02-05", "$D/kurse.ics"}
        << 0 << weggelassen << "neu.ics" << "ics";

    QTest::newRow("no calendar") << QStringList{"--export", "$D/alt.ps", "$D/alt.ics"} << 1
                                 << "horalo: Die Datei ist kein Kalender im iCalendar-Format.\n" << "alt.ps"
                                 << "alte Ausgabe";
    QTest::newRow("a timetable file named .ics")
        << QStringList{"--export", "$D/alt.ps", "$D/plan.ics"} << 1
        << "horalo: Die Datei ist kein Kalender im iCalendar-Format.\n" << "alt.ps" << "alte Ausgabe";
    QTest::newRow("no such calendar") << QStringList{"--export", "$D/alt.ps", "$D/fehlt.ics"} << 1
                                      << "horalo: $D/fehlt.ics kann nicht gelesen werden.\n" << "alt.ps"
                                      << "alte Ausgabe";
    QTest::newRow("a folder named .ics") << QStringList{"--export", "$D/alt.ps", "$D/mappe.ics"} << 1
                                         << "horalo: $D/mappe.ics ist keine Kalenderdatei.\n" << "alt.ps"
                                         << "alte Ausgabe";
    QTest::newRow("beyond 64 MiB") << QStringList{"--export", "$D/alt.ps", "$D/riesig.ics"} << 1
                                   << "horalo: $D/riesig.ics ist größer als 64 MiB und wird nicht eingelesen.\n"
                                   << "alt.ps" << "alte Ausgabe";
    // Hostile files, each read by the reader process: a message, status 1,
    // and the output as it was.
    QTest::newRow("components 280,000 deep")
        << QStringList{"--export", "$D/alt.ps", "$D/tief.ics"} << 1
        << "horalo: Die Datei ist kein Kalender im iCalendar-Format: ihre Teile sind tiefer als 16 "
           "Ebenen ineinander geschachtelt.\n"
        << "alt.ps" << "alte Ausgabe";
    QTest::newRow("a zone rule of every hour and minute")
        << QStringList{"--export", "$D/plan.ini", "$D/zone.ics"} << 1
        << "horalo: nicht übernommen: Analysis I, 12.10.2026 10:15: unbekannte Zeitzone „Feind/Zone“\n"
           "horalo: Der Kalender $D/zone.ics bringt keinen Eintrag: keiner seiner Termine wird "
           "übernommen. $D/plan.ini wird nicht geschrieben.\n"
        << "plan.ini" << "-";
    QTest::newRow("a calendar that brings no entry")
        << QStringList{"--export", "$D/plan.ini", "$D/leer.ics"} << 1
        << "horalo: Der Kalender $D/leer.ics bringt keinen Eintrag: er enthält keine Termine. "
           "$D/plan.ini wird nicht geschrieben.\n"
        << "plan.ini" << "-";
}

void TestBefehlszeile::kalenderEinlesen()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, fehler);
    QFETCH(QString, ausgabe);
    QFETCH(QString, inhalt);

    QVERIFY(QFile::copy(pfad("kurse.ics"), pfad("KURSE.Ics")));
    QVERIFY(QFile::copy(pfad("plan.ini"), pfad("plan.ics")));
    QVERIFY(QDir(verzeichnis->path()).mkdir("mappe.ics"));
    QVERIFY(importbeispiel::riesig_schreiben(pfad("riesig.ics")));
    QVERIFY(schreiben(pfad("tief.ics"), QByteArray::fromStdString(feindlich::verschachtelt())));
    QVERIFY(schreiben(pfad("zone.ics"), QByteArray::fromStdString(feindlich::zonenregel())));
    QVERIFY(schreiben(pfad("leer.ics"), QByteArray::fromStdString(feindlich::leer())));
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());
    ausfuehrenUndPruefen(argumente, status, fehler);
    if (QTest::currentTestFailed())
        return;
    const QByteArray datei = lesen(pfad(ausgabe));
    if (inhalt == "ini") {
        // A fresh window's title and the weekly lectures, the exercise in
        // A-weeks only, the seminar in its COLOR.
        const geladener_plan p = plan_lesen(ansicht(datei));
        QCOMPARE(p.titel, std::string("Pers\xF6nlicher Stundenplan"));
        QStringList zeilen;
        for (int i = 0; i < p.tabelle.anzahl; ++i) {
            const plantype& e = p.tabelle.plan[static_cast<std::size_t>(i)];
            zeilen << QStringLiteral("%1 %2 %3 %4|%5|%6|%7|%8")
                          .arg(QString::fromStdString(e.Tag))
                          .arg(e.Beginn)
                          .arg(e.Dauer)
                          .arg(QString::fromLatin1(e.Vorlesung.c_str()), QString::fromLatin1(e.Typ.c_str()),
                               QString::fromStdString(e.Trennzeichen), QString::fromStdString(e.Hoersaal))
                          .arg(e.Woche == wochenart::jede ? "jede" : e.Woche == wochenart::A ? "A" : "B");
        }
        QCOMPARE(zeilen, (QStringList{"Mo 615 90 Analysis I|V|/|HS A|jede",
                                      "Mi 840 90 Lineare Algebra|Ü|/|HS 1|A",
                                      "Do 495 90 Physik|S|/|R 2.01|jede"}));
        QCOMPARE(p.tabelle.plan[2].Farbe, 0x8B0000);  // darkblue
        QVERIFY(p.tabelle.plan[0].Farbe != 0 && p.tabelle.plan[0].Farbe != p.tabelle.plan[1].Farbe);
    } else if (inhalt == "pdf") {
        QVERIFY(datei.startsWith("%PDF-"));
        const QByteArray text = pdfText(pfad(ausgabe));
        for (const char* stueck : {"Persönlicher Stundenplan", "Analysis I", "Lineare Algebra", "Physik"})
            QVERIFY2(text.contains(stueck), stueck);
    } else if (inhalt == "ps") {
        QVERIFY(datei.startsWith("%!PS-Adobe"));
        for (const char* stueck : {"(Analysis I)", "(Lineare Algebra)", "(Physik)"})
            QVERIFY2(datei.contains(stueck), stueck);
    } else if (inhalt == "ics") {
        // The three lectures, the seminar in its colour, and the exam as an
        // event of its own on its date.
        for (const char* stueck : {"SUMMARY:Analysis I", "SUMMARY:Lineare Algebra", "SUMMARY:Physik",
                                   "COLOR:darkblue", "SUMMARY:Klausur Analysis"})
            QVERIFY2(datei.contains(stueck), stueck);
        QCOMPARE(datei.count("BEGIN:VEVENT"), datei.count("RRULE:") + 1);
    } else {
        QCOMPARE(bestand(verzeichnis->path()), vorher);
        if (inhalt != "-")
            QCOMPARE(datei, inhalt.toUtf8());
    }
}

// Horalo's own calendar back to a timetable file: the file it came from,
// byte for byte, its title included. The period starts on a Saturday, so its
// first week, an A-week, holds no lecture.
void TestBefehlszeile::eigenerKalenderZurueck()
{
    QStringList hin{"--export", "$D/eigen.ics", "--von", "2026-10-17", "--bis", "2027-02-05",
                    "$D/semester.ini"};
    ausfuehrenUndPruefen(hin, 0, QString());
    QStringList zurueck{"--export", "$D/zurueck.ini", "$D/eigen.ics"};
    ausfuehrenUndPruefen(zurueck, 0, QString());
    QCOMPARE(lesen(pfad("zurueck.ini")), lesen(pfad("semester.ini")));
}

// The command line reads through the same reader as the window: should it
// crash (here a reader made to, in its place beside the program), the
// message comes, status 1, and the output stays as it was.
void TestBefehlszeile::leserStuerztAb()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString programm = ordner.filePath(QStringLiteral("horalo"));
    QVERIFY(QFile::copy(QStringLiteral(HORALO_PROGRAMM), programm));
    QVERIFY(QFile::copy(QStringLiteral(HORALO_STOERER), ordner.filePath(QStringLiteral("horalo-kalenderleser"))));
    QVERIFY(schreiben(pfad("absturz.ics"), "absturz"));
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());
    QProcess p;
    p.start(programm, {QStringLiteral("--export"), pfad("plan.ini"), pfad("absturz.ics")});
    QVERIFY(p.waitForFinished(fenstertest::ohneFrist));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("horalo: Der Kalender konnte nicht gelesen werden: das Lesen ist abgestürzt "
                            "(Signal 11).\n"));
    QCOMPARE(bestand(verzeichnis->path()), vorher);
}

// A copy of the program without its SVG module: the SVG export says why it
// cannot be made, status 1, nothing written; a PNG is made as before.
void TestBefehlszeile::ohneSvgModul()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString programm = ordner.filePath(QStringLiteral("bin/horalo"));
    QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QFile::copy(QStringLiteral(HORALO_PROGRAMM), programm));
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());
    QProcess p;
    p.start(programm, {QStringLiteral("--export"), pfad("bild.svg"), pfad("plan.ini")});
    QVERIFY(p.waitForFinished(fenstertest::ohneFrist));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString modul = QDir::cleanPath(ordner.filePath(QStringLiteral("libexec/horalo/horalo-svg.so")));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
             QStringLiteral("horalo: Datei %1 kann nicht erstellt werden.\n"
                            "horalo: SVG-Bilder sind nicht verfügbar: Das Modul „%2“ fehlt oder lässt sich nicht "
                            "laden. Bitte Horalo neu installieren.\n")
                 .arg(QDir::toNativeSeparators(pfad("bild.svg")), modul));
    QCOMPARE(bestand(verzeichnis->path()), vorher);

    QProcess png;
    png.start(programm, {QStringLiteral("--export"), pfad("bild.png"), pfad("plan.ini")});
    QVERIFY(png.waitForFinished(fenstertest::ohneFrist));
    QCOMPARE(png.exitCode(), 0);
    QVERIFY(lesen(pfad("bild.png")).startsWith("\x89PNG"));
}

// Every hostile file on the command line, in Berlin: what it brings is
// written, or its message comes with status 1 and the output stays as it was.
void TestBefehlszeile::feindlich_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ersteZeile");  // of standard error
    QTest::addColumn<int>("eintraege");       // in the written timetable; -1: none written

    const auto b = [](const std::string& s) { return QByteArray::fromStdString(s); };
    QTest::newRow("components 280,000 deep")
        << b(feindlich::verschachtelt()) << 1
        << "horalo: Die Datei ist kein Kalender im iCalendar-Format: ihre Teile sind tiefer als 16 "
           "Ebenen ineinander geschachtelt."
        << -1;
    QTest::newRow("a zone rule of every hour and minute")
        << b(feindlich::zonenregel()) << 1
        << "horalo: nicht übernommen: Analysis I, 12.10.2026 10:15: unbekannte Zeitzone „Feind/Zone“" << -1;
    QTest::newRow("a daily rule 117,000 times")
        << b(feindlich::gleiche_regeln()) << 0
        << QString() << 14;
    QTest::newRow("8,000 series of 1000 dates")
        << b(feindlich::viele_reihen()) << 0
        << "horalo: nicht übernommen: R196, 01.01.2026 03:16: mehr als 200.000 Termine in der Datei" << 101;
    QTest::newRow("a SUMMARY of 60 MiB") << b(feindlich::lange_zeile("SUMMARY", std::size_t{60} << 20)) << 0
                                         << QString() << 2;
    QTest::newRow("a series in right/Europe/Berlin") << b(feindlich::schaltsekundenzone()) << 0 << QString()
                                                     << 1;
}

void TestBefehlszeile::feindlich()
{
    QFETCH(QByteArray, ics);
    QFETCH(int, status);
    QFETCH(QString, ersteZeile);
    QFETCH(int, eintraege);

    QVERIFY(schreiben(pfad("feindlich.ics"), ics));
    const QByteArray vorher = lesen(pfad("plan.ini"));
    const Lauf l = lauf({"--export", pfad("plan.ini"), pfad("feindlich.ics")}, kind::frei, "Europe/Berlin");
    QCOMPARE(l.status, status);
    QCOMPARE(QString::fromUtf8(l.fehler).section(QLatin1Char('\n'), 0, 0), ersteZeile);
    QCOMPARE(l.aus, QByteArray());
    if (eintraege < 0) {
        QCOMPARE(lesen(pfad("plan.ini")), vorher);
    } else {
        const geladener_plan p = plan_lesen(ansicht(lesen(pfad("plan.ini"))));
        QCOMPARE(p.tabelle.anzahl, eintraege);
    }
}

void TestBefehlszeile::hilfeUndVersion_data()
{
    QTest::addColumn<QStringList>("argumente");
    // Pieces that must all occur in the output. A list with a single piece means that the output
    // is exactly this text, see the end of hilfeUndVersion.
    QTest::addColumn<QStringList>("enthalten");

    const QStringList hilfe{"Aufruf: ", " [Optionen] [DATEI]\n", "\nOptionen:\n",
                            "-h, --help, -?", "Zeigt Hilfe zu den Kommandozeilenoptionen an.",
                            "-v, --version", "Zeigt Versionsinformation an.", "--export <AUSGABE>",
                            ".ps (PostScript, Querformat)", ".pdf (PDF)", ".ics", "(iCalendar)", ".ini",
                            "(Stundenplandatei)", "Kalender (.ics)",
                            "--von <JJJJ-MM-TT>", "--bis <JJJJ-MM-TT>", "--land <KÜRZEL>",
                            "BW, BY,", "SH oder TH", "--frei <VON:BIS>", "mehrmals möglich",
                            "\nArgumente:\n", "DATEI"};
    QTest::newRow("--help") << QStringList{"--help"} << hilfe;
    // The help wins over the conversion in the same call: it is printed with status 0, and x.ps
    // must not appear.
    QTest::newRow("-h beside other arguments") << QStringList{"-h", "--export", "x.ps", "plan.ini"} << hilfe;
    const QStringList version{QStringLiteral("horalo ") + QLatin1String(horalo_version) + "\n"};
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
}

void TestBefehlszeile::hilfeUndVersion()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, enthalten);

    const Lauf l = lauf(argumente);
    QCOMPARE(l.status, 0);
    // Help and version are what the user asked for, so they go to standard output and standard
    // error stays empty.
    QCOMPARE(l.fehler, QByteArray());
    const QString text = QString::fromUtf8(l.aus);
    for (const QString& stueck : enthalten)
        QVERIFY2(text.contains(stueck), qPrintable(stueck + " not in:\n" + text));
    if (enthalten.size() == 1)
        QCOMPARE(text, enthalten.first());
    // Fully German: none of Qt's English texts slipped through.
    for (const char* englisch : {"Usage", "Options", "Arguments", "Displays", "help-all"})
        QVERIFY2(!text.contains(QLatin1String(englisch)), englisch);
    // Nothing was converted.
    QVERIFY(!QFileInfo::exists(pfad("x.ps")));
}

// A write that fails halfway leaves the old file as it was.
void TestBefehlszeile::schreibenScheitert()
{
#ifdef Q_OS_UNIX
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());
    // The child may write no more than 1000 bytes to a file, less than the page needs, so the
    // write breaks off after the output has been started.
    const Lauf l = lauf({"--export", pfad("alt.ps"), pfad("plan.ini")}, kind::platzKnapp);
    QCOMPARE(l.status, 1);
    QCOMPARE(QString::fromUtf8(l.fehler),
             QStringLiteral("horalo: Datei %1 kann nicht erstellt werden.\n")
                 .arg(QDir::toNativeSeparators(pfad("alt.ps"))));
    // The old output is complete and no temporary file is left beside it.
    QCOMPARE(bestand(verzeichnis->path()), vorher);
#else
    QSKIP("needs a file-size limit");
#endif
}

// The system's zone as TZ names it: the zone files under right/ and posix/
// are the plain zone for the calendar, offsets after mid-2026 included.
// Each export runs in a process of its own, as libical keeps the zones it
// has read.
void TestBefehlszeile::zeitzone_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QByteArray>("zone");  // the calendar's TZID
    QTest::addColumn<QByteArray>("bis");   // UNTIL of 5 February 2027, 23:59:59 there, in UTC

    // Berlin is one hour ahead of UTC in February, so 23:59:59 there is 22:59:59 UTC on the same
    // day.
    QTest::newRow("plain name") << QByteArray("Europe/Berlin") << QByteArray("Europe/Berlin")
                                << QByteArray("20270205T225959Z");
    QTest::newRow("right/, leap seconds counted") << QByteArray("right/Europe/Berlin")
                                                  << QByteArray("Europe/Berlin") << QByteArray("20270205T225959Z");
    QTest::newRow("posix/") << QByteArray("posix/Europe/Berlin") << QByteArray("Europe/Berlin")
                            << QByteArray("20270205T225959Z");
    // POSIX allows a colon before a zone name in TZ. New York is five hours behind UTC in
    // February, so the end of the 5th is 04:59:59 UTC on the 6th.
    QTest::newRow("right/ after the colon of TZ") << QByteArray(":right/America/New_York")
                                                  << QByteArray("America/New_York")
                                                  << QByteArray("20270206T045959Z");
}

void TestBefehlszeile::zeitzone()
{
    QFETCH(QByteArray, tz);
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, bis);

    const QStringList zeitraum{"--von", "2026-10-12", "--bis", "2027-02-05", pfad("plan.ini")};
    // The reference file comes from the same program with the plain zone name in TZ.
    const Lauf schlicht = lauf(QStringList{"--export", pfad("schlicht.ics")} + zeitraum, kind::frei, zone);
    QCOMPARE(schlicht.status, 0);
    const Lauf l = lauf(QStringList{"--export", pfad("zone.ics")} + zeitraum, kind::frei, tz);
    QCOMPARE(l.status, 0);
    // Standard error is not empty here, as the entry of 0 minutes is reported; only a complaint
    // about the zone would be wrong.
    QVERIFY2(!l.fehler.contains("Zeitzone"), l.fehler.constData());

    const QByteArray datei = lesen(pfad("zone.ics"));
    // The line breaks on both sides make this the whole name: a TZID with right/ or posix/ in
    // front would not match.
    QVERIFY2(datei.contains("\r\nTZID:" + zone + "\r\n"), datei.constData());
    // The semester starts on a Monday, so the first Tuesday lecture is on 13 October at 10:15,
    // given as local time in the zone.
    QVERIFY(datei.contains("DTSTART;TZID=" + zone + ":20261013T101500\r\n"));
    QVERIFY(datei.contains("UNTIL=" + bis));
    // The very file of the plain name, its zone's rules included.
    QCOMPARE(ohneUhrzeit(datei), ohneUhrzeit(lesen(pfad("schlicht.ics"))));
}

// The import reads times into the plain zone too: under right/ the C
// library would shift libical's dates by the leap seconds, a minute early.
void TestBefehlszeile::importZeitzone_data()
{
    QTest::addColumn<QByteArray>("tz");

    QTest::newRow("right/, leap seconds counted") << QByteArray("right/Europe/Berlin");
    QTest::newRow("posix/") << QByteArray("posix/Europe/Berlin");
}

void TestBefehlszeile::importZeitzone()
{
    QFETCH(QByteArray, tz);

    QVERIFY(schreiben(pfad("kurse.ics"), importbeispiel::fixture));
    // The reference import, with the plain zone name.
    const Lauf schlicht = lauf({"--export", pfad("schlicht.ini"), pfad("kurse.ics")}, kind::frei, "Europe/Berlin");
    QCOMPARE(schlicht.status, 0);
    const Lauf l = lauf({"--export", pfad("zone.ini"), pfad("kurse.ics")}, kind::frei, tz);
    QCOMPARE(l.status, 0);
    // Analysis I on Mondays at 10:15.
    QVERIFY(lesen(pfad("schlicht.ini")).contains("\r\nBeginn=615\r\n"));
    // A start shifted by the leap seconds would fall before 10:15 and be stored as minute 614
    // instead of 615, so the two files would differ.
    QCOMPARE(lesen(pfad("zone.ini")), lesen(pfad("schlicht.ini")));
}

// What the user may not read or write, and links into nowhere, as the user
// nobody where the test runs as root: the timetable file, AUSGABE.
void TestBefehlszeile::zugriff_data()
{
    // The words in this column are taken apart in zugriff: "link" makes verweis.ps, "plan" changes
    // the mode of the timetable file, and a number is the mode.
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fehler");

    // arg() fills in %1 and leaves $D for ersetzt, which knows the folder only when the row runs.
    const QString erstellen = QStringLiteral("horalo: Datei $D/%1 kann nicht erstellt werden.\n");
    const QString lesen = QStringLiteral("horalo: $D/plan.ini kann nicht gelesen werden.\n");
    // The folder is writable for everyone, so replacing the file by a new one would work. The
    // program has to respect the mode of the existing file and refuse.
    QTest::newRow("AUSGABE write-protected") << "0444" << "alt.ps" << 1 << erstellen.arg("alt.ps");
    QTest::newRow("AUSGABE a link to a write-protected file") << "link 0444" << "verweis.ps" << 1
                                                              << erstellen.arg("verweis.ps");
    QTest::newRow("timetable file unreadable (mode 0000)") << "plan 0000" << "alt.ps" << 1 << lesen;
    // Writable for its owner but readable for no one without special rights, so a check for mere
    // existence or any permission at all would not do.
    QTest::newRow("timetable file write-only (mode 0200)") << "plan 0200" << "alt.ps" << 1 << lesen;
    QTest::newRow("AUSGABE a link into a missing folder") << "link fehlt" << "verweis.ps" << 1
                                                          << erstellen.arg("verweis.ps");
    // A link whose target does not exist yet is no error as long as the folder of the target does.
    QTest::newRow("AUSGABE a link into nowhere: written through") << "link neu" << "verweis.ps" << 0 << "";
}

void TestBefehlszeile::zugriff()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, fall);
    QFETCH(QString, ausgabe);
    QFETCH(int, status);
    QFETCH(QString, fehler);

    const QByteArray verweis = QFile::encodeName(pfad("verweis.ps"));
    // For the link the mode of its target counts, so both cases protect alt.ps.
    if (fall == "0444" || fall == "link 0444")
        QVERIFY(::chmod(QFile::encodeName(pfad("alt.ps")).constData(), 0444) == 0);
    // The targets are relative, so the system resolves them from the folder that holds the link.
    if (fall == "link 0444")
        QVERIFY(::symlink("alt.ps", verweis.constData()) == 0);
    else if (fall == "link fehlt")
        QVERIFY(::symlink("gibts/nicht.ps", verweis.constData()) == 0);
    else if (fall == "link neu")
        QVERIFY(::symlink("neu.ps", verweis.constData()) == 0);
    else if (fall.startsWith("plan "))
        QVERIFY(::chmod(QFile::encodeName(pfad("plan.ini")).constData(), fall.endsWith("0000") ? 0 : 0200) == 0);
    // Taken after the links and modes are set up, as these belong to the state a refused run must
    // leave.
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());

    const Lauf l = lauf({"--export", pfad(ausgabe), pfad("plan.ini")}, kind::alsNiemand);

    QCOMPARE(l.status, status);
    QCOMPARE(QString::fromUtf8(l.fehler), ersetzt(fehler, verzeichnis->path()));
    if (status != 0) {
        QCOMPARE(bestand(verzeichnis->path()), vorher);
        return;
    }
    // The file the link names is made; the link stays.
    QVERIFY(lesen(pfad("neu.ps")).startsWith("%!PS-Adobe-2.0"));
    // bestand records a link by its target rather than by the content behind it, so a link
    // replaced by an ordinary file would show here.
    QCOMPARE(bestand(verzeichnis->path()).value("verweis.ps"), "<link to " + QFile::encodeName(pfad("neu.ps")) + '>');
#else
    QSKIP("file modes and links are Unix's");
#endif
}

// Without options the window takes at most one file, "--" ending options.
void TestBefehlszeile::fensterArgumente_data()
{
    // The lists start with the program's name, as the arguments of a process do.
    QTest::addColumn<QStringList>("argumente");
    // True when the command line has to deal with the call. The two columns after it are then not
    // looked at.
    QTest::addColumn<bool>("ohneFenster");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("fehler");

    QTest::newRow("nothing") << QStringList{"horalo"} << false << "" << false;
    QTest::newRow("one file") << QStringList{"horalo", "plan.ini"} << false << "plan.ini" << false;
    QTest::newRow("a name like an option, after --") << QStringList{"horalo", "--", "-plan.ini"} << false
                                                      << "-plan.ini" << false;
    QTest::newRow("a lone dash is a name") << QStringList{"horalo", "-"} << false << "-" << false;
    QTest::newRow("two files") << QStringList{"horalo", "a.ini", "b.ini"} << false << "" << true;
    QTest::newRow("an option") << QStringList{"horalo", "plan.ini", "--export", "x.ps"} << true << ""
                               << false;
    QTest::newRow("the same file twice") << QStringList{"horalo", "plan.ini", "plan.ini"} << false << ""
                                         << true;
    QTest::newRow("Qt's standard options are Qt's") << QStringList{"horalo", "-platform", "xcb"} << false
                                                    << "" << false;
    // Options with their value as the next argument, with one behind "=" and with two dashes; only
    // plan.ini may be left for the window.
    QTest::newRow("Qt's options around the file")
        << QStringList{"horalo", "-style", "Fusion", "--reverse", "plan.ini", "-qwindowgeometry", "400x300",
                       "-stylesheet=s.qss", "-session", "1a2b"}
        << false << "plan.ini" << false;
    // The first -reverse is an option for Qt and disappears; after the double dash the same word
    // is a file name.
    QTest::newRow("after --, a name even where Qt knows it")
        << QStringList{"horalo", "-reverse", "--", "-reverse"} << false << "-reverse" << false;
    // The window does not report unknown options itself; the call goes to the command line's
    // parser, which prints the message and ends with status 2.
    QTest::newRow("an unknown option: the command line says so") << QStringList{"horalo", "-xyz"} << true
                                                                 << "" << false;
    QTest::newRow("-style without its value is not Qt's") << QStringList{"horalo", "plan.ini", "-style"}
                                                          << true << "" << false;
}

void TestBefehlszeile::fensterArgumente()
{
    QFETCH(QStringList, argumente);
    QFETCH(bool, ohneFenster);
    QFETCH(QString, datei);
    QFETCH(bool, fehler);

    // As the program does: Qt's standard options are Qt's business.
    const QStringList eigene = ohne_qt_optionen(argumente);
    QCOMPARE(ohne_fenster(eigene), ohneFenster);
    if (ohneFenster)
        return;
    const fensterstart start = fenster_argumente(eigene);
    // No file and an empty name are treated alike in this comparison; the rows use the empty text
    // for "none".
    QCOMPARE(start.datei.value_or(QString()), datei);
    QCOMPARE(!start.fehler.isEmpty(), fehler);
    if (fehler) {
        // The number is fixed in this text, so each row that expects an error has to pass exactly
        // two files.
        QCOMPARE(start.fehler, QStringLiteral("horalo: Nur eine Stundenplandatei, nicht 2.\n"
                                              "„horalo --help“ zeigt die Optionen.\n"));
        // The real program says so before it needs a display.
        const Lauf l = lauf(argumente.mid(1));
        // The child has no display variables at all, so a start of the window could not end with
        // this status and exactly this text.
        QCOMPARE(l.status, 2);
        QCOMPARE(QString::fromUtf8(l.fehler), start.fehler);
    }
}

// `horalo DATEI` opens it in the window: it then heads the recent files.
// Qt's standard options go to Qt, as in every Qt program; what Qt leaves is
// the window's parser's.
void TestBefehlszeile::fensterOeffnetStartdatei_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("datei");   // the file opened
    QTest::addColumn<QString>("fehler");  // or the message, status 2

    QTest::newRow("a file") << QStringList{"plan.ini"} << "plan.ini" << "";
    // Every value here stands where a file name could, so a value that Qt did not take would be
    // counted as a second file.
    QTest::newRow("Qt's standard options around it")
        << QStringList{"-style", "Fusion", "-reverse", "plan.ini", "--qwindowgeometry", "500x300+0+0",
                       "-stylesheet=leer.qss", "-platformtheme", "keins"}
        << "plan.ini" << "";
    QTest::newRow("after --, a name that Qt knows as an option") << QStringList{"-reverse", "--", "-reverse"}
                                                                 << "-reverse" << "";
    // The option is known only to Qt's X11 platform. Under the offscreen one it is left over and
    // reported like a mistyped option.
    QTest::newRow("X11's -geometry, which the offscreen platform leaves")
        << QStringList{"-geometry", "400x300", "plan.ini"} << ""
        << "horalo: Unbekannte Option: -geometry\n„horalo --help“ zeigt die Optionen.\n";
}

void TestBefehlszeile::fensterOeffnetStartdatei()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, datei);
    QFETCH(QString, fehler);

    // A file whose name looks like an option, for the row with the double dash, with the contents
    // of an ordinary timetable.
    QVERIFY(schreiben(pfad("-reverse"), lesen(pfad("plan.ini"))));
    QVERIFY(schreiben(pfad("leer.qss"), ""));
    QProcess p;
    QProcessEnvironment env = ohneAnzeige(einstellungen());
    // ohneAnzeige has removed this variable; the window needs a platform, and the offscreen one
    // works without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(verzeichnis->path());
    p.start(QStringLiteral(HORALO_PROGRAMM), argumente);
    QVERIFY(p.waitForStarted(-1));
    // A wrong call ends by itself, so waiting without a limit is enough here.
    if (!fehler.isEmpty()) {
        QVERIFY(p.waitForFinished(-1));
        QCOMPARE(p.exitCode(), 2);
        // Only the end is compared, because Qt may print lines of its own before the message.
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).endsWith(fehler));
        return;
    }
    const QString zuletzt = einstellungen() + QStringLiteral("/Horalo/Horalo.ini");
    // The settings file is polled until the opened file appears in it with its full path. The
    // check of the process state ends the wait when the program exits early, since the wait has
    // practically no limit of its own.
    QTRY_VERIFY_WITH_TIMEOUT(lesen(zuletzt).contains("dateien=" + QFile::encodeName(pfad(datei)) + "\n")
                                 || p.state() != QProcess::Running,
                             ohneFrist);
    // Tells the two ways out of the wait apart: a program that has ended fails here.
    QCOMPARE(p.state(), QProcess::Running);
    // The window would stay open for ever, so the process is killed and then waited for, before
    // its QProcess goes out of scope.
    p.kill();
    p.waitForFinished(-1);
}

void TestBefehlszeile::semesterDerDatei_data()
{
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QStringList>("montage");   // the Monday lecture's dates, 08:15
    QTest::addColumn<bool>("bettag");           // the Wednesday one held on 18 November, Saxony's holiday

    // Every Monday of the stored period but the cancelled 9 November and
    // the stored Christmas break.
    QStringList alle;
    for (QDate d(2026, 10, 12); d <= QDate(2027, 2, 5); d = d.addDays(7))
        if (d != QDate(2026, 11, 9) && d != QDate(2026, 12, 28) && d != QDate(2027, 1, 4))
            alle << d.toString(Qt::ISODate) + QStringLiteral("T08:15");
    QTest::newRow("the file's semester") << QStringList{} << alle << false;
    QTest::newRow("--von and --bis instead of the file's period")
        << QStringList{"--von", "2026-11-02", "--bis", "2026-11-30"}
        << QStringList{"2026-11-02T08:15", "2026-11-16T08:15", "2026-11-23T08:15", "2026-11-30T08:15"} << false;
    QStringList ohnePause = alle;
    ohnePause.removeAll(QStringLiteral("2026-11-16T08:15"));
    ohnePause << QStringLiteral("2026-12-28T08:15") << QStringLiteral("2027-01-04T08:15");
    ohnePause.sort();
    QTest::newRow("--frei instead of the file's free periods")
        << QStringList{"--frei", "2026-11-16:2026-11-20"} << ohnePause << false;
    QTest::newRow("--land instead of the file's state") << QStringList{"--land", "by"} << alle << true;
}

// The semester the file carries makes the calendar; each option replaces
// its part only. The dated sitting and the cancelled date are there in every
// case, and the .ini output carries all of it.
void TestBefehlszeile::semesterDerDatei()
{
    QFETCH(QStringList, optionen);
    QFETCH(QStringList, montage);
    QFETCH(bool, bettag);
    plantabelle t;
    plantype analysis = eintrag("Mo", 495, "Analysis");
    ausfall_hinzufuegen(analysis, {2026, 11, 9});
    einfuegen(t, analysis);
    einfuegen(t, eintrag("Mi", 720, "Tutorium"));
    termintype klausur;
    klausur.Datum = {2027, 2, 8};
    klausur.Beginn = 600;
    klausur.Dauer = 120;
    klausur.Vorlesung = "Analysis";
    klausur.Typ = "Klausur";
    termin_einfuegen(t, klausur);
    t.semester.von = datum{2026, 10, 12};
    t.semester.bis = datum{2027, 2, 5};
    t.semester.land = "SN";
    t.semester.frei = {{{2026, 12, 24}, {2027, 1, 6}}};
    const QByteArray datei = bytes(plan_schreiben("Semester", t));
    QVERIFY(schreiben(pfad("semester.ini"), datei));

    const Lauf l = lauf(QStringList{"--export", pfad("semester.ics")} + optionen + QStringList{pfad("semester.ini")});
    QCOMPARE(l.fehler, QByteArray());
    QCOMPARE(l.status, 0);
    QMap<QString, QStringList> ist;
    for (const QJsonValue& v : kalenderleser::unabhaengigGelesenAus(pfad("semester.ics"))) {
        const QJsonObject ev = v.toObject();
        QStringList termine;
        for (const QJsonValue& x : ev[QStringLiteral("termine")].toArray())
            termine << x.toString();
        ist[ev[QStringLiteral("summary")].toString()] = termine;
    }
    QCOMPARE(ist.value(QStringLiteral("Analysis (V)")), montage);
    QCOMPARE(ist.value(QStringLiteral("Analysis (Klausur)")), QStringList{QStringLiteral("2027-02-08T10:00")});
    QCOMPARE(ist.value(QStringLiteral("Tutorium (V)")).contains(QStringLiteral("2026-11-18T12:00")), bettag);

    if (optionen.isEmpty()) {
        const Lauf ini = lauf({"--export", pfad("kopie.ini"), pfad("semester.ini")});
        QCOMPARE(ini.status, 0);
        QCOMPARE(lesen(pfad("kopie.ini")), datei);
    }
}

QTEST_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
