// Injected faults and bad input through the real window: Save and Export
// that cannot write, and Open of files that are huge, broken or no files at
// all. Each time the user's timetable in the window must stay as it was.
#include "dokument/kodierung.h"
#include "fenster/farbfeld.h"
#include "fenster/hauptfenster.h"
#include "model/plan.h"
#include "model/zeile.h"
#include "programm/sprache.h"
#include "storage/plandatei.h"
#include "stress/speicher.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace horalo;
using namespace fenstertest;

namespace {

plantabelle beispiel(int n, int laenge)
{
    plantabelle t;
    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    for (int i = 0; i < n; ++i) {
        plantype e = fenstertest::eintrag(tage[i % 5], 480 + i % 10 * 60, "", i * 40503, 90, "HS 1");
        e.Vorlesung = "Vorlesung " + std::to_string(i) + std::string(laenge, 'x');
        einfuegen(t, std::move(e));
    }
    return t;
}

// What Open of anything may add to the resident peak: a few values and one
// piece, never the file. Under AddressSanitizer freed memory waits in a
// quarantine before it is used again, so there the peak also grows with all
// the dialog allocates and frees on the way (up to 7 MiB seen on a busy machine).
#if defined(__SANITIZE_ADDRESS__)
constexpr long long spitzengrenze_kib = 16384;
#else
constexpr long long spitzengrenze_kib = 4096;
#endif

enum class fehler {
    keiner, zielIstOrdner, ordnerIstDatei, plattenVoll, fifo, linkAufFifo, socket, geraet, linkAufGeraet,
    schreibgeschuetzt, linkAufSchreibgeschuetzt, linkInsNichts
};

// 124 umlauts of two bytes: with ".ini" or ".ps" 251 or 252 bytes, a name
// the file system takes, with no room for a suffix to a temporary name.
const QString langerName = QString(124, QChar(0xE4));

}  // namespace

Q_DECLARE_METATYPE(fehler)

class TestStressFenster : public Fenstertest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void schreibfehler_data();
    void schreibfehler();
    void oeffnenSchlechterEingaben_data();
    void oeffnenSchlechterEingaben();
    void dateigrenzeDerShell_data();
    void dateigrenzeDerShell();

};

void TestStressFenster::initTestCase()
{
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
}

void TestStressFenster::init()
{
    fensterAuf();
}

void TestStressFenster::cleanup()
{
    fensterZu();
}

void TestStressFenster::schreibfehler_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<fehler>("art");
    QTest::addColumn<int>("eintraege");    // the table to write
    QTest::addColumn<int>("laenge");       // and the length of its lecture titles
    QTest::addColumn<int>("altgroesse");   // bytes of the file already there
    QTest::addColumn<QString>("name");     // the target's name without extension

    struct befehl {
        const char* name;
        const char* aktion;
        const char* endung;
        const char* meldung;
    };
    const befehl befehle[] = {
        {"Save", "speichern1", ".ini", "nach %1 kann nicht geschrieben werden."},
        {"Export", "landscape", ".ps", "Datei %1 kann nicht erstellt werden."},
    };
    for (const befehl& b : befehle) {
        const auto row = [&](const char* was, fehler art, int eintraege, int laenge, int altgroesse,
                             const QString& name = QStringLiteral("plan")) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(b.name, was)))
                << QByteArray(b.aktion) << QString::fromLatin1(b.endung)
                << QString::fromLatin1(b.meldung) << art << eintraege << laenge << altgroesse << name;
        };
        row("target name is a folder", fehler::zielIstOrdner, 3, 40, 0);
        row("its folder is a regular file", fehler::ordnerIstDatei, 3, 40, 0);
        // Room for 1 KiB. Qt buffers up to 16 KiB before it writes: a file
        // below that (2 to 14 KiB here) fails only when the buffer is
        // flushed at the end, a larger one (30 to 45 KiB) on the way.
        row("disk fills, file within the write buffer", fehler::plattenVoll, 3, 800, 40);
        row("disk fills, file beyond the write buffer", fehler::plattenVoll, plangroesse, 200, 40);
        row("disk fills, old file larger", fehler::plattenVoll, 3, 800, 200000);
        row("old file larger than the new one", fehler::keiner, 3, 40, 200000);
        // Anything but a regular file stays what it is, and nobody reading
        // the pipe gets a file instead.
        row("target is a named pipe", fehler::fifo, 3, 40, 0);
        row("target is a link to a named pipe", fehler::linkAufFifo, 3, 40, 0);
        row("target is a socket", fehler::socket, 3, 40, 0);
        row("target is a device node", fehler::geraet, 3, 40, 0);
        row("target is a link to a device node", fehler::linkAufGeraet, 3, 40, 0);
        // The folder would let the rename through; the file says no.
        row("target is write-protected", fehler::schreibgeschuetzt, 3, 40, 200);
        row("target is a link to a write-protected file", fehler::linkAufSchreibgeschuetzt, 3, 40, 200);
        row("target is a link into a missing folder", fehler::linkInsNichts, 3, 40, 0);
        row("old file with a name of the longest kind", fehler::keiner, 3, 40, 200000, langerName);
        row("disk fills, old file with a name of the longest kind", fehler::plattenVoll, 3, 800, 40,
            langerName);
    }
}

