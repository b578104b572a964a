// The entry form by keyboard and screen reader: Return adds as Hinzufügen
// does, Entf in the list deletes as Löschen does, and a begin or duration
// text that gives the default is said at the fields until the next edit.
#include "fenster/hauptfenster.h"
#include "model/plan.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

using namespace horalo;
using namespace fenstertest;

class TestFormular : public Fenstertest {
    Q_OBJECT

private slots:
    void init() { fensterAuf(); }
    void cleanup() { fensterZu(); }

    void returnFuegtHinzu_data();
    void returnFuegtHinzu();
    void entfLoescht_data();
    void entfLoescht();
    void vorgabeHinweis_data();
    void vorgabeHinweis();
    void vorgabeHinweisGehtBeimTippen();
    void auswahlMitBeschriftung_data();
    void auswahlMitBeschriftung();
    void farbfeldSagtFarbe();
    void fokusrahmen_data();
    void fokusrahmen();

private:
    QStringList zeilen() const { return anblick().zeilen; }
    void tippen(QWidget* ziel, int taste)
    {
        QApplication::setActiveWindow(fenster.get());
        ziel->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(ziel, Qt::Key(taste));
    }
};

void TestFormular::returnFuegtHinzu_data()
{
    QTest::addColumn<QByteArray>("feld");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("fuegtHinzu");

    for (const char* feld : {"beginnFeld", "dauerFeld", "vorlesungFeld", "typFeld", "trennzeichenFeld",
                             "hoersaalFeld"}) {
        QTest::newRow(qPrintable(QStringLiteral("Return in %1").arg(feld))) << QByteArray(feld) << int(Qt::Key_Return) << true;
        QTest::newRow(qPrintable(QStringLiteral("Enter in %1").arg(feld))) << QByteArray(feld) << int(Qt::Key_Enter) << true;
    }
    // The title is the timetable's, no field of an entry.
    QTest::newRow("Return in the title") << QByteArray("titel") << int(Qt::Key_Return) << false;
    QTest::newRow("another key") << QByteArray("vorlesungFeld") << int(Qt::Key_Tab) << false;
}

void TestFormular::returnFuegtHinzu()
{
    QFETCH(QByteArray, feld);
    QFETCH(int, taste);
    QFETCH(bool, fuegtHinzu);
    kind<QLineEdit>("vorlesungFeld")->setText(QStringLiteral("Analysis"));
    kind<QLineEdit>("beginnFeld")->setText(QStringLiteral("1015"));
    tippen(kind(feld.constData()), taste);
    QCOMPARE(zeilen(), fuegtHinzu ? QStringList{QStringLiteral("Mo 10:15-11:45 (90 min)  Analysis Typ / Hörsaal")}
                                  : QStringList());
}

void TestFormular::entfLoescht_data()
{
    QTest::addColumn<int>("zeile");  // selected before the key; -1: none
    QTest::addColumn<int>("taste");
    QTest::addColumn<QStringList>("bleiben");

    QTest::newRow("Entf deletes the selected line") << 1 << int(Qt::Key_Delete) << QStringList{"A", "C"};
    QTest::newRow("the last line") << 2 << int(Qt::Key_Delete) << QStringList{"A", "B"};
    // With lines, one is always selected; without, there is nothing to delete.
    QTest::newRow("an empty list: nothing") << -1 << int(Qt::Key_Delete) << QStringList{};
    QTest::newRow("Backspace is no Entf") << 1 << int(Qt::Key_Backspace) << QStringList{"A", "B", "C"};
}

void TestFormular::entfLoescht()
{
    QFETCH(int, zeile);
    QFETCH(int, taste);
    QFETCH(QStringList, bleiben);
    if (zeile >= 0)
        fenster->stundenplan().ersetzen(QStringLiteral("Plan"),
                                        tabelleAus({eintrag("Mo", 495, "A"), eintrag("Di", 495, "B"),
                                                    eintrag("Mi", 495, "C")}),
                                        QString());
    auto* liste = kind<QListView>("eintragListe");
    fenster->eintragZeigen(zeile);
    tippen(liste, taste);
    QStringList vorlesungen;
    for (int i = 0; i < fenster->tabelle().anzahl; ++i)
        vorlesungen << QString::fromStdString(fenster->tabelle().plan[static_cast<std::size_t>(i)].Vorlesung);
    QCOMPARE(vorlesungen, bleiben);
}

