// The real program on the command line, with no display at all: conversions,
// help, version and wrong arguments; and a file given to the window.
#include "storage/plandatei.h"
#include "ui/Unit1.h"
#include "ui/ausgaben.h"
#include "ui/befehlszeile.h"
#include "ui/sprache.h"

#include "fenstertest.h"
#include "planhilfen.h"

#include <horalo/version.h>

#include <QtTest>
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

struct Lauf {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

// The environment of a machine without a display.
QProcessEnvironment ohneAnzeige(const QString& einstellungen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen);
    return env;
}

// The file without the lines that carry the clock: the PostScript date
// comment and creation note, the calendar's DTSTAMP.
QByteArray ohneUhrzeit(QByteArray b)
{
    static const QRegularExpression uhr(
        QStringLiteral("(%%CreationDate: [^\r\n]*|\\(Erstellt am [^)]*\\)|DTSTAMP:[^\r\n]*)"));
    return QString::fromLatin1(b).replace(uhr, QStringLiteral("<Uhr>")).toLatin1();
}

// A PDF's text as poppler reads it, the creation note's clock aside.
QByteArray pdfText(const QString& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return "<pdftotext failed>";
    static const QRegularExpression uhr(QStringLiteral("Erstellt am .* von"));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(uhr, QStringLiteral("<Uhr>")).toUtf8();
}

QString ersetzt(QString text, const QString& ordner)
{
    return text.replace(QStringLiteral("$D"), QDir::toNativeSeparators(ordner));
}

}  // namespace

class TestBefehlszeile : public Fenstertest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void umwandeln_data();
    void umwandeln();
    void hilfeUndVersion_data();
    void hilfeUndVersion();
    void schreibenScheitert();
    void fensterArgumente_data();
    void fensterArgumente();
    void fensterOeffnetStartdatei();

private:
    Lauf lauf(const QStringList& argumente, bool platzKnapp = false);
    // The window's export of the same file: Open as the user does, then the
    // menu item.
    QByteArray fensterExport(const QString& datei, const char* befehl, const QString& ziel);
    QString einstellungen() const { return pfad(QStringLiteral("einstellungen")); }
};

void TestBefehlszeile::initTestCase()
{
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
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
    QVERIFY(schreiben(pfad("plan.ini"), bytes(plan_schreiben("Sommer \x96 Plan", t))));
    plantabelle voll;
    for (int i = 0; i < plangroesse; ++i)
        einsortieren(voll, eintrag("Mo", 480 + 5 * i, qPrintable(QString::number(i))));
    QVERIFY(schreiben(pfad("voll.ini"),
                      bytes(plan_schreiben("Voll", voll)) + "[101]\r\nVorlesung=zu viel\r\n"));
    QVERIFY(QDir(verzeichnis->path()).mkdir("mappe"));
    QVERIFY(schreiben(pfad("alt.ps"), "alte Ausgabe"));
    QVERIFY(schreiben(pfad("alt.ics"), "alter Kalender"));
}

void TestBefehlszeile::cleanup()
{
    fensterZu();
}

Lauf TestBefehlszeile::lauf(const QStringList& argumente, bool platzKnapp)
{
    QProcess p;
    p.setProcessEnvironment(ohneAnzeige(einstellungen()));
    p.setWorkingDirectory(verzeichnis->path());
#ifdef Q_OS_UNIX
    if (platzKnapp) {
        // Room for 1000 bytes in the child only; a longer write fails there
        // as on a full disk.
        p.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit eng{};
            getrlimit(RLIMIT_FSIZE, &eng);
            eng.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &eng);
        });
    }
#else
    Q_UNUSED(platzKnapp);