void TestStressFenster::schreibfehler()
{
    QFETCH(QByteArray, befehl);
    QFETCH(QString, endung);
    QFETCH(QString, meldung);
    QFETCH(fehler, art);
    QFETCH(int, eintraege);
    QFETCH(int, laenge);
    QFETCH(int, altgroesse);
    QFETCH(QString, name);

    const plantabelle t = beispiel(eintraege, laenge);
    fenster->stundenplan().ersetzen(QStringLiteral("Wochenplan (Stress)"), t, fenster->aktuelleDatei());
    const Anblick vorher = anblick();

    // What is in the way, and the file that must survive.
    QString gewaehlt = pfad(name);
    QString ziel = gewaehlt + endung;
    const QByteArray zielname = QFile::encodeName(ziel);
    const QByteArray fifo = QFile::encodeName(pfad(QStringLiteral("fifo")));
    if (art == fehler::zielIstOrdner) {
        QVERIFY(QDir(verzeichnis->path()).mkdir(name + endung));
        QVERIFY(schreiben(ziel + QStringLiteral("/drin"), "im Ordner"));
    } else if (art == fehler::fifo) {
        QVERIFY(::mkfifo(zielname.constData(), 0600) == 0);
    } else if (art == fehler::linkAufFifo) {
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        QVERIFY(::symlink(fifo.constData(), zielname.constData()) == 0);
    } else if (art == fehler::socket) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        QVERIFY(std::size_t(zielname.size()) < sizeof adresse.sun_path);
        std::memcpy(adresse.sun_path, zielname.constData(), std::size_t(zielname.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        const bool gebunden = ::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
        ::close(s);
        QVERIFY(gebunden);
    } else if (art == fehler::geraet || art == fehler::linkAufGeraet) {
        // A null device of our own: never a link to /dev/null, which a writer
        // that replaces what it finds would take from the whole system.
        const QByteArray geraet = art == fehler::geraet ? zielname
                                                        : QFile::encodeName(pfad(QStringLiteral("null")));
        if (::mknod(geraet.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        if (art == fehler::linkAufGeraet)
            QVERIFY(::symlink(geraet.constData(), zielname.constData()) == 0);
    } else if (art == fehler::linkAufSchreibgeschuetzt) {
        QVERIFY(::symlink(QFile::encodeName(pfad(QStringLiteral("geschuetzt") + endung)).constData(),
                          zielname.constData()) == 0);
    } else if (art == fehler::linkInsNichts) {
        QVERIFY(::symlink("fehlt/plan", zielname.constData()) == 0);
    } else if (art == fehler::ordnerIstDatei) {
        QVERIFY(schreiben(pfad(QStringLiteral("datei")), "eine Datei"));
        gewaehlt = pfad(QStringLiteral("datei/plan"));
        ziel = gewaehlt + endung;
    }
    if (altgroesse > 0)
        QVERIFY(schreiben(ziel, QByteArray(altgroesse, 'A')));
    const bool geschuetzt = art == fehler::schreibgeschuetzt || art == fehler::linkAufSchreibgeschuetzt;
    if (geschuetzt)
        QVERIFY(::chmod(zielname.constData(), 0444) == 0);
    const QMap<QString, QByteArray> dateienVorher = bestand(verzeichnis->path());

    Ausgang m;
    {
        // Below the size of any new file, above nothing else we write.
        std::unique_ptr<Plattenplatz> platz;
        if (art == fehler::plattenVoll) {
            platz = std::make_unique<Plattenplatz>(1024);
            QVERIFY(platz->ok());
        }
        // Root may write anything.
        std::unique_ptr<AlsNiemand> niemand;
        if (geschuetzt)
            niemand = std::make_unique<AlsNiemand>(verzeichnis->path());
        // The user agrees to replace the old file; what must not happen is
        // that a failed write replaces it anyway.
        m = ausfuehren(befehl.constData(), gewaehlt, false, {QMessageBox::Cancel, QMessageBox::Yes});
    }
    QCOMPARE(m.fragen, altgroesse > 0 ? QStringList{ersetzenFrage} : QStringList());

    // The window and its timetable as they were, whatever happened.
    QCOMPARE(anblick(), vorher);

    // A whole file of the command's kind, and nothing of the old one.
    const auto ganz = [&](const QString& datei) {
        const QByteArray neu = lesen(datei);
        if (endung == QLatin1String(".ini"))
            return neu == QByteArray::fromStdString(plan_schreiben("Wochenplan (Stress)", t));
        return neu.startsWith("%!PS-Adobe-2.0\r\n") && neu.endsWith("showpage\r\n%%Trailer\r\n%%EOF\r\n")
               && neu.count("plottermin\r\n") == eintraege && !neu.contains("AAAA");
    };
    if (art == fehler::keiner) {
        QVERIFY2(!m.gezeigt, qPrintable(m.text));
        QVERIFY(QFileInfo(ziel).size() < altgroesse);
        QVERIFY(ganz(ziel));
        // Replaced in place: no temporary file left beside it.
        QCOMPARE(bestand(verzeichnis->path()).keys(), dateienVorher.keys());
        return;
    }

    QVERIFY(m.gezeigt);
    QCOMPARE(m.text, meldung.arg(QDir::toNativeSeparators(ziel)));
    QCOMPARE(m.symbol, int(QMessageBox::Critical));
    QCOMPARE(bestand(verzeichnis->path()), dateienVorher);
    if (art == fehler::geraet || art == fehler::linkAufGeraet) {
        struct stat geraet {};
        QVERIFY(::stat(zielname.constData(), &geraet) == 0 && S_ISCHR(geraet.st_mode));
    }

    // The next command works.
    const Ausgang danach = ausfuehren(befehl.constData(), pfad(QStringLiteral("frei")));
    QVERIFY2(!danach.gezeigt, qPrintable(danach.text));
    QVERIFY(ganz(pfad(QStringLiteral("frei") + endung)));
    QCOMPARE(anblick(), vorher);
}

void TestStressFenster::oeffnenSchlechterEingaben_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("titel");

    const QString vorgabe = QStringLiteral("Persönlicher Stundenplan");
    // Open reads regular files only; anything else reads as a missing file.
    QTest::newRow("a folder") << "ordner" << 0 << vorgabe;
    QTest::newRow("a named pipe, nobody writing") << "fifo" << 0 << vorgabe;
    QTest::newRow("/dev/zero") << "/dev/zero" << 0 << vorgabe;
    QTest::newRow("1 GiB sparse file of zeros") << "nullen" << 0 << vorgabe;
    QTest::newRow("NUL bytes and lone CRs") << "nul_und_cr" << 2 << QStringLiteral("Mit") + QChar(0)
                                                                     + QStringLiteral("Null");
}

void TestStressFenster::oeffnenSchlechterEingaben()
{
    QFETCH(QString, fall);
    QFETCH(int, anzahl);
    QFETCH(QString, titel);

    QString name = fall.startsWith(QLatin1Char('/')) ? fall : pfad(fall);
    bool erzwingen = false;
    if (fall == QLatin1String("ordner")) {
        QVERIFY(QDir(verzeichnis->path()).mkdir(fall));
        // The dialog itself would open the folder instead of taking it.
        erzwingen = true;
    } else if (fall == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
    } else if (fall == QLatin1String("nullen")) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(1) << 30));
    } else if (fall == QLatin1String("nul_und_cr")) {
        QVERIFY(QFile::copy(QStringLiteral(HORALO_STRESSDATA "/nul_und_cr.ini"), name));
    }

    // Something to lose, and the Open dialog shown once before, so that
    // what it costs the first time is not counted below.
    fenster->stundenplan().ersetzen(QStringLiteral("Alt"), beispiel(3, 5), fenster->aktuelleDatei());
    QVERIFY(schreiben(pfad(QStringLiteral("leer.ini")), QByteArray()));
    ausfuehren("laden1", pfad(QStringLiteral("leer.ini")));
    fenster->stundenplan().ersetzen(QStringLiteral("Alt"), beispiel(3, 5), fenster->aktuelleDatei());

    Ausgang m;
    const long long zuwachs = stress::spitzenzuwachs([&] { m = ausfuehren("laden1", name, erzwingen); });
    qInfo("resident peak grew by %lld KiB", zuwachs);
    QVERIFY2(zuwachs >= 0, "no peak memory in /proc/self");
    QVERIFY2(zuwachs < spitzengrenze_kib, qPrintable(QString::number(zuwachs)));

    QVERIFY2(!m.gezeigt, qPrintable(m.text));
    QCOMPARE(fenster->titelText(), titel);
    QCOMPARE(fenster->tabelle().anzahl, anzahl);
    const auto* liste = fenster->findChild<QListView*>(QStringLiteral("eintragListe"));
    QCOMPARE(liste->model()->rowCount(), anzahl);
    for (int i = 0; i < anzahl; ++i)
        QCOMPARE(liste->model()->index(i, 0).data().toString(), von1252(zeile(fenster->tabelle().plan[i])));
    QCOMPARE(liste->selectionModel()->selectedIndexes().size(), anzahl > 0 ? 1 : 0);
}

