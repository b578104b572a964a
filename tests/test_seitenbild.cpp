// The PDF page is the week's drawing: read back with poppler, every entry's
// lecture (or its first characters and "…") stands as text inside its box,
// each box's frame is where the drawing laid it out, no box lies over
// another and the hours reach round every entry; and the PDF's text layer
// holds the texts.
#include "dokument/kodierung.h"
#include "export/psdokument.h"
#include "export_beispiel.h"
#include "zeichnung/wochenausgabe.h"
#include "seite_beispiele.h"
#include "wochenpruefung.h"

#include <QtTest>

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

using namespace horalo;

namespace {

QByteArray ausfuehren(const QString& programm, const QStringList& argumente, bool* ok)
{
    *ok = false;
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        return programm.toUtf8() + " not found (scripts/install-deps test installs it)";
    QProcess p;
    p.start(pfad, argumente);
    if (!p.waitForFinished(-1))
        return programm.toUtf8() + " did not finish";
    *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput() + p.readAllStandardError();
}

bool schreiben(const QString& name, const std::string& inhalt)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly)
           && f.write(inhalt.data(), qint64(inhalt.size())) == qint64(inhalt.size());
}

bool gleich(QRgb p, QColor c, int toleranz)
{
    return std::abs(qRed(p) - c.red()) <= toleranz && std::abs(qGreen(p) - c.green()) <= toleranz
           && std::abs(qBlue(p) - c.blue()) <= toleranz;
}

// Bounding rectangle of the pixels of colour c inside `bereich`.
QRect farbflaeche(const QImage& bild, const QRect& bereich, QColor c)
{
    QRect r;
    const QRect b = bereich & bild.rect();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (gleich(bild.pixel(x, y), c, 12))
                r |= QRect(x, y, 1, 1);
    return r;
}

// What pdftotext gives back of a Windows-1252 text: the text as typed,
// blanks run together.
QString wie_getippt(const std::string& text1252)
{
    return von1252(text1252).simplified();
}

}  // namespace

class TestSeitenbild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tmp_.isValid());
        // HORALO_BILDER=folder: keep the pages and documents to look at.
        if (qEnvironmentVariableIsSet("HORALO_BILDER")) {
            tmp_.setAutoRemove(false);
            qInfo("files in %s", qPrintable(tmp_.path()));
        }
    }
    void seiteVersprochen_data();
    void seiteVersprochen();
    void textSchicht_data();
    void textSchicht();
    void dokumentInfo();

private:
    QImage pdf_bild(const QString& datei, const QString& name);
    static plantabelle beispiel(int nr);
    static std::string beispieltitel(int nr);

    QTemporaryDir tmp_;
};

plantabelle TestSeitenbild::beispiel(int nr)
{
    switch (nr) {
    case 1: return exportbeispiel::woche();
    case 2: return seitenbeispiele::vielfalt();
    case 3: return seitenbeispiele::voll();
    case 4: return seitenbeispiele::wochenende(false);
    case 5: return seitenbeispiele::wochenende(true);
    case 6: return seitenbeispiele::randzeiten();
    case 7: return seitenbeispiele::eng();
    case 8: return seitenbeispiele::lange_woerter();
    default: return {};
    }
}

std::string TestSeitenbild::beispieltitel(int nr)
{
    return nr == 1 ? exportbeispiel::titel : nr == 0 ? "Leer" : seitenbeispiele::titel;
}