#endif
    p.start(QStringLiteral(HORALO_PROGRAMM), argumente);
    Lauf l;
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
    Dialogfahrer<QMessageBox> meldung([](QMessageBox* b) { b->accept(); });
    fenster->oeffnen(datei);
    if (QByteArray(befehl) == "kalender1") {
        // The period the dialog suggests, taken as it is.
        Dialogfahrer<QDialog> zeitraum([](QDialog* d) { d->accept(); }, QStringLiteral("KalenderDialog1"));
        ausfuehren(befehl, ziel);
        if (!zeitraum.gesehen())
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
    QTest::addColumn<QString>("inhalt");   // "ps", "ics": as the window exports; else the old bytes, or "-" for none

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
        << aufruf("Die Endung von „$D/alt.txt“ nennt keine Ausgabeart (.ps, .pdf, .ics).") << "alt.txt" << "-";
    QTest::newRow("no timetable file") << QStringList{"--export", "$D/alt.ps"} << 2
                                       << aufruf("Welche Stundenplandatei? DATEI fehlt.") << "alt.ps"
                                       << "alte Ausgabe";
    QTest::newRow("two timetable files")
        << QStringList{"--export", "$D/alt.ps", "$D/plan.ini", "$D/voll.ini"} << 2
        << aufruf("Nur eine Stundenplandatei, nicht 2.") << "alt.ps" << "alte Ausgabe";
    QTest::newRow("--export without its value") << QStringList{"$D/plan.ini", "--export"} << 2
                                                << aufruf("Nach '--export' fehlt der Wert.") << "alt.ps"
                                                << "alte Ausgabe";
    QTest::newRow("unknown option") << QStringList{"--exportieren", "$D/alt.ps", "$D/plan.ini"} << 2
                                    << aufruf("Unbekannte Option 'exportieren'.") << "alt.ps"
                                    << "alte Ausgabe";
    QTest::newRow("an option without --export") << QStringList{"--von", "2026-10-12", "$D/plan.ini"} << 2
                                                << aufruf("Ohne Fenster geht nur --export, --help oder --version.")
                                                << "alt.ps" << "alte Ausgabe";
    QTest::newRow("input and output the same file")
        << QStringList{"--export", "$D/alt.ps", "$D/./alt.ps"} << 2
        << aufruf("$D/./alt.ps ist Stundenplandatei und Ausgabe zugleich.") << "alt.ps" << "alte Ausgabe";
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
    QTest::newRow("last day before the first")
        << QStringList{"--export", "$D/alt.ics", "--von", "2026-10-12", "--bis", "2026-10-11", "$D/plan.ini"}
        << 2 << aufruf("Der letzte Vorlesungstag liegt vor dem ersten.") << "alt.ics" << "alter Kalender";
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
    for (QString& a : argumente)
        a.replace("$D", verzeichnis->path());

    const Lauf l = lauf(argumente);

    QCOMPARE(l.status, status);
    QCOMPARE(QString::fromUtf8(l.fehler), ersetzt(fehler, verzeichnis->path()));
    QCOMPARE(l.aus, QByteArray());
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
    } else {
        // Nothing written, nothing left beside it.
        QCOMPARE(bestand(verzeichnis->path()), vorher);
        if (inhalt == "-")
            QVERIFY(!QFileInfo::exists(ziel));
        else
            QCOMPARE(lesen(ziel), inhalt.toUtf8());
    }
}

void TestBefehlszeile::hilfeUndVersion_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("enthalten");

    const QStringList hilfe{"Aufruf: ", " [Optionen] [DATEI]\n", "\nOptionen:\n",
                            "-h, --help, -?", "Zeigt Hilfe zu den Kommandozeilenoptionen an.",
                            "-v, --version", "Zeigt Versionsinformation an.", "--export <AUSGABE>",
                            ".ps (PostScript, Querformat)", ".pdf (PDF)", ".ics", "(iCalendar)",
                            "--von <JJJJ-MM-TT>", "--bis <JJJJ-MM-TT>", "\nArgumente:\n", "DATEI"};
    QTest::newRow("--help") << QStringList{"--help"} << hilfe;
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
    const Lauf l = lauf({"--export", pfad("alt.ps"), pfad("plan.ini")}, true);
    QCOMPARE(l.status, 1);
    QCOMPARE(QString::fromUtf8(l.fehler),
             QStringLiteral("horalo: Datei %1 kann nicht erstellt werden.\n")
                 .arg(QDir::toNativeSeparators(pfad("alt.ps"))));
    QCOMPARE(bestand(verzeichnis->path()), vorher);
#else
    QSKIP("needs a file-size limit");
#endif
}

// Without options the window takes at most one file, "--" ending options.
void TestBefehlszeile::fensterArgumente_data()
{
    QTest::addColumn<QStringList>("argumente");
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
    QTest::newRow("Qt's own options too") << QStringList{"horalo", "-platform", "xcb"} << true << ""
                                          << false;
}

void TestBefehlszeile::fensterArgumente()
{
    QFETCH(QStringList, argumente);
    QFETCH(bool, ohneFenster);
    QFETCH(QString, datei);
    QFETCH(bool, fehler);

    QCOMPARE(ohne_fenster(argumente), ohneFenster);
    if (ohneFenster)
        return;
    const fensterstart start = fenster_argumente(argumente);
    QCOMPARE(start.datei.value_or(QString()), datei);
    QCOMPARE(!start.fehler.isEmpty(), fehler);
    if (fehler) {
        QCOMPARE(start.fehler, QStringLiteral("horalo: Nur eine Stundenplandatei, nicht 2.\n"
                                              "„horalo --help“ zeigt die Optionen.\n"));
        // The real program says so before it needs a display.
        const Lauf l = lauf(argumente.mid(1));
        QCOMPARE(l.status, 2);
        QCOMPARE(QString::fromUtf8(l.fehler), start.fehler);
    }
}

// `horalo DATEI` opens it in the window: it then heads the recent files.
void TestBefehlszeile::fensterOeffnetStartdatei()
{
    QProcess p;
    QProcessEnvironment env = ohneAnzeige(einstellungen());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALO_PROGRAMM), {pfad("plan.ini")});
    QVERIFY(p.waitForStarted(-1));
    const QString datei = einstellungen() + QStringLiteral("/Horalo/Horalo.ini");
    QTRY_VERIFY_WITH_TIMEOUT(lesen(datei).contains(QFile::encodeName(pfad("plan.ini")))
                                 || p.state() != QProcess::Running,
                             ohneFrist);
    QCOMPARE(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished(-1);
}

QTEST_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
