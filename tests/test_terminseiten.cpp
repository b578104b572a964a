// The printout's and the PDF's pages after the week: the dated sittings by
// date, read back from the PDF with poppler's tools.
#include "model/plan.h"
#include "model/zeile.h"
#include "zeichnung/wochenausgabe.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace horalo;

namespace {

QString von1252(const std::string& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

plantype eintrag(const char* tag, int beginn, int dauer, const char* vorlesung, const char* typ, const char* saal)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = typ;
    e.Trennzeichen = "/";
    e.Hoersaal = saal;
    return e;
}

termintype sitzung(datum d, int beginn, int dauer, const char* vorlesung, const char* typ, const char* saal)
{
    termintype s;
    static_cast<plantype&>(s) = eintrag("Mo", beginn, dauer, vorlesung, typ, saal);
    s.Datum = d;
    return s;
}

// Each page's text, as pdftotext reads it, and the page count.
QStringList seiten(const std::string& pdf, QString* fehler)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("plan.pdf"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(pdf.data(), qint64(pdf.size())) != qint64(pdf.size())) {
        *fehler = QStringLiteral("cannot write the PDF");
        return {};
    }
    datei.close();
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) {
        *fehler = QStringLiteral("pdftotext not found (scripts/install-deps test installs poppler-utils)");
        return {};
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pfad, QStringLiteral("-")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        *fehler = QStringLiteral("pdftotext failed");
        return {};
    }
    QStringList s = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

QStringList zeilen(const QString& seite)
{
    QStringList z;
    for (const QString& zeile : seite.split(QLatin1Char('\n')))
        if (!zeile.trimmed().isEmpty())
            z << zeile.simplified();
    return z;
}

}  // namespace

class TestTerminseiten : public QObject {
    Q_OBJECT

private slots:
    void seiten_data();
    void seiten();
};

void TestTerminseiten::seiten_data()
{
    QTest::addColumn<int>("anzahl");  // dated sittings
    QTest::addColumn<int>("seitenzahl");
    QTest::newRow("none: the week's page alone, as before") << 0 << 1;
    QTest::newRow("one") << 1 << 2;
    QTest::newRow("the most a timetable holds, on pages of their own") << termingroesse << -1;
}

void TestTerminseiten::seiten()
{
    QFETCH(int, anzahl);
    QFETCH(int, seitenzahl);
    plantabelle t;
    einfuegen(t, eintrag("Mo", 495, 90, "Analysis I", "V", "Audimax"));
    // Given latest first: the pages list them by date and time.
    for (int i = anzahl - 1; i >= 0; --i)
        QVERIFY(termin_einfuegen(t, i == 0 ? sitzung({2027, 2, 8}, 600, 120, "Analysis I", "Klausur", "HS 1")
                                           : sitzung(aus_tagnummer(tagnummer({2027, 2, 8}) + i / 4), 480 + 60 * (i % 4),
                                                     45, "Blockkurs", "S", "R 1")));
    QString fehler;
    const QStringList text = ::seiten(pdf_export(t, QStringLiteral("Winter")), &fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    if (seitenzahl > 0)
        QCOMPARE(text.size(), seitenzahl);
    else
        QVERIFY(text.size() > 2);
    // The week first, as the PDF has always drawn it.
    QVERIFY(text.front().contains(QStringLiteral("Analysis I")));
    QVERIFY(!text.front().contains(QStringLiteral("Termine")));
    // Then every sitting once, in the list's order and line form, under
    // the pages' heading.
    QStringList gelesen;
    for (int s = 1; s < text.size(); ++s) {
        QStringList z = zeilen(text[s]);
        QVERIFY(!z.isEmpty());
        QVERIFY2(z.front().startsWith(QStringLiteral("Termine – Winter")), qPrintable(z.front()));
        z.removeFirst();
        gelesen += z;
    }
    QStringList erwartet;
    for (const termintype& s : t.termine)
        erwartet << von1252(terminzeile(s)).simplified();
    QCOMPARE(gelesen, erwartet);
    if (anzahl > 0)
        QVERIFY(gelesen.contains(QStringLiteral("Mo 08.02.2027 10:00-12:00 (120 min) Analysis I Klausur / HS 1")));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestTerminseiten t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_terminseiten.moc"