QImage TestSeitenbild::pdf_bild(const QString& datei, const QString& name)
{
    bool ok = false;
    // Without anti-aliasing, so a frame's pixels are its colour; thin lines
    // drawn solid, so none is left out.
    const QByteArray aus = ausfuehren(QStringLiteral("pdftoppm"),
                                      {"-r", "72", "-aa", "no", "-aaVector", "no", "-thinlinemode", "solid", "-png",
                                       "-singlefile", datei, tmp_.filePath(name)},
                                      &ok);
    if (!ok) {
        qWarning("pdftoppm: %s", aus.constData());
        return {};
    }
    return QImage(tmp_.filePath(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_RGB32);
}

void TestSeitenbild::seiteVersprochen_data()
{
    QTest::addColumn<int>("nr");
    QTest::newRow("empty week") << 0;
    QTest::newRow("sample week") << 1;
    QTest::newRow("overlaps, early and late, no height") << 2;
    QTest::newRow("101 entries") << 3;
    QTest::newRow("Saturday column") << 4;
    QTest::newRow("Saturday and Sunday columns") << 5;
    QTest::newRow("7:30 and 20:00") << 6;
    QTest::newRow("four overlapping in a day") << 7;
    QTest::newRow("long single words") << 8;
}

void TestSeitenbild::seiteVersprochen()
{
    QFETCH(int, nr);
    const plantabelle t = beispiel(nr);
    const QString titel = von1252(beispieltitel(nr));
    const QString name = QStringLiteral("seite%1").arg(nr);
    const QString datei = tmp_.filePath(name + QStringLiteral(".pdf"));
    QVERIFY(schreiben(datei, pdf_export(t, titel)));
    const Wochenzeichnung w = pdf_zeichnung(t, titel, QStringLiteral("v"));
    QCOMPARE(int(w.kaesten().size()), nr == 0 ? 0 : int(w.raster().kaesten.size()));
    QBuffer leer;
    leer.open(QIODevice::WriteOnly);
    QPdfWriter mass(&leer);
    mass.setResolution(pdf_dpi);
    // The layout keeps its promises.
    const QString fehler = wochenpruefung::alles(w, &mass);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    // The reader finds every lecture inside its box, and the hours' labels
    // from the first to the last.
    QString lesefehler;
    const std::vector<wochenpruefung::Wort> woerter = wochenpruefung::pdfwoerter(datei, &lesefehler);
    QVERIFY2(lesefehler.isEmpty(), qPrintable(lesefehler));
    const double punkt = 72.0 / pdf_dpi;
    const QString imKasten = wochenpruefung::text_in_kaesten(w, woerter, punkt, 1.0);
    QVERIFY2(imKasten.isEmpty(), qPrintable(imKasten));
    QStringList texte;
    for (const wochenpruefung::Wort& wort : woerter)
        texte << wort.text;
    for (const int h : {w.raster().von_stunde, w.raster().bis_stunde})
        QVERIFY2(texte.contains(QStringLiteral("%1:00").arg(h)), qPrintable(QString::number(h)));

    // Each box's frame, rendered, stands where the drawing laid it out.
    const QImage bild = pdf_bild(datei, name);
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), QSize(842, 595));
    int abweichung = 0;
    for (const Wochenkasten& k : w.kaesten()) {
        const QRectF soll(k.rahmen.left() * punkt, k.rahmen.top() * punkt, (k.rahmen.width()) * punkt,
                          k.rahmen.height() * punkt);
        const QRect bereich = soll.toAlignedRect().adjusted(-3, -3, 3, 3);
        const QRect ist = farbflaeche(bild, bereich, k.rahmenfarbe);
        const QByteArray wo = "entry " + QByteArray::number(k.eintrag);
        // A frame of the grid's colours or its neighbours' is told by the
        // drawing's layout only.
        if (!wochenpruefung::unterscheidbar(w, k))
            continue;
        QVERIFY2(!ist.isEmpty(), wo + " has no frame");
        const int d = int(std::ceil(std::max({std::abs(ist.left() - soll.left()), std::abs(ist.right() + 1 - soll.right()),
                                               std::abs(ist.top() - soll.top()),
                                               std::abs(ist.bottom() + 1 - soll.bottom())})));
        abweichung = std::max(abweichung, d);
        QVERIFY2(d <= 2, wo + " frame off by " + QByteArray::number(d));
    }
    qInfo("largest offset of a frame: %d pixel", abweichung);
}

void TestSeitenbild::textSchicht_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("vorlesung");
    QTest::newRow("sample week") << 1 << QString();
    QTest::newRow("overlaps, cut at 8:00 and 19:00, turned texts") << 2 << QString();
    QTest::newRow("101 entries") << 3 << QString();
    QTest::newRow("Saturday and Sunday columns") << 5 << QString();
    // The prolog's font prints these three as other characters; a search in
    // the PDF viewer finds what was typed.
    QTest::newRow("hyphen") << 0 << QStringLiteral("PC-Pool");
    QTest::newRow("apostrophe") << 0 << QStringLiteral("Rock'n'Roll");
    QTest::newRow("grave accent") << 0 << QStringLiteral("`make`");
}

