// The export command of the window, driven through its menu items and its
// real save dialog; and the time stamp it writes.
#include "dokument/kodierung.h"
#include "dokument/zeitstempel.h"
#include "export/datumtext.h"
#include "export/psdokument.h"
#include "export_beispiel.h"
#include "fenster/hauptfenster.h"

#include "fenstertest.h"

#include <horalo/version.h>

#include <QtTest>
#include <QtWidgets>

#include <clocale>
#include <functional>
#include <memory>

using namespace horalo;
using namespace fenstertest;

namespace {

// The export's own save dialog, set up as every export sets it up.
bool exportdialog(const Ausgang& a)
{
    // All four conditions collapse into one bool, so a failing QVERIFY on it does not tell which
    // of them was broken.
    return a.dialog && a.dialogname == QLatin1String("SaveDialog1")
           && a.modus == QFileDialog::AcceptSave && a.eigenerDialog;
}

// Cuts a file into lines without their ends, so tests can address a line by its index:
// "a\r\nb\r\n" becomes "a", "b".
QList<QByteArray> zeilen(const QByteArray& datei)
{
    QList<QByteArray> z = datei.split('\n');
    // The newline that ends the last line makes split() add one empty element. Just that one goes:
    // "a\n\n" keeps its blank second line, and an empty file gives an empty list.
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    // A line without '\r' stays as it is, so this accepts both kinds of line end. A test that
    // cares which kind was written has to check the raw bytes.
    for (QByteArray& zeile : z)
        zeile.chop(zeile.endsWith('\r') ? 1 : 0);
    return z;
}

// What the clock text looks like where no locale is set: "22.12.2026 14:05:09",
// or the date alone at midnight.
const QRegularExpression deutschesDatum(QStringLiteral(R"(^\d\d\.\d\d\.\d{4}( \d\d:\d\d:\d\d)?$)"));

}  // namespace

class TestExportbefehl : public Fenstertest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportSchreibtDatei_data();
    void exportSchreibtDatei();
    void speicherdialog_data();
    void speicherdialog();
    void abbrechenSchreibtNichts();
    void letzterNameWirdAngeboten();
    void dateitypNacheinander_data();
    void dateitypNacheinander();

    void datumText_data();
    void datumText();
    void zeitstempelLocale_data();
    void zeitstempelLocale();

