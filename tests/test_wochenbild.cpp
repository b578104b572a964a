// The week as a picture, at a phone's, a tablet's and a sheet's size: the
// layout keeps the drawing's promises; the PNG has each box's colours where
// its entry stands and none where none stands; the SVG has every box's lines
// as text elements inside the box, and an independent reader (rsvg-convert)
// renders it with every frame within a few pixels of the PNG's.
#include "dokument/kodierung.h"
#include "seite_beispiele.h"
#include "wochenpruefung.h"
#include "zeichnung/farbkontrast.h"
#include "zeichnung/wochenausgabe.h"

#include <QtTest>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>

using namespace horalo;

Q_DECLARE_METATYPE(horalo::plantabelle)

namespace {

bool gleich(QRgb p, const QColor& c, int toleranz)
{
    return std::abs(qRed(p) - c.red()) <= toleranz && std::abs(qGreen(p) - c.green()) <= toleranz
           && std::abs(qBlue(p) - c.blue()) <= toleranz;
}

// The bounding rectangle of the pixels of colour c inside `bereich`.
QRect farbflaeche(const QImage& bild, const QRect& bereich, const QColor& c, int toleranz)
{
    QRect r;
    const QRect b = bereich & bild.rect();
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = b.left(); x <= b.right(); ++x)
            if (gleich(zeile[x], c, toleranz))
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

int farbpixel(const QImage& bild, const QRect& bereich, const QColor& c, int toleranz)
{
    int n = 0;
    const QRect b = bereich & bild.rect();
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = b.left(); x <= b.right(); ++x)
            n += gleich(zeile[x], c, toleranz);
    }
    return n;
}

QImage als_bild(const std::string& bytes)
{
    QImage bild;
    bild.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG");
    return bild.convertToFormat(QImage::Format_RGB32);
}

// A text element of the SVG: its text and where its baseline begins.
struct Svgtext {
    QString text;
    QPointF ort;
};

// The text elements, read as XML, with the translation of the groups
// around them (Qt writes plain matrix(1,0,0,1,dx,dy) ones).
std::vector<Svgtext> svgtexte(const std::string& svg, QString* fehler)
{
    std::vector<Svgtext> texte;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::vector<QPointF> verschiebung{QPointF()};
    static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType art = xml.readNext();
        if (art == QXmlStreamReader::StartElement && xml.name() == QLatin1String("g")) {
            QPointF d = verschiebung.back();
            const QRegularExpressionMatch m = matrix.match(xml.attributes().value(QLatin1String("transform")));
            if (m.hasMatch()) {
                const QStringList z = m.captured(1).split(QLatin1Char(','));
                if (z.size() != 6 || z[0].toDouble() != 1 || z[1].toDouble() != 0 || z[2].toDouble() != 0
                    || z[3].toDouble() != 1) {
                    *fehler = QStringLiteral("a group turned or scaled: ") + m.captured(0);
                    return texte;
                }
                d += QPointF(z[4].toDouble(), z[5].toDouble());
            }
            verschiebung.push_back(d);
        } else if (art == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            verschiebung.pop_back();
        } else if (art == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const auto a = xml.attributes();
            const QPointF ort(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble());
            texte.push_back({xml.readElementText(), ort + verschiebung.back()});
        }
    }
    if (xml.hasError())
        *fehler = xml.errorString();
    return texte;
}

QImage svg_gerendert(const QString& datei, const QString& png, QString* fehler)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (programm.isEmpty()) {
        *fehler = QStringLiteral("rsvg-convert not found (scripts/install-deps test installs librsvg2-bin)");
        return {};
    }
    QProcess p;
    p.start(programm, {QStringLiteral("--background-color=white"), QStringLiteral("-o"), png, datei});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        *fehler = QStringLiteral("rsvg-convert failed: ") + QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestWochenbild : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bild_data();
    void png();
    void png_data() { bild_data(); }
    void svg();
    void svg_data() { bild_data(); }
    void svgZeichen();
    void sperrbildschirmFrei();
    void dunkelLesbar();

