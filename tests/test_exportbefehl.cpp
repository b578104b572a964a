// The export command of the window, driven through its menu items and its
// real save dialog; and the time stamp it writes.
#include "export/psdokument.h"
#include "export_beispiel.h"
#include "ui/Unit1.h"
#include "ui/kodierung.h"
#include "ui/zeitstempel.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <clocale>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace horalo;
using namespace fenstertest;

namespace {

struct Meldung {
    // The save dialog as the command set it up.
    bool dialog = false;
    QString filter;
    QString endung = QStringLiteral("?");
    bool ohneRueckfrage = false;
    // The message box, if one came.
    bool gezeigt = false;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString text;
};

QList<QByteArray> zeilen(const QByteArray& datei)
{
    QList<QByteArray> z = datei.split('\n');
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    for (QByteArray& zeile : z)
        zeile.chop(zeile.endsWith('\r') ? 1 : 0);
    return z;
}

// What the clock text looks like where no locale is set: "22.12.2026 14:05:09",
// or the date alone at midnight.
const QRegularExpression deutschesDatum(QStringLiteral(R"(^\d\d\.\d\d\.\d{4}( \d\d:\d\d:\d\d)?$)"));

}  // namespace

class TestExportbefehl : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportSchreibtDatei_data();
    void exportSchreibtDatei();
    void endung_data();
    void endung();
    void abbrechenSchreibtNichts();
    void letzterNameWirdAngeboten();
    void fehlerBehaeltAlteDatei_data();
    void fehlerBehaeltAlteDatei();

    void zeitstempelLocale_data();
    void zeitstempelLocale();

private:
    // Triggers the menu item `item` and answers the save dialog with `wahl`
    // (a path; empty to cancel). Returns the message box shown, if any.
    Meldung exportieren(const char* item, const QString& wahl);

    QString pfad(const QString& name) const { return tmp->filePath(name); }
    QStringList inhalt() const
    {
        return QDir(tmp->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<TForm1> fenster;
    std::unique_ptr<QTemporaryDir> tmp;
};

void TestExportbefehl::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
    fenster = std::make_unique<TForm1>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
}

void TestExportbefehl::cleanup()
{
    fenster.reset();
    tmp.reset();
}

Meldung TestExportbefehl::exportieren(const char* item, const QString& wahl)
{
    QAction* aktion = fenster->findChild<QAction*>(QString::fromLatin1(item));
    if (!aktion)
        qFatal("no menu item %s", item);

    Meldung meldung;
    Dialogfahrer<QFileDialog> dateidialog([&](QFileDialog* d) {
        meldung.dialog = d->objectName() == QLatin1String("SaveDialog1")
                         && d->acceptMode() == QFileDialog::AcceptSave
                         && d->testOption(QFileDialog::DontUseNativeDialog);
        meldung.filter = d->nameFilters().join(QLatin1Char(';'));
        meldung.endung = d->defaultSuffix();
        meldung.ohneRueckfrage = d->testOption(QFileDialog::DontConfirmOverwrite);
        if (wahl.isEmpty()) {
            d->reject();
            return;
        }
        // Typed like a user would: selectFile() leaves a focused name field alone.
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!feld) {
            meldung.dialog = false;
            d->reject();
            return;
        }
        feld->setText(wahl);
        static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, as the OK button
        if (d->isVisible()) {
            meldung.dialog = false;
            d->reject();
        }
    });
    Dialogfahrer<QMessageBox> meldungsfahrer([&](QMessageBox* box) {
        meldung.gezeigt = true;
        meldung.symbol = box->icon();
        meldung.text = box->text();
        box->accept();
    });
    aktion->trigger();
    meldung.dialog = meldung.dialog && dateidialog.gesehen();
    return meldung;
}

void TestExportbefehl::exportSchreibtDatei_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("ausrichtung");

    QTest::newRow("portrait item") << QByteArray("portrait") << QByteArray("%%Orientation: Portrait");
    QTest::newRow("landscape item") << QByteArray("landscape") << QByteArray("%%Orientation: Landscape");
}