private:
    // Lists directories as well as files, so comparing the whole list also catches anything extra
    // that a command left behind. Entries come sorted by name.
    QStringList inhalt() const
    {
        return QDir(verzeichnis->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

void TestExportbefehl::init()
{
    fensterAuf();
}

void TestExportbefehl::cleanup()
{
    fensterZu();
}

// vorher is the command run first, befehl the one whose dialog is checked, and anzeige the file
// type it must show.
void TestExportbefehl::dateitypNacheinander_data()
{
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("Save after a PostScript export") << QByteArray("portrait") << QByteArray("speichern1")
                                                    << QStringLiteral("Horalo (*.ini)");
    QTest::newRow("Open after a PostScript export") << QByteArray("landscape") << QByteArray("laden1")
                                                    << QStringLiteral("Horalo (*.ini)");
    QTest::newRow("PDF after a PostScript export") << QByteArray("portrait") << QByteArray("pdf")
                                                   << QStringLiteral("PDF (*.pdf)");
    // The reverse direction: here the text has no pattern in brackets, while the rows above expect
    // one, so a display setting left over from Save would be noticed.
    QTest::newRow("PostScript after Save") << QByteArray("speichern1") << QByteArray("landscape")
                                           << QStringLiteral("Postscript");
}

// Save and every export share one dialog: each shows its own file type the
// way it is meant, whatever the command before it showed.
void TestExportbefehl::dateitypNacheinander()
{
    // Through the real dialogs.
    echteDialoge();
    QFETCH(QByteArray, vorher);
    QFETCH(QByteArray, befehl);
    QFETCH(QString, anzeige);
    QVERIFY(ausfuehren(vorher.constData(), QString()).dialog);
    const Ausgang a = ausfuehren(befehl.constData(), QString());
    QVERIFY(a.dialog);
    QCOMPARE(a.filteranzeige, anzeige);
    QVERIFY(inhalt().isEmpty());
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
    fenster->stundenplan().ersetzen(titel, exportbeispiel::woche(), fenster->aktuelleDatei());
    const QString name = pfad(QStringLiteral("woche.ps"));

    const Ausgang m = ausfuehren(item.constData(), name);
    QCOMPARE(m.dialogname, QStringLiteral("SaveDialog1"));
    QVERIFY(m.genommen);
    QCOMPARE(m.filter, QStringList{QStringLiteral("Postscript (*.ps)")});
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
    const QByteArray von = QByteArray(" von Horalo v") + horalo_version + ") (";
    QVERIFY2(raster.startsWith("(Erstellt am ") && raster.contains(von), raster.constData());
    const QByteArray rasterdatum = raster.mid(13, raster.indexOf(" von Horalo") - 13);
    QVERIFY2(deutschesDatum.match(QString::fromLatin1(rasterdatum)).hasMatch(), rasterdatum.constData());

    plantabelle t = exportbeispiel::woche();
    const std::string soll = ps_dokument(t, nach1252(titel), kopf.toStdString(),
                                         rasterdatum.toStdString(), item == "landscape");
    QCOMPARE(ist, zeilen(QByteArray::fromStdString(soll)));
    // Only that file was made: no temporary one left behind.
    QCOMPARE(inhalt(), QStringList{QStringLiteral("woche.ps")});
}

// The real save dialog, as Save and every export set it up: Save's own
// dialog object, asking for a name to save to without a question of its own
// (the command asks), Qt's own dialog rather than the desktop's, the file
// type shown as the command means it, no extension of its own; cancelled,
// nothing is written.
void TestExportbefehl::speicherdialog_data()
{
    QTest::addColumn<QByteArray>("befehl");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("anzeige");

    QTest::newRow("Save") << QByteArray("speichern1") << "Horalo (*.ini)" << "Horalo (*.ini)";
    QTest::newRow("PostScript portrait") << QByteArray("portrait") << "Postscript (*.ps)" << "Postscript";
    QTest::newRow("PostScript landscape") << QByteArray("landscape") << "Postscript (*.ps)" << "Postscript";
    QTest::newRow("PDF") << QByteArray("pdf") << "PDF (*.pdf)" << "PDF (*.pdf)";
    QTest::newRow("calendar") << QByteArray("kalender1") << "iCalendar (*.ics)" << "iCalendar (*.ics)";
}

void TestExportbefehl::speicherdialog()
{
    echteDialoge();
    QFETCH(QByteArray, befehl);
    QFETCH(QString, filter);
    QFETCH(QString, anzeige);
    fenster->stundenplan().ersetzen(QStringLiteral("T"), exportbeispiel::woche(), fenster->aktuelleDatei());
    // The calendar's period as suggested: the file dialog is the point here.
    fragen->dialog = [](QDialog&) { return int(QDialog::Accepted); };
    const Ausgang m = ausfuehren(befehl.constData(), QString());
    QVERIFY(exportdialog(m));
    QCOMPARE(m.art, int(QFileDialog::AnyFile));
    QCOMPARE(m.filter, QStringList{filter});
    QCOMPARE(m.filteranzeige, anzeige);
    QCOMPARE(m.endung, QString());
    QVERIFY(m.ohneRueckfrage);
    QVERIFY(!m.gezeigt);
    QCOMPARE(inhalt(), QStringList());
}

void TestExportbefehl::abbrechenSchreibtNichts()
{
    fenster->stundenplan().ersetzen(QStringLiteral("T"), exportbeispiel::woche(), fenster->aktuelleDatei());
    const plantabelle vorher = fenster->tabelle();
    const Ausgang m = ausfuehren("landscape", QString());
    QCOMPARE(m.dialogname, QStringLiteral("SaveDialog1"));
    QVERIFY(m.dialog && !m.genommen);
    QVERIFY(!m.gezeigt);
    QCOMPARE(inhalt(), QStringList());
    QCOMPARE(fenster->tabelle().anzahl, vorher.anzahl);
    QCOMPARE(fenster->titelText(), QStringLiteral("T"));
}

// The dialog offers the name chosen last.
void TestExportbefehl::letzterNameWirdAngeboten()
{
    // Through the real dialogs.
    echteDialoge();
    const QString name = pfad(QStringLiteral("erst.ps"));
    QVERIFY(exportdialog(ausfuehren("portrait", name)));
    QVERIFY(QFileInfo::exists(name));

    const Ausgang zweiter = ausfuehren("portrait", QString());
    QVERIFY(exportdialog(zweiter));
    QCOMPARE(zweiter.vorgewaehlt, name);
}

void TestExportbefehl::datumText_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("sekunde");
    QTest::addColumn<QByteArray>("datumsformat");
    QTest::addColumn<QByteArray>("zeitformat");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("German") << 14 << 5 << 9 << QByteArray(deutsches_datumsformat)
                            << QByteArray(deutsches_zeitformat) << QByteArray("22.12.2026 14:05:09");
    QTest::newRow("German locale formats") << 9 << 3 << 0 << QByteArray("%d.%m.%Y")
                                           << QByteArray("%T") << QByteArray("22.12.2026 09:03:00");
    // %y prints two digits of the year, so 2026 becomes 26.
    QTest::newRow("C locale formats") << 14 << 5 << 9 << QByteArray("%m/%d/%y")
                                      << QByteArray("%H:%M:%S") << QByteArray("12/22/26 14:05:09");
    QTest::newRow("midnight leaves the time out") << 0 << 0 << 0 << QByteArray(deutsches_datumsformat)
                                                  << QByteArray(deutsches_zeitformat)
                                                  << QByteArray("22.12.2026");
    // This row and the next have a single field that is not zero. The time is left out only when
    // hour, minute and second are all zero, so testing the hour alone would fail here.
    QTest::newRow("one second after midnight") << 0 << 0 << 1 << QByteArray(deutsches_datumsformat)
                                               << QByteArray(deutsches_zeitformat)
                                               << QByteArray("22.12.2026 00:00:01");
    QTest::newRow("one minute after midnight") << 0 << 1 << 0 << QByteArray(deutsches_datumsformat)
                                               << QByteArray(deutsches_zeitformat)
                                               << QByteArray("22.12.2026 00:01:00");
    QTest::newRow("noon") << 12 << 0 << 0 << QByteArray(deutsches_datumsformat)
                          << QByteArray(deutsches_zeitformat) << QByteArray("22.12.2026 12:00:00");
    // An empty time format leaves the date with no blank behind it.
    QTest::newRow("no time format") << 14 << 5 << 9 << QByteArray(deutsches_datumsformat) << QByteArray()
                                    << QByteArray("22.12.2026");
}

void TestExportbefehl::datumText()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, sekunde);
    QFETCH(QByteArray, datumsformat);
    QFETCH(QByteArray, zeitformat);
    QFETCH(QByteArray, text);

    std::tm z{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026. The weekday
    // stays 0, which is harmless as long as no format in the table prints it.
    z.tm_year = 2026 - 1900;
    z.tm_mon = 11;
    z.tm_mday = 22;
    z.tm_hour = stunde;
    z.tm_min = minute;
    z.tm_sec = sekunde;
    QCOMPARE(QByteArray::fromStdString(datum_text(z, datumsformat.toStdString(), zeitformat.toStdString())),
             text);
}