private:
    QTemporaryDir tmp_;
    // A device of a picture's resolution, for the layout's checks.
    static QImage mass(QSize pixel)
    {
        QImage m(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(bild_dpi(pixel) / 0.0254));
        m.setDotsPerMeterX(dpm);
        m.setDotsPerMeterY(dpm);
        return m;
    }
};

void TestWochenbild::initTestCase()
{
    QVERIFY(tmp_.isValid());
    // HORALO_BILDER=folder: keep the pictures to look at.
    if (qEnvironmentVariableIsSet("HORALO_BILDER")) {
        tmp_.setAutoRemove(false);
        qInfo("files in %s", qPrintable(tmp_.path()));
    }
}

void TestWochenbild::bild_data()
{
    QTest::addColumn<plantabelle>("tabelle");
    QTest::addColumn<QSize>("pixel");
    const struct {
        const char* name;
        plantabelle t;
    } tabellen[] = {
        {"7:30 and 20:00", seitenbeispiele::randzeiten()},
        {"four overlapping", seitenbeispiele::eng()},
        {"long single words", seitenbeispiele::lange_woerter()},
        {"full table", seitenbeispiele::voll()},
        {"weekend", seitenbeispiele::wochenende(true)},
    };
    const struct {
        const char* name;
        QSize pixel;
    } groessen[] = {{"phone", telefon_pixel}, {"tablet", tablet_pixel}, {"A4", a4_quer_pixel}};
    for (const auto& t : tabellen)
        for (const auto& g : groessen)
            QTest::addRow("%s, %s", t.name, g.name) << t.t << g.pixel;
}