// The file is the core's document for the window's table and title, with the
// clock's text in both date places.
void TestExportbefehl::exportSchreibtDatei()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, ausrichtung);

    const QString titel = QStringLiteral("Stundenplan (Übung \\ € ä");
    fenster->tabelleErsetzen(titel, exportbeispiel::woche());
    const QString name = pfad(QStringLiteral("woche.ps"));

    const Meldung m = exportieren(item.constData(), name);
    QVERIFY(m.dialog);
    QCOMPARE(m.filter, QStringLiteral("Postscript (*.ps)"));
    QCOMPARE(m.endung, QString());
    QVERIFY(m.ohneRueckfrage);
    QVERIFY(!m.gezeigt);

    const QByteArray datei = lesen(name);
    QVERIFY(datei.endsWith("%%EOF\r\n"));
    QCOMPARE(datei.count('\n'), datei.count("\r\n"));
    const QList<QByteArray> ist = zeilen(datei);
    QCOMPARE(ist.value(7), ausrichtung);
    QCOMPARE(ist.value(2), "%%Title: " + QByteArray::fromStdString(nach1252(titel)));

    // Both clock texts, each in the form of the locale in force (C here, so German).
    const QByteArray kopf = ist.value(3).mid(int(sizeof "%%CreationDate: ") - 1);
    QVERIFY2(ist.value(3).startsWith("%%CreationDate: "), ist.value(3).constData());
    QVERIFY2(deutschesDatum.match(QString::fromLatin1(kopf)).hasMatch(), kopf.constData());
    const qsizetype seite = ist.indexOf("%%Page: 1 1");
    QVERIFY(seite > 0);
    const QByteArray raster = ist.value(seite + 1);
    QVERIFY2(raster.startsWith("(Erstellt am ") && raster.contains(" von Horalo v0.3) ("), raster.constData());
    const QByteArray rasterdatum = raster.mid(13, raster.indexOf(" von Horalo") - 13);
    QVERIFY2(deutschesDatum.match(QString::fromLatin1(rasterdatum)).hasMatch(), rasterdatum.constData());

    plantabelle t = exportbeispiel::woche();
    const std::string soll = ps_dokument(t, nach1252(titel), kopf.toStdString(),
                                         rasterdatum.toStdString(), item == "landscape");
    QCOMPARE(ist, zeilen(QByteArray::fromStdString(soll)));
    // Only that file was made: no temporary one left behind.
    QCOMPARE(inhalt(), QStringList{QStringLiteral("woche.ps")});
}

void TestExportbefehl::endung_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("datei");

    QTest::newRow("no extension") << QStringLiteral("plan") << QStringLiteral("plan.ps");
    QTest::newRow(".ps kept") << QStringLiteral("plan.ps") << QStringLiteral("plan.ps");
    QTest::newRow(".PS in capitals gets .ps") << QStringLiteral("plan.PS") << QStringLiteral("plan.PS.ps");
    QTest::newRow("other extension") << QStringLiteral("plan.ini") << QStringLiteral("plan.ini.ps");
    QTest::newRow("ends in a dot") << QStringLiteral("plan.") << QStringLiteral("plan..ps");
}

void TestExportbefehl::endung()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, datei);

    fenster->tabelleErsetzen(QStringLiteral("T"), exportbeispiel::woche());
    const Meldung m = exportieren("portrait", pfad(gewaehlt));
    QVERIFY(m.dialog);
    QVERIFY(!m.gezeigt);
    QCOMPARE(inhalt(), QStringList{datei});
    QVERIFY(lesen(pfad(datei)).startsWith("%!PS-Adobe-2.0\r\n"));
}

void TestExportbefehl::abbrechenSchreibtNichts()
{
    fenster->tabelleErsetzen(QStringLiteral("T"), exportbeispiel::woche());
    const plantabelle vorher = fenster->tabelle();
    const Meldung m = exportieren("landscape", QString());
    QVERIFY(m.dialog);
    QVERIFY(!m.gezeigt);
    QCOMPARE(inhalt(), QStringList());
    QCOMPARE(fenster->tabelle().anzahl, vorher.anzahl);
    QCOMPARE(fenster->titelText(), QStringLiteral("T"));
}

// The dialog offers the name chosen last.
void TestExportbefehl::letzterNameWirdAngeboten()
{
    const QString name = pfad(QStringLiteral("erst.ps"));
    QVERIFY(exportieren("portrait", name).dialog);
    QVERIFY(QFileInfo::exists(name));

    QStringList angeboten;
    Dialogfahrer<QFileDialog> fahrer([&](QFileDialog* d) {
        angeboten = d->selectedFiles();
        d->reject();
    });
    fenster->findChild<QAction*>(QStringLiteral("portrait"))->trigger();
    QVERIFY(fahrer.gesehen());
    QCOMPARE(angeboten, QStringList{name});
}

