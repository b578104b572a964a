// Windows where the user can use them, and colours that stay readable: the
// placement rule as a table of screens, the real windows on the screen the
// test runs on (CTest runs it on 1366x768 and on 1600x1000 at scale 2), the
// place the week window keeps, and entry colours on light and dark lists.
#include "dokument/einstellungen.h"
#include "zeichnung/farbkontrast.h"
#include "fenster/fensterplatz.h"
#include "fenster/kalenderdialog.h"
#include "fenster/hauptfenster.h"
#include "seite/wochenansicht.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <limits>

using namespace horalo;
using namespace fenstertest;

namespace {

// The main window as openbox frames it at its designed place (a 23-pixel
// title bar and one-pixel edges; a 21-pixel menu bar), and its strip of
// fields and buttons below the list.
constexpr QMargins hauptrahmen(1, 23, 1, 1);
QRect hauptfenster_bei(QPoint ort)
{
    return QRect(ort, QSize(505, 389 + 21).grownBy(hauptrahmen));
}
QRect bedienung_von(const QRect& haupt)
{
    const QPoint innen = haupt.topLeft() + QPoint(hauptrahmen.left(), hauptrahmen.top() + 21);
    return QRect(innen + QPoint(0, 40 + 265), QSize(505, 389 - 40 - 265));
}
// The week window's 880x640 with the same frame.
const QSize woche = QSize(880, 640).grownBy(hauptrahmen);

QString rechtecktext(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect global(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

}  // namespace

class TestFensterplatz : public Fenstertest {
    Q_OBJECT

private slots:
    void init()
    {
        einstellungen()->remove(QStringLiteral("wochenansicht"));
        fensterAuf();
    }
    void cleanup() { fensterZu(); }

    void insFreie_data();
    void insFreie();
    void daneben_data();
    void daneben();
    void echteFenster();
    void ersterAnblick_data();
    void ersterAnblick();
    void platzGemerkt_data();
    void platzGemerkt();
    void platzVerfaelscht_data();
    void platzVerfaelscht();
    void lesbar_data();
    void lesbar();
    void dunkleListe();
    void kalenderHinweis_data();
    void kalenderHinweis();

private:
    Wochenansicht* wochenansichtOeffnen()
    {
        aktion("wochenansicht")->trigger();
        auto* w = fenster->findChild<Wochenansicht*>();
        if (w && !QTest::qWaitForWindowExposed(w, ohneFrist))
            return nullptr;
        return w;
    }
};

void TestFensterplatz::insFreie_data()
{
    QTest::addColumn<QRect>("rechteck");
    QTest::addColumn<QRect>("frei");
    QTest::addColumn<QRect>("soll");

    const QRect haupt = hauptfenster_bei({290, 173});
    QTest::newRow("1366x768: the designed place") << haupt << QRect(0, 0, 1366, 768) << haupt;
    QTest::newRow("1366x768 below a panel: the designed place")
        << haupt << QRect(0, 27, 1366, 741) << haupt;
    // 1600x1000 at scale 2: 800x500 logical pixels.
    QTest::newRow("scale 2: moved up, its size kept")
        << haupt << QRect(0, 0, 800, 500) << QRect(QPoint(290, 500 - haupt.height()), haupt.size());
    QTest::newRow("scale 2 beside a left panel: moved right")
        << QRect(0, 0, 507, 434) << QRect(48, 0, 752, 500) << QRect(48, 0, 507, 434);
    QTest::newRow("larger than the screen: as large as it") << QRect(-50, 600, 900, 700)
                                                           << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 500);
}

void TestFensterplatz::insFreie()
{
    QFETCH(QRect, rechteck);
    QFETCH(QRect, frei);
    QFETCH(QRect, soll);
    QCOMPARE(ins_freie(rechteck, frei), soll);
}

void TestFensterplatz::daneben_data()
{
    QTest::addColumn<QRect>("frei");
    QTest::addColumn<QRect>("haupt");
    QTest::addColumn<QRect>("soll");
    QTest::addColumn<bool>("ueberHaupt");  // may lie over the main window's list

    const QRect ort = hauptfenster_bei({290, 173});  // 507x434, right edge 796
    QTest::newRow("1920x1080: right, whole") << QRect(0, 0, 1920, 1080) << ort
                                            << QRect(QPoint(805, 173), woche) << false;
    QTest::newRow("1366x768: right, narrower, moved up to fit")
        << QRect(0, 0, 1366, 768) << ort << QRect(805, 768 - woche.height(), 1366 - 805, woche.height())
        << false;
    QTest::newRow("1366x768 with a top panel: right, no higher than its edge")
        << QRect(0, 27, 1366, 741) << hauptfenster_bei({290, 10}) << QRect(805, 27, 1366 - 805, woche.height())
        << false;
    const QRect rechts = hauptfenster_bei({1400, 100});
    QTest::newRow("main window on the right: left, whole")
        << QRect(0, 0, 1920, 1080) << rechts << QRect(QPoint(1392 - woche.width(), 100), woche) << false;
    const QRect breit(100, 50, 1700, 434);
    QTest::newRow("main window as wide as the screen: below, whole")
        << QRect(0, 0, 1920, 1200) << breit << QRect(QPoint(100, 492), woche) << false;
    // At scale 2 the main window itself was moved up to fit (insFreie); no
    // side of it has half the room the week needs: over its list, above its
    // fields, as wide as the screen.
    const QRect skaliert = hauptfenster_bei({290, 500 - ort.height()});
    QTest::newRow("scale 2: above the fields, smaller")
        << QRect(0, 0, 800, 500) << skaliert
        << QRect(0, 0, 800, bedienung_von(skaliert).top() - 8) << true;
}

void TestFensterplatz::daneben()
{
    QFETCH(QRect, frei);
    QFETCH(QRect, haupt);
    QFETCH(QRect, soll);
    QFETCH(bool, ueberHaupt);

    const QRect bedienung = bedienung_von(haupt);
    const QRect r = horalo::daneben(haupt, bedienung, woche, frei, 8);
    QVERIFY2(r == soll, qPrintable(rechtecktext(r) + QStringLiteral(", expected ") + rechtecktext(soll)));
    QVERIFY(frei.contains(r));
    QVERIFY(!r.intersects(bedienung));
    QCOMPARE(r.intersects(haupt), ueberHaupt);
}

// The real windows on the screen the test runs on: both inside its free
// area, the main window at its designed place where it fits, the week window
// off its fields and buttons, and every field and button on the screen.
void TestFensterplatz::echteFenster()
{
    const QRect frei = fenster->screen()->availableGeometry();
    qInfo("free area %s, scale %g", qPrintable(rechtecktext(frei)), fenster->devicePixelRatioF());
    QTRY_VERIFY2_WITH_TIMEOUT(frei.contains(fenster->frameGeometry()),
                              qPrintable(rechtecktext(fenster->frameGeometry())), ohneFrist);
    if (frei.contains(QRect(QPoint(290, 173), fenster->frameGeometry().size())))
        QCOMPARE(fenster->pos(), QPoint(290, 173));
    QCOMPARE(fenster->centralWidget()->size(), QSize(505, 389));

    Wochenansicht* w = wochenansichtOeffnen();
    QVERIFY(w);
    QTRY_VERIFY2_WITH_TIMEOUT(frei.contains(w->frameGeometry()), qPrintable(rechtecktext(w->frameGeometry())),
                              ohneFrist);
    auto* liste = fenster->findChild<QWidget*>(QStringLiteral("eintragListe"));
    QVERIFY(liste);
    QWidget* mitte = fenster->centralWidget();
    const QRect bedienung(mitte->mapToGlobal(QPoint(0, liste->geometry().bottom() + 1)),
                          mitte->mapToGlobal(mitte->rect().bottomRight()));
    QVERIFY2(!w->frameGeometry().intersects(bedienung),
             qPrintable(rechtecktext(w->frameGeometry()) + QStringLiteral(" over ") + rechtecktext(bedienung)));
    for (const char* name : {"tagFeld", "beginnFeld", "dauerFeld", "vorlesungFeld", "typFeld",
                             "trennzeichenFeld", "hoersaalFeld", "textfarbeKnopf", "loeschenKnopf",
                             "aendernKnopf", "hinzufuegenKnopf"}) {
        auto* k = fenster->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(k && frei.contains(global(k)), name);
        QVERIFY2(bedienung.contains(global(k)), name);
    }
    // Where the screen has room to its right, the week window is there, whole.
    const QSize rahmen = w->frameGeometry().size() - w->size();
    if (frei.right() - fenster->frameGeometry().right() >= Wochenansicht::standardgroesse().width() + rahmen.width() + 8) {
        QCOMPARE(w->size(), Wochenansicht::standardgroesse());
        QVERIFY(w->frameGeometry().left() > fenster->frameGeometry().right());
    }
}

// Already where the week window first shows, before any correction, its
// client with the frame the window manager gives the main window lies
// inside the free area: a title bar is no reason to open below the screen,
// also when the week window opens before the main window's frame is known.
void TestFensterplatz::ersterAnblick_data()
{
    QTest::addColumn<bool>("gerahmt");
    QTest::newRow("the main window framed") << true;
    QTest::newRow("right as the main window shows") << false;
}

void TestFensterplatz::ersterAnblick()
{
    QFETCH(bool, gerahmt);
    struct Blick : QObject {
        QRect innen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Expose && innen.isNull() && qobject_cast<QWindow*>(o)
                && o->objectName().startsWith(QStringLiteral("Wochenansicht")))
                innen = static_cast<QWindow*>(o)->geometry();
            return false;
        }
    } blick;
    const auto istGerahmt = [this] {
        return QGuiApplication::platformName() != QLatin1String("xcb")
               || fenster->frameGeometry() != fenster->geometry();
    };
    if (gerahmt)
        QTRY_VERIFY_WITH_TIMEOUT(istGerahmt(), ohneFrist);
    qApp->installEventFilter(&blick);
    Wochenansicht* w = wochenansichtOeffnen();
    qApp->removeEventFilter(&blick);
    QVERIFY(w);
    QVERIFY(!blick.innen.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(istGerahmt(), ohneFrist);
    const QMargins rahmen(fenster->geometry().left() - fenster->frameGeometry().left(),
                          fenster->geometry().top() - fenster->frameGeometry().top(),
                          fenster->frameGeometry().right() - fenster->geometry().right(),
                          fenster->frameGeometry().bottom() - fenster->geometry().bottom());
    const QRect frei = fenster->screen()->availableGeometry();
    const QRect aussen = blick.innen.marginsAdded(rahmen);
    QVERIFY2(frei.contains(aussen), qPrintable(rechtecktext(aussen) + QStringLiteral(" in ") + rechtecktext(frei)));
}