// The text is real text: title, day names and every shown entry's texts.
void TestSeitenbild::textSchicht()
{
    QFETCH(int, nr);
    QFETCH(QString, vorlesung);
    plantabelle t = beispiel(nr);
    const std::string vorlesung1252 = nach1252(vorlesung);
    if (!vorlesung.isEmpty())
        einfuegen(t, exportbeispiel::eintrag({"Di", "1000", "120", vorlesung1252.c_str(), "V", "-", "R'1`", 255}));
    const std::string titel = beispieltitel(nr);
    const QString datei = tmp_.filePath(QStringLiteral("text%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(schreiben(datei, pdf_export(t, von1252(titel))));
    bool ok = false;
    const QByteArray aus = ausfuehren(QStringLiteral("pdftotext"), {"-raw", datei, "-"}, &ok);
    QVERIFY2(ok, aus.constData());
    const QString text = QString::fromUtf8(aus).simplified();

    QStringList erwartet{wie_getippt(titel), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                         QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                         QStringLiteral("Freitag"), QStringLiteral("8:00"), QStringLiteral("19:00"),
                         QStringLiteral("Erstellt am")};
    if (nr == 5)
        erwartet << QStringLiteral("Samstag") << QStringLiteral("Sonntag");
    // Every box text the drawing shows whole, lecture and kind with room.
    const Wochenzeichnung w = pdf_zeichnung(t, von1252(titel), QStringLiteral("v"));
    int ganz = 0;
    for (const Wochenkasten& k : w.kaesten())
        for (const QString& x : {k.zeilen.mid(0, k.titelzeilen).join(QLatin1Char(' ')),
                                 k.zeilen.mid(k.titelzeilen).join(QLatin1Char(' '))})
            if (!x.isEmpty() && !x.contains(QStringLiteral("…"))) {
                erwartet << x;
                ++ganz;
            }
    QVERIFY2(ganz >= (nr == 1 ? 14 : nr == 2 ? 16 : nr == 3 ? 50 : nr == 5 ? 8 : 2), QByteArray::number(ganz));
    for (const QString& soll : erwartet)
        if (!soll.isEmpty())
            QVERIFY2(text.contains(soll), qPrintable(QStringLiteral("\"%1\" not in the PDF's text").arg(soll)));
    if (!vorlesung.isEmpty())
        for (const QString& soll : {vorlesung, QStringLiteral("V - R'1`")})
            QVERIFY2(text.contains(soll), qPrintable(QStringLiteral("\"%1\" not in \"%2\"").arg(soll, text)));
    if (nr == 2) {
        // The fixture's own characters, spelt out.
        for (const char* soll : {"\xE2\x80\x9EGr\xC3\xBC\xC3\x9F" "e\xE2\x80\x9C", "Kolloquium 5 \xE2\x82\xAC",
                                 "Fr\xC3\xBChsport", "\xC3\x9C - HS 1"})
            QVERIFY2(text.contains(QString::fromUtf8(soll)), soll);
    }
}

void TestSeitenbild::dokumentInfo()
{
    plantabelle t = seitenbeispiele::vielfalt();
    const QString titel = von1252(seitenbeispiele::titel);
    const QString datei = tmp_.filePath(QStringLiteral("info.pdf"));
    QVERIFY(schreiben(datei, pdf_export(t, titel)));
    bool ok = false;
    const QString info = QString::fromUtf8(ausfuehren(QStringLiteral("pdfinfo"), {datei}, &ok));
    QVERIFY2(ok, qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Title:") ) && info.contains(titel), qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\n")).match(info).hasMatch(), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
    const QString schriften = QString::fromUtf8(ausfuehren(QStringLiteral("pdffonts"), {datei}, &ok));
    QVERIFY2(ok, qPrintable(schriften));
    // One embedded font, the Helvetica-metric one; "yes" under "emb".
    QVERIFY2(schriften.contains(QStringLiteral("NimbusSans")), qPrintable(schriften));
    QVERIFY2(QRegularExpression(QStringLiteral("NimbusSans\\S*\\s+.*\\s+yes\\s+\\S+\\s+yes"))
                 .match(schriften).hasMatch(),
             qPrintable(schriften));
}

int main(int argc, char** argv)
{
    // What the command line has: a QGuiApplication, no widgets.
    QGuiApplication app(argc, argv);
    TestSeitenbild test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_seitenbild.moc"