void TestExportbefehl::fehlerBehaeltAlteDatei_data()
{
    QTest::addColumn<bool>("ordner");

    QTest::newRow("target is a folder") << true;
#ifdef Q_OS_UNIX
    QTest::newRow("write fails midway, old file stays") << false;
#endif
}

// A failed write shows the German message and leaves what was there.
void TestExportbefehl::fehlerBehaeltAlteDatei()
{
    QFETCH(bool, ordner);

    fenster->tabelleErsetzen(QStringLiteral("T"), exportbeispiel::woche());
    const QString name = pfad(QStringLiteral("alt.ps"));
    const QByteArray alt = "%!PS old file\r\n";
    QString alteDatei = name;
    if (ordner) {
        QVERIFY(QDir(tmp->path()).mkdir(QStringLiteral("alt.ps")));
        alteDatei = name + QStringLiteral("/drin.txt");
    }
    {
        QFile f(alteDatei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }

    Meldung m;
#ifdef Q_OS_UNIX
    rlimit vorher{};
    if (!ordner) {
        // Room for a few bytes only: the new file cannot be written whole.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit eng = vorher;
        eng.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &eng);
    }
#endif
    // A folder chosen in the dialog would be opened, not taken: the name
    // without extension leads to it.
    m = exportieren("landscape", ordner ? pfad(QStringLiteral("alt")) : name);
#ifdef Q_OS_UNIX
    if (!ordner)
        setrlimit(RLIMIT_FSIZE, &vorher);
#endif

    QVERIFY(m.dialog);
    QVERIFY(m.gezeigt);
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QCOMPARE(m.text, QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QDir::toNativeSeparators(name)));
    QCOMPARE(lesen(alteDatei), alt);
    QCOMPARE(QFileInfo(name).isDir(), ordner);
    // No half-written or temporary file beside it.
    QCOMPARE(inhalt(), QStringList{QStringLiteral("alt.ps")});
    QCOMPARE(fenster->tabelle().anzahl, exportbeispiel::woche().anzahl);
}

void TestExportbefehl::zeitstempelLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<QString>("text");

    QTest::newRow("C gives the German form") << QByteArray("C") << 14
                                             << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("POSIX gives the German form") << QByteArray("POSIX") << 14
                                                 << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("C.UTF-8 gives the German form") << QByteArray("C.UTF-8") << 14
                                                   << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("German locale") << QByteArray("de_DE.UTF-8") << 14
                                   << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("American locale") << QByteArray("en_US.UTF-8") << 14
                                     << QStringLiteral("12/22/2026 02:05:09 PM");
    QTest::newRow("midnight, German") << QByteArray("de_DE.UTF-8") << 0
                                      << QStringLiteral("22.12.2026");
    QTest::newRow("midnight, C") << QByteArray("C") << 0 << QStringLiteral("22.12.2026");
    // Letters and digits Windows-1252 has not: the German form, not gaps.
    QTest::newRow("Japanese locale") << QByteArray("ja_JP.UTF-8") << 14
                                     << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("Arabic locale of Egypt") << QByteArray("ar_EG.UTF-8") << 14
                                            << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("Persian locale") << QByteArray("fa_IR.UTF-8") << 14
                                    << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("Burmese locale") << QByteArray("my_MM.UTF-8") << 14
                                    << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("midnight, Japanese") << QByteArray("ja_JP.UTF-8") << 0
                                        << QStringLiteral("22.12.2026");
}

void TestExportbefehl::zeitstempelLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, stunde);
    QFETCH(QString, text);

    std::tm lokal{};
    lokal.tm_year = 2026 - 1900;
    lokal.tm_mon = 11;
    lokal.tm_mday = 22;
    lokal.tm_hour = stunde;
    lokal.tm_min = stunde ? 5 : 0;
    lokal.tm_sec = stunde ? 9 : 0;
    lokal.tm_isdst = -1;
    const std::time_t zeit = std::mktime(&lokal);

    const std::string vorher = std::setlocale(LC_TIME, nullptr);
    if (!std::setlocale(LC_TIME, locale.constData()))
        QSKIP("locale not installed (scripts/install-deps generates it)");
    const std::string ist = zeitstempel(zeit);
    std::setlocale(LC_TIME, vorher.c_str());
    QCOMPARE(von1252(ist), text);
}

QTEST_MAIN(TestExportbefehl)
#include "test_exportbefehl.moc"
