// The table of export kinds: which kind a file's extension names, for the
// command line and the picture export, and that each save dialog shows the
// files of the kind it writes.
#include "zeichnung/exportarten.h"

#include <QtTest>

using namespace horalo;

Q_DECLARE_METATYPE(exportart)

class TestExportarten : public QObject {
    Q_OBJECT

private slots:
    void artDerEndung_data();
    void artDerEndung();
    void filterZeigtDieEndung();
};

void TestExportarten::artDerEndung_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<exportart>("art");

    QTest::newRow("PostScript is landscape") << "woche.ps" << true << exportart::postscript_quer;
    QTest::newRow("any case") << "WOCHE.Ps" << true << exportart::postscript_quer;
    QTest::newRow("PDF") << "/tmp/a b/woche.pdf" << true << exportart::pdf;
    QTest::newRow("PNG") << "woche.PNG" << true << exportart::png;
    QTest::newRow("SVG") << "woche.svg" << true << exportart::svg;
    QTest::newRow("iCalendar") << "semester.ics" << true << exportart::kalender;
    QTest::newRow("timetable") << "kopie.Ini" << true << exportart::stundenplan;
    QTest::newRow("the last extension counts") << "woche.pdf.ps" << true << exportart::postscript_quer;
    QTest::newRow("another extension") << "woche.ps.bak" << false << exportart::pdf;
    QTest::newRow("no extension") << "ps" << false << exportart::pdf;
    QTest::newRow("a folder's dot") << "plan.ps/woche" << false << exportart::pdf;
}

void TestExportarten::artDerEndung()
{
    QFETCH(QString, datei);
    QFETCH(bool, gefunden);
    QFETCH(exportart, art);
    const exportform* form = exportform_fuer_datei(datei);
    QCOMPARE(form != nullptr, gefunden);
    if (form)
        QCOMPARE(form->art, art);
}

void TestExportarten::filterZeigtDieEndung()
{
    for (const exportform& f : exportformen()) {
        QVERIFY2(f.filter.contains(QLatin1Char('*') + f.endung), qPrintable(f.filter));
        QCOMPARE(&exportform_von(f.art), &f);
    }
    // What the command line's usage error lists.
    QCOMPARE(befehlszeilenendungen(), QStringLiteral(".ps, .pdf, .png, .svg, .ics, .ini"));
}

QTEST_GUILESS_MAIN(TestExportarten)
#include "test_exportarten.moc"