void TestFormular::vorgabeHinweis_data()
{
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("dauer");
    QTest::addColumn<QByteArray>("knopf");
    QTest::addColumn<QString>("hinweis");  // empty: none

    QTest::newRow("letters as begin") << "abc" << "90" << QByteArray("hinzufuegenKnopf")
                                      << "„abc“ ist keine Uhrzeit – 8:15 eingesetzt";
    QTest::newRow("letters as duration") << "1015" << "lang" << QByteArray("hinzufuegenKnopf")
                                         << "„lang“ ist keine Dauer – 90 min eingesetzt";
    QTest::newRow("both") << "halb zehn" << "ewig" << QByteArray("hinzufuegenKnopf")
                          << "„halb zehn“ ist keine Uhrzeit – 8:15 eingesetzt; „ewig“ ist keine Dauer – 90 min eingesetzt";
    QTest::newRow("an empty begin") << "" << "90" << QByteArray("hinzufuegenKnopf")
                                    << "„“ ist keine Uhrzeit – 8:15 eingesetzt";
    QTest::newRow("a time as people type it") << "9:30 Uhr" << "45 min" << QByteArray("hinzufuegenKnopf") << "";
    QTest::newRow("an hhmm number") << "1315" << "90" << QByteArray("hinzufuegenKnopf") << "";
    QTest::newRow("Ändern too") << "abc" << "90" << QByteArray("aendernKnopf")
                                << "„abc“ ist keine Uhrzeit – 8:15 eingesetzt";
}

void TestFormular::vorgabeHinweis()
{
    QFETCH(QString, beginn);
    QFETCH(QString, dauer);
    QFETCH(QByteArray, knopf);
    QFETCH(QString, hinweis);
    // In the evening, clear of every entry the rows add: the note would also
    // name a clash.
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), tabelleAus({eintrag("Fr", 1080, "Alt")}), QString());
    fenster->eintragZeigen(0);
    kind<QLineEdit>("beginnFeld")->setText(beginn);
    kind<QLineEdit>("dauerFeld")->setText(dauer);
    QTest::mouseClick(kind<QPushButton>(knopf.constData()), Qt::LeftButton);

    // Nothing blocks: no message, and the entry is taken with the default.
    QCOMPARE(fragen->meldetexte(), QStringList());
    auto* zeile = kind<QLabel>("vorgabeHinweis");
    QCOMPARE(zeile->isVisible(), !hinweis.isEmpty());
    if (hinweis.isEmpty())
        return;
    QCOMPARE(zeile->text(), hinweis);
    // At the fields: it starts above the begin field and covers no control.
    QCOMPARE(zeile->x(), kind("beginnFeld")->x());
    QVERIFY(zeile->geometry().bottom() < kind("beginnFeld")->geometry().top());
    QVERIFY(zeile->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A screen reader hears it as an alert, and finds it on the fields.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(zeile);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::AlertMessage);
    QCOMPARE(zugang->text(QAccessible::Name), hinweis);
    QCOMPARE(kind("beginnFeld")->accessibleDescription(), hinweis);
}

// Gone at the next edit of either field, and with it from the fields'
// descriptions.
void TestFormular::vorgabeHinweisGehtBeimTippen()
{
    for (const char* feld : {"beginnFeld", "dauerFeld"}) {
        kind<QLineEdit>("beginnFeld")->setText(QStringLiteral("abc"));
        QTest::mouseClick(kind<QPushButton>("hinzufuegenKnopf"), Qt::LeftButton);
        auto* zeile = kind<QLabel>("vorgabeHinweis");
        QVERIFY(zeile->isVisible());
        tippen(kind(feld), Qt::Key_1);
        QVERIFY2(!zeile->isVisible(), feld);
        QCOMPARE(kind("beginnFeld")->accessibleDescription(), QString());
        QCOMPARE(kind("dauerFeld")->accessibleDescription(), QString());
    }
}