void TestExportbefehl::zeitstempelLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<QString>("text");

    // The C locale's own date form would be 12/22/26; the German form is expected in its place.
    QTest::newRow("C gives the German form") << QByteArray("C") << 14
                                             << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("POSIX gives the German form") << QByteArray("POSIX") << 14
                                                 << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("C.UTF-8 gives the German form") << QByteArray("C.UTF-8") << 14
                                                   << QStringLiteral("22.12.2026 14:05:09");
    QTest::newRow("German locale") << QByteArray("de_DE.UTF-8") << 14
                                   << QStringLiteral("22.12.2026 14:05:09");
    // A locale whose text fits Windows-1252 keeps its own form, here with the twelve-hour clock:
    // 14 becomes 02 PM.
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
    // The German form used as a substitute also drops the time at midnight.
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
    // Hour 0 stands for exact midnight, so minute and second become 0 too; hour 14 gives 14:05:09.
    lokal.tm_min = stunde ? 5 : 0;
    lokal.tm_sec = stunde ? 9 : 0;
    // With -1, mktime() finds out itself whether daylight saving time applies. A fixed 0 would
    // shift the hour in zones that have it in December.
    lokal.tm_isdst = -1;
    const std::time_t zeit = std::mktime(&lokal);

    // A later setlocale() may overwrite the string returned here, so it is copied.
    const std::string vorher = std::setlocale(LC_TIME, nullptr);
    // A failed setlocale() leaves the locale unchanged, so nothing needs restoring before the row
    // is skipped.
    if (!std::setlocale(LC_TIME, locale.constData()))
        QSKIP("locale not installed (scripts/install-deps generates it)");
    const std::string ist = zeitstempel(zeit);
    // The locale belongs to the whole process, and QCOMPARE leaves the function on failure. It is
    // put back first, or later tests would run in the wrong locale.
    std::setlocale(LC_TIME, vorher.c_str());
    QCOMPARE(von1252(ist), text);
}

// The window and its dialogs need the QApplication that this main() creates. The moc output is
// included because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestExportbefehl)
#include "test_exportbefehl.moc"