void TestFensterplatz::platzGemerkt_data()
{
    QTest::addColumn<QPoint>("ort");
    QTest::addColumn<bool>("wiederda");

    QTest::newRow("inside the screen: back there") << QPoint(20, 10) << true;
    QTest::newRow("on a screen no longer there: beside the main window") << QPoint(5000, 10) << false;
}

void TestFensterplatz::platzGemerkt()
{
    QFETCH(QPoint, ort);
    QFETCH(bool, wiederda);

    Wochenansicht* w = wochenansichtOeffnen();
    QVERIFY(w);
    const QRect neben = w->frameGeometry();
    const QSize groesse(420, 300);
    w->resize(groesse);
    w->move(ort);
    QTRY_COMPARE_WITH_TIMEOUT(w->pos(), ort, ohneFrist);
    w->close();
    QCOMPARE(einstellungen()->value(QStringLiteral("wochenansicht/ort")).toPoint(), ort);
    QCOMPARE(einstellungen()->value(QStringLiteral("wochenansicht/groesse")).toSize(), groesse);

    // As after a restart.
    neuesFenster();
    w = wochenansichtOeffnen();
    QVERIFY(w);
    if (wiederda) {
        QCOMPARE(w->pos(), ort);
        QCOMPARE(w->size(), groesse);
    } else {
        QCOMPARE(w->frameGeometry(), neben);
    }
}