// The day and week choices are heard with what they are, as the fields with
// their labels: "Tag: Mo", "Woche: jede Woche".
void TestFormular::auswahlMitBeschriftung_data()
{
    QTest::addColumn<QByteArray>("wahl");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("wert");
    QTest::newRow("day") << QByteArray("tagFeld") << "Tag" << "Mo";
    QTest::newRow("week") << QByteArray("wocheFeld") << "Woche" << "jede Woche";
}

void TestFormular::auswahlMitBeschriftung()
{
    QFETCH(QByteArray, wahl);
    QFETCH(QString, beschriftung);
    QFETCH(QString, wert);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(kind(wahl.constData()));
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::ComboBox);
    QStringList beschriftungen;
    for (const auto& [ziel, art] : zugang->relations(QAccessible::Label))
        beschriftungen << ziel->text(QAccessible::Name);
    QCOMPARE(beschriftungen, QStringList{beschriftung});
    QCOMPARE(zugang->text(QAccessible::Value), wert);
    // No label shows in the form, which keeps its controls where they were.
    auto* label = kind<QLabel>((wahl + "Beschriftung").constData());
    QVERIFY(!label->isVisible());
}

// The swatch is named by its colour, as chosen, as an entry shows it, and
// back at New.
void TestFormular::farbfeldSagtFarbe()
{
    QWidget* feld = kind("farbfeld");
    const auto name = [feld] {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
        return zugang ? zugang->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(), QStringLiteral("Textfarbe: Schwarz"));
    fragen->farben << QColor(0x00, 0x00, 0x8B);
    QTest::mouseClick(kind<QPushButton>("textfarbeKnopf"), Qt::LeftButton);
    QCOMPARE(name(), QStringLiteral("Textfarbe: Dunkelblau"));
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), tabelleAus({eintrag("Mo", 495, "Rot", 0x0000FF)}),
                                    QString());
    fenster->eintragZeigen(0);
    QCOMPARE(name(), QStringLiteral("Textfarbe: Rot"));
    aktion("neu1")->trigger();
    QCOMPARE(name(), QStringLiteral("Textfarbe: Schwarz"));
}

// A button with the keyboard focus shows a frame of white and black inside
// its edge, which stands out on a light and on a dark scheme alike; the
// others show none.
void TestFormular::fokusrahmen_data()
{
    QTest::addColumn<QByteArray>("knopf");
    QTest::addColumn<bool>("dunkel");
    for (const char* knopf : {"textfarbeKnopf", "loeschenKnopf", "aendernKnopf", "hinzufuegenKnopf"})
        for (const bool dunkel : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(knopf, dunkel ? "dark" : "light")))
                << QByteArray(knopf) << dunkel;
}

void TestFormular::fokusrahmen()
{
    QFETCH(QByteArray, knopf);
    QFETCH(bool, dunkel);
    if (dunkel)
        fenster->setPalette(dunklePalette());
    auto* k = kind<QPushButton>(knopf.constData());
    // The pixels of the frame's top line, three inside the edge.
    const auto linie = [k] {
        const QImage bild = k->grab().toImage();
        const qreal dpr = bild.devicePixelRatio();
        int schwarz = 0, weiss = 0;
        for (int x = 6; x < k->width() - 6; ++x) {
            const QColor c = bild.pixelColor(int(x * dpr), int(3 * dpr));
            schwarz += c == QColor(Qt::black);
            weiss += c == QColor(Qt::white);
        }
        return std::pair{schwarz, weiss};
    };
    QApplication::setActiveWindow(fenster.get());
    kind("vorlesungFeld")->setFocus(Qt::TabFocusReason);
    QVERIFY(!k->hasFocus());
    QCOMPARE(linie().first, 0);
    k->setFocus(Qt::TabFocusReason);
    QVERIFY(k->hasFocus());
    const auto [schwarz, weiss] = linie();
    QVERIFY2(schwarz >= (k->width() - 12) / 3, qPrintable(QString::number(schwarz)));
    QVERIFY2(weiss >= (k->width() - 12) / 3, qPrintable(QString::number(weiss)));
}

QTEST_MAIN(TestFormular)
#include "test_formular.moc"