void TestWochenbild::png()
{
    QFETCH(plantabelle, tabelle);
    QFETCH(QSize, pixel);
    const QString titel = von1252(seitenbeispiele::titel);
    const Wochenzeichnung w = bild_zeichnung(tabelle, titel, QStringLiteral("v"), pixel, false);
    const QImage m = mass(pixel);
    const QString fehler = wochenpruefung::alles(w, &m);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(!w.kaesten().empty());

    const std::string bytes = bild_export(tabelle, titel, pixel, false, bildformat::png);
    const QImage bild = als_bild(bytes);
    QCOMPARE(bild.size(), pixel);
    if (qEnvironmentVariableIsSet("HORALO_BILDER"))
        bild.save(tmp_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png")));
    int geprueft = 0;
    for (const Wochenkasten& k : w.kaesten()) {
        if (!wochenpruefung::unterscheidbar(w, k))
            continue;
        ++geprueft;
        const QByteArray wo = "entry " + QByteArray::number(k.eintrag);
        // The frame all round the box, in its colour.
        const QRect rahmen = farbflaeche(bild, k.rahmen.adjusted(-3, -3, 3, 3), k.rahmenfarbe, 2);
        QVERIFY2(!rahmen.isEmpty(), wo + " has no frame");
        QVERIFY2(std::abs(rahmen.left() - k.rahmen.left()) <= 1 && std::abs(rahmen.right() - k.rahmen.right()) <= 1
                     && std::abs(rahmen.top() - k.rahmen.top()) <= 1
                     && std::abs(rahmen.bottom() - k.rahmen.bottom()) <= 1,
                 wo + " frame elsewhere");
        // Its wash fills it; its text in the text colour where lines are.
        const QRect innen = k.rahmen.adjusted(3, 3, -3, -3);
        if (!innen.isEmpty())
            QVERIFY2(farbpixel(bild, innen, k.grund, 2) > innen.width() * innen.height() / 3, wo + " not filled");
        if (!k.zeilen.isEmpty() && !k.zeilen.join(QString()).isEmpty()) {
            const QRect text(k.text, QSize(k.textbreite, int(k.zeilen.size()) * k.zeilenhoehe));
            QVERIFY2(farbpixel(bild, text & k.rahmen, k.textfarbe, 48) > 0, wo + " has no text");
        }
    }
    // The full table's colours are many and close: a quarter of its boxes
    // at least, every box of the others.
    QVERIFY2(geprueft * 4 >= int(w.kaesten().size()), QByteArray::number(geprueft));
    // Where no entry stands, none of their colours.
    QImage ohne = bild;
    for (const Wochenkasten& k : w.kaesten())
        for (int y = std::max(0, k.rahmen.top() - 1); y <= std::min(ohne.height() - 1, k.rahmen.bottom() + 1); ++y)
            for (int x = std::max(0, k.rahmen.left() - 1); x <= std::min(ohne.width() - 1, k.rahmen.right() + 1); ++x)
                ohne.setPixel(x, y, qRgb(255, 255, 255));
    const Wochenfarben blatt = wochenfarben(false);
    for (const Wochenkasten& k : w.kaesten())
        for (const QColor& c : {k.grund, k.rahmenfarbe})
            QVERIFY2(gleich(c.rgb(), blatt.tinte, 30) || gleich(c.rgb(), blatt.viertel, 30)
                         || farbpixel(ohne, w.stundenflaeche(), c, 0) == 0,
                     qPrintable(QStringLiteral("colour %1 of entry %2 beside its box").arg(c.name()).arg(k.eintrag)));
}

void TestWochenbild::svg()
{
    QFETCH(plantabelle, tabelle);
    QFETCH(QSize, pixel);
    const QString titel = von1252(seitenbeispiele::titel);
    const Wochenzeichnung w = bild_zeichnung(tabelle, titel, QStringLiteral("v"), pixel, false);
    const std::string svg = bild_export(tabelle, titel, pixel, false, bildformat::svg);
    QVERIFY(!svg.empty());
    const QString name = tmp_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    {
        QFile f(name + QStringLiteral(".svg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(svg.data(), qint64(svg.size())), qint64(svg.size()));
    }
    // Every line of every box a text element, its baseline inside the box on
    // the line's own band.
    QString fehler;
    const std::vector<Svgtext> texte = svgtexte(svg, &fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(texte.size() > 5);
    for (const Wochenkasten& k : w.kaesten())
        for (int z = 0; z < k.zeilen.size(); ++z) {
            if (k.zeilen[z].isEmpty())
                continue;
            const QRectF band(k.rahmen.left(), k.text.y() + z * k.zeilenhoehe, k.rahmen.width(), k.zeilenhoehe);
            bool da = false;
            for (const Svgtext& t : texte)
                da = da || (t.text == k.zeilen[z] && band.contains(t.ort));
            QVERIFY2(da, qPrintable(QStringLiteral("entry %1: \"%2\" not inside its box").arg(k.eintrag).arg(k.zeilen[z])));
        }
    // Another reader draws the same boxes where the PNG has them.
    const QImage gelesen = svg_gerendert(name + QStringLiteral(".svg"), name + QStringLiteral("-rsvg.png"), &fehler);
    QVERIFY2(!gelesen.isNull(), qPrintable(fehler));
    QVERIFY2(std::abs(gelesen.width() - pixel.width()) <= 1 && std::abs(gelesen.height() - pixel.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(gelesen.width()).arg(gelesen.height())));
    const QImage png = als_bild(bild_export(tabelle, titel, pixel, false, bildformat::png));
    int abweichung = 0;
    for (const Wochenkasten& k : w.kaesten()) {
        if (!wochenpruefung::unterscheidbar(w, k))
            continue;
        const QRect bereich = k.rahmen.adjusted(-4, -4, 4, 4);
        const QRect a = farbflaeche(png, bereich, k.rahmenfarbe, 8), b = farbflaeche(gelesen, bereich, k.rahmenfarbe, 24);
        const QByteArray wo = "entry " + QByteArray::number(k.eintrag);
        QVERIFY2(!a.isEmpty() && !b.isEmpty(), wo + " without a frame");
        const int d = std::max({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()),
                                std::abs(a.top() - b.top()), std::abs(a.bottom() - b.bottom())});
        abweichung = std::max(abweichung, d);
        QVERIFY2(d <= 3, wo + " off by " + QByteArray::number(d));
    }
    qInfo("largest offset of a frame, rsvg against the PNG: %d pixel", abweichung);
}

// Characters XML gives a meaning, and control characters from a file, in
// the title and the texts: the SVG stays well-formed and reads as typed.
void TestWochenbild::svgZeichen()
{
    plantabelle t;
    einfuegen(t, exportbeispiel::eintrag({"Mo", "1000", "90", "<Mensa & \"Caf\xE9\"> ]]>", "V", "/", "A\tB", 255}));
    const QString titel = QStringLiteral("A<b>&\"c\"\x01 ]]>");
    const std::string svg = bild_export(t, titel, tablet_pixel, false, bildformat::svg);
    QVERIFY(!svg.empty());
    QString fehler;
    const std::vector<Svgtext> texte = svgtexte(svg, &fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QStringList gelesen;
    for (const Svgtext& s : texte)
        gelesen << s.text;
    QVERIFY2(gelesen.contains(QStringLiteral("<Mensa & \"Café\">")), qPrintable(gelesen.join('|')));
    QVERIFY2(gelesen.contains(QStringLiteral("V / A B")), qPrintable(gelesen.join('|')));
    QVERIFY2(gelesen.contains(QStringLiteral("A<b>&\"c\" ]]>")), qPrintable(gelesen.join('|')));
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QString titelGelesen;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("title"))
            titelGelesen = xml.readElementText();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(titelGelesen, QStringLiteral("A<b>&\"c\"  ]]>"));
    const QString datei = tmp_.filePath(QStringLiteral("zeichen.svg"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(svg.data(), qint64(svg.size())), qint64(svg.size()));
    f.close();
    QVERIFY2(!svg_gerendert(datei, datei + QStringLiteral(".png"), &fehler).isNull(), qPrintable(fehler));
}

// A picture as tall as a phone keeps its top fifth free for the clock; a
// sheet's does not.
void TestWochenbild::sperrbildschirmFrei()
{
    const plantabelle t = seitenbeispiele::vielfalt();
    const QImage telefon = als_bild(bild_export(t, QStringLiteral("Plan"), telefon_pixel, false, bildformat::png));
    QCOMPARE(telefon.size(), telefon_pixel);
    QCOMPARE(farbpixel(telefon, QRect(0, 0, telefon.width(), telefon.height() / 5), Qt::white, 0),
             telefon.width() * (telefon.height() / 5));
    const Wochenzeichnung w = bild_zeichnung(t, QStringLiteral("Plan"), QString(), telefon_pixel, false);
    QVERIFY(w.titelflaeche().top() >= telefon.height() / 5);
    QVERIFY(w.stundenflaeche().height() > telefon.height() / 2);
    const Wochenzeichnung quer = bild_zeichnung(t, QStringLiteral("Plan"), QString(), a4_quer_pixel, false);
    QVERIFY(quer.titelflaeche().top() < a4_quer_pixel.height() / 20);
}

// On the dark sheet every box's text and frame read on it.
void TestWochenbild::dunkelLesbar()
{
    plantabelle t = seitenbeispiele::vielfalt();
    // Dark blue and black, which vanish on a dark sheet unless made lighter.
    einfuegen(t, exportbeispiel::eintrag({"Mi", "800", "90", "Dunkel", "V", "/", "HS", 0x00400000}));
    einfuegen(t, exportbeispiel::eintrag({"Fr", "800", "90", "Schwarz", "V", "/", "HS", 0}));
    const Wochenzeichnung w = bild_zeichnung(t, QStringLiteral("Plan"), QString(), tablet_pixel, true);
    const Wochenfarben f = wochenfarben(true);
    QVERIFY(qGray(f.papier.rgb()) < 60);
    for (const Wochenkasten& k : w.kaesten()) {
        QVERIFY2(kontrast(k.textfarbe, k.grund) >= 4.5, qPrintable(k.textfarbe.name() + " on " + k.grund.name()));
        QVERIFY2(kontrast(k.rahmenfarbe, f.papier) >= 3, qPrintable(k.rahmenfarbe.name()));
    }
    const QImage bild = als_bild(bild_export(t, QStringLiteral("Plan"), tablet_pixel, true, bildformat::png));
    QVERIFY(gleich(bild.pixel(1, 1), f.papier, 0));
}

int main(int argc, char** argv)
{
    // What the command line has: a QGuiApplication, no widgets.
    QGuiApplication app(argc, argv);
    TestWochenbild test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wochenbild.moc"