// Settings edited by hand or by anyone: a place out of all range or a size no
// week can be read in is no remembered place, and the week window opens
// beside the main window as the first time.
void TestFensterplatz::platzVerfaelscht_data()
{
    QTest::addColumn<QVariant>("ort");
    QTest::addColumn<QVariant>("groesse");

    const int riesig = std::numeric_limits<int>::max();
    QTest::newRow("@Size(2147483647 2147483647)") << QVariant(QPoint(20, 10)) << QVariant(QSize(riesig, riesig));
    QTest::newRow("@Size(1 1)") << QVariant(QPoint(20, 10)) << QVariant(QSize(1, 1));
    QTest::newRow("@Size(-5 -5)") << QVariant(QPoint(20, 10)) << QVariant(QSize(-5, -5));
    QTest::newRow("@Point(2147483647 2147483647)") << QVariant(QPoint(riesig, riesig)) << QVariant(QSize(420, 300));
    QTest::newRow("@Point(-2147483648 -2147483648)")
        << QVariant(QPoint(std::numeric_limits<int>::min(), std::numeric_limits<int>::min()))
        << QVariant(QSize(420, 300));
    QTest::newRow("no size at all") << QVariant(QPoint(20, 10)) << QVariant(QStringLiteral("gross"));
}

void TestFensterplatz::platzVerfaelscht()
{
    QFETCH(QVariant, ort);
    QFETCH(QVariant, groesse);

    Wochenansicht* w = wochenansichtOeffnen();
    QVERIFY(w);
    const QRect neben = w->frameGeometry();
    w->close();
    {
        const std::unique_ptr<QSettings> s = einstellungen();
        s->setValue(QStringLiteral("wochenansicht/ort"), ort);
        s->setValue(QStringLiteral("wochenansicht/groesse"), groesse);
    }
    neuesFenster();
    w = wochenansichtOeffnen();
    QVERIFY(w);
    QCOMPARE(w->frameGeometry(), neben);
}