void TestStressFenster::dateigrenzeDerShell_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("eingerichtet");

    const QString speichern = QStringLiteral("nach %1 kann nicht geschrieben werden.");
    const QString exportieren = QStringLiteral("Datei %1 kann nicht erstellt werden.");
    QTest::newRow("Save") << QByteArray("speichern1") << ".ini" << speichern << true;
    QTest::newRow("Export") << QByteArray("landscape") << ".ps" << exportieren << true;
    // Without the start-up set-up the limit ends the process: it does reach it.
    QTest::newRow("Save, without the start-up set-up") << QByteArray("speichern1") << ".ini" << speichern
                                                       << false;
}

// Started from a shell with `ulimit -f`, a Save or Export past the limit
// fails with the command's message, and the program lives on.
void TestStressFenster::dateigrenzeDerShell()
{
    QFETCH(QByteArray, befehl);
    QFETCH(QString, endung);
    QFETCH(QString, meldung);
    QFETCH(bool, eingerichtet);

    const QString ziel = pfad(QStringLiteral("plan") + endung);
    QVERIFY(schreiben(ziel, "alt"));
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QStringLiteral(HORALO_HELFER),
               {QString::fromLatin1(befehl), pfad(QStringLiteral("plan")),
                eingerichtet ? QStringLiteral("mit") : QStringLiteral("ohne")});
    QVERIFY(kind.waitForFinished(-1));
    const QString ausgabe = QString::fromUtf8(kind.readAllStandardOutput()).trimmed();
    QCOMPARE(lesen(ziel), QByteArray("alt"));
    if (!eingerichtet) {
        // Killed halfway: its temporary file is left behind, the old one whole.
        QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
        return;
    }
    QCOMPARE(bestand(verzeichnis->path()).keys(), QStringList{QStringLiteral("plan") + endung});
    QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kind.exitCode(), 0);
    QCOMPARE(ausgabe, meldung.arg(QDir::toNativeSeparators(ziel)));
}

QTEST_MAIN(TestStressFenster)
#include "test_stress_fenster.moc"