void TestFensterplatz::lesbar_data()
{
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<QColor>("grund");

    const QColor weiss(Qt::white), dunkelgrau(0x23, 0x26, 0x29), hervor(0x30, 0x8C, 0xC6),
        hervorDunkel(0x3D, 0xAE, 0xE9);
    QTest::newRow("dark: blue") << QColor(0, 0, 255) << dunkelgrau;
    QTest::newRow("dark: purple") << QColor(128, 0, 128) << dunkelgrau;
    QTest::newRow("dark: navy") << QColor(0, 0, 128) << dunkelgrau;
    QTest::newRow("dark: maroon") << QColor(128, 0, 0) << dunkelgrau;
    QTest::newRow("dark: dark grey") << QColor(64, 64, 64) << dunkelgrau;
    QTest::newRow("dark: red as it is") << QColor(255, 0, 0) << dunkelgrau;
    QTest::newRow("dark: yellow as it is") << QColor(255, 255, 0) << dunkelgrau;
    QTest::newRow("dark: white as it is") << weiss << dunkelgrau;
    QTest::newRow("dark, highlight: navy") << QColor(0, 0, 128) << hervorDunkel;
    QTest::newRow("light: yellow") << QColor(255, 255, 0) << weiss;
    QTest::newRow("light: aqua") << QColor(0, 255, 255) << weiss;
    QTest::newRow("light: silver") << QColor(192, 192, 192) << weiss;
    QTest::newRow("light: red as it is") << QColor(255, 0, 0) << weiss;
    QTest::newRow("light: blue as it is") << QColor(0, 0, 255) << weiss;
    QTest::newRow("light: purple as it is") << QColor(128, 0, 128) << weiss;
    QTest::newRow("light: green as it is") << QColor(0, 128, 0) << weiss;
    QTest::newRow("light, highlight: red") << QColor(255, 0, 0) << hervor;
    QTest::newRow("light, highlight: blue") << QColor(0, 0, 255) << hervor;
    QTest::newRow("light, highlight: yellow as it is") << QColor(255, 255, 0) << hervor;
}

// Readable after the adjustment, in the same hue, changed no more than
// needed; a colour that could be read stays exactly as it is.
void TestFensterplatz::lesbar()
{
    QFETCH(QColor, farbe);
    QFETCH(QColor, grund);

    const QColor l = horalo::lesbar(farbe, grund, kontrast_liste);
    const QByteArray wie = farbe.name().toLatin1() + " on " + grund.name().toLatin1() + " became "
                           + l.name().toLatin1() + ", contrast " + QByteArray::number(kontrast(l, grund));
    QVERIFY2(kontrast(l, grund) >= 3, wie);
    if (kontrast(farbe, grund) >= 3) {
        QCOMPARE(l, farbe);
        return;
    }
    QVERIFY2(kontrast(l, grund) < 3.2, wie);
    QCOMPARE(l.hslSaturation() == 0, farbe.hslSaturation() == 0);
    if (farbe.hslSaturation() > 0)
        QVERIFY2(std::abs(l.hslHue() - farbe.hslHue()) <= 2, wie);
}

// The list painted with a dark palette: a blue entry's text reads at 3:1,
// a black one in the palette's text colour; the window's pixels.
void TestFensterplatz::dunkleListe()
{
    const QPalette vorher = QApplication::palette();
    QApplication::setPalette(dunklePalette());
    neuesFenster();
    fenster->stundenplan().ersetzen("Dunkel",
                                 tabelleAus({eintrag("Mo", 495, "Analysis I", 0x00FF0000),
                                             eintrag("Di", 495, "Diffnum", 0x00800080),
                                             eintrag("Mi", 495, "Logik")}),
                                 QString());

    auto* liste = fenster->findChild<QListView*>(QStringLiteral("eintragListe"));
    QVERIFY(liste);
    // The focus frame is no part of the line's own painting.
    fenster->findChild<QWidget*>(QStringLiteral("titel"))->setFocus();
    const QImage bild = liste->viewport()->grab().toImage();
    if (const QString ablage = qEnvironmentVariable("HORALO_BILDER"); !ablage.isEmpty())
        fenster->grab().save(ablage + QStringLiteral("/liste-dunkel.png"));
    const qreal dpr = bild.devicePixelRatio();
    // The first line is selected, as after every Open: the highlight is its
    // background.
    for (int zeile = 0; zeile < 3; ++zeile) {
        const QRect r = liste->visualRect(liste->model()->index(zeile, 0));
        const QColor grund = liste->palette().color(zeile == 0 ? QPalette::Highlight : QPalette::Base);
        QCOMPARE(bild.pixelColor(int((r.right() - 1) * dpr), int(r.top() * dpr)), grund);
        // The text pixel that stands out most from the background.
        double best = 1;
        QColor fernste;
        for (int y = int(r.top() * dpr); y < int((r.bottom() + 1) * dpr); ++y)
            for (int x = int(r.left() * dpr); x < int((r.right() + 1) * dpr); ++x)
                if (const double k = kontrast(bild.pixelColor(x, y), grund); k > best) {
                    best = k;
                    fernste = bild.pixelColor(x, y);
                }
        QVERIFY2(best >= 3, qPrintable(QStringLiteral("line %1: %2, contrast %3").arg(zeile).arg(fernste.name()).arg(best)));
        if (zeile == 2)
            QCOMPARE(fernste, liste->palette().color(QPalette::Text));
        else
            QCOMPARE(fernste.hslHue(), zeile == 0 ? 240 : 300);
    }
    QApplication::setPalette(vorher);
}

void TestFensterplatz::kalenderHinweis_data()
{
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("light: the dark red as always") << false;
    QTest::newRow("dark: a red readable on the dark grey") << true;
}

void TestFensterplatz::kalenderHinweis()
{
    QFETCH(bool, dunkel);
    const QPalette vorher = QApplication::palette();
    if (dunkel)
        QApplication::setPalette(dunklePalette());
    Kalenderdialog d;
    auto* hinweis = d.findChild<QLabel*>(QStringLiteral("zeitraumHinweis"));
    QVERIFY(hinweis);
    const QColor schrift = hinweis->palette().color(QPalette::WindowText);
    const QColor grund = hinweis->palette().color(QPalette::Window);
    QApplication::setPalette(vorher);
    QVERIFY2(kontrast(schrift, grund) >= 4.5, qPrintable(schrift.name() + QStringLiteral(" on ") + grund.name()));
    QCOMPARE(schrift.hslHue(), 0);
    if (!dunkel)
        QCOMPARE(schrift, QColor(0xB0, 0x00, 0x00));
}

QTEST_MAIN(TestFensterplatz)
#include "test_fensterplatz.moc"
