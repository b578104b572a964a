// Clashes in the main window: the list line's mark, tool tip and spoken
// name, and the note Hinzufügen and Ändern give without asking anything.
#include "fenster/hauptfenster.h"
#include "model/plan.h"
#include "zeichnung/wochenzeichnung.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

using namespace horalo;
using namespace fenstertest;

class TestUeberschneidungFenster : public Fenstertest {
    Q_OBJECT

private slots:
    void init() { fensterAuf(); }
    void cleanup() { fensterZu(); }

    void listenzeile();
    void hinweis_data();
    void hinweis();

private:
    QVariant daten(int zeile, int rolle) const
    {
        const auto* liste = kind<QListView>("eintragListe");
        return liste->model()->index(zeile, 0).data(rolle);
    }
    // Pixels of the clash colour (on a light or a dark line) in line `zeile`
    // of the list as it shows.
    int markpixel(int zeile) const
    {
        auto* liste = kind<QListView>("eintragListe");
        const QRect r = liste->visualRect(liste->model()->index(zeile, 0));
        const QImage bild = liste->viewport()->grab().toImage();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right() && x < bild.width(); ++x)
                n += QColor(bild.pixel(x, y)) == ueberschneidungsfarbe(false)
                     || QColor(bild.pixel(x, y)) == ueberschneidungsfarbe(true);
        return n;
    }
};

void TestUeberschneidungFenster::listenzeile()
{
    plantype labor_a = eintrag("Di", 840, "Labor", 0, 120), labor_b = eintrag("Di", 840, "Physiklabor", 0, 120);
    labor_a.Woche = wochenart::A;
    labor_b.Woche = wochenart::B;
    fenster->stundenplan().ersetzen(
        QStringLiteral("Plan"),
        tabelleAus({eintrag("Mo", 495, "Analysis I"), eintrag("Mo", 540, "Sprechstunde", 0, 30), labor_a, labor_b}),
        QString());
    const QString analysis = daten(0, Qt::DisplayRole).toString();
    QCOMPARE(daten(0, Qt::ToolTipRole).toString(), QStringLiteral("Überschneidung mit Sprechstunde V (Mo 9:00–9:30)"));
    QCOMPARE(daten(1, Qt::ToolTipRole).toString(), QStringLiteral("Überschneidung mit Analysis I V (Mo 8:15–9:45)"));
    QCOMPARE(daten(0, Qt::AccessibleTextRole).toString(),
             analysis + QStringLiteral(", Überschneidung mit Sprechstunde V (Mo 9:00–9:30)"));
    // The line's text stays the list's own.
    QVERIFY(!analysis.contains(QStringLiteral("Überschneidung")));
    // The A- and the B-week lab share a slot without a clash.
    for (const int zeile : {2, 3}) {
        QVERIFY(!daten(zeile, Qt::ToolTipRole).isValid());
        QCOMPARE(daten(zeile, Qt::AccessibleTextRole).toString(), daten(zeile, Qt::DisplayRole).toString());
    }
    QVERIFY(markpixel(0) > 10);
    QVERIFY(markpixel(1) > 10);
    QCOMPARE(markpixel(2), 0);
    QCOMPARE(markpixel(3), 0);

    // Deleting one ends the other's clash too.
    fenster->eintragZeigen(1);
    kind<QPushButton>("loeschenKnopf")->click();
    QCOMPARE(daten(0, Qt::DisplayRole).toString(), analysis);
    QVERIFY(!daten(0, Qt::ToolTipRole).isValid());
    QCOMPARE(markpixel(0), 0);
}

void TestUeberschneidungFenster::hinweis_data()
{
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("dauer");
    QTest::addColumn<int>("woche");  // the week field's line: every, A, B
    QTest::addColumn<QByteArray>("knopf");
    QTest::addColumn<QString>("hinweis");  // empty: none
    QTest::newRow("Hinzufügen in the lecture's slot")
        << "900" << "60" << 0 << QByteArray("hinzufuegenKnopf") << "Überschneidung mit Analysis I V (Mo 8:15–9:45)";
    QTest::newRow("Hinzufügen beside it") << "1200" << "60" << 0 << QByteArray("hinzufuegenKnopf") << "";
    QTest::newRow("an A-week entry against the A-week lab")
        << "1000" << "60" << 1 << QByteArray("hinzufuegenKnopf") << "Überschneidung mit Labor V (Mo 10:00–12:00)";
    QTest::newRow("a B-week entry in the A-week lab's slot") << "1000" << "60" << 2 << QByteArray("hinzufuegenKnopf")
                                                          << "";
    QTest::newRow("Ändern into the lab's slot")
        << "1030" << "60" << 0 << QByteArray("aendernKnopf") << "Überschneidung mit Labor V (Mo 10:00–12:00)";
    QTest::newRow("with the default's note before it")
        << "abc" << "90" << 0 << QByteArray("hinzufuegenKnopf")
        << "„abc“ ist keine Uhrzeit – 8:15 eingesetzt; Überschneidung mit Analysis I V (Mo 8:15–9:45)";
}

void TestUeberschneidungFenster::hinweis()
{
    QFETCH(QString, beginn);
    QFETCH(QString, dauer);
    QFETCH(int, woche);
    QFETCH(QByteArray, knopf);
    QFETCH(QString, hinweis);
    plantype labor = eintrag("Mo", 600, "Labor", 0, 120);
    labor.Woche = wochenart::A;
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"),
                                    tabelleAus({eintrag("Mo", 495, "Analysis I"), labor, eintrag("Fr", 600, "Alt")}),
                                    QString());
    fenster->eintragZeigen(2);
    kind<QComboBox>("tagFeld")->setCurrentIndex(0);
    kind<QComboBox>("wocheFeld")->setCurrentIndex(woche);
    kind<QLineEdit>("beginnFeld")->setText(beginn);
    kind<QLineEdit>("dauerFeld")->setText(dauer);
    QTest::mouseClick(kind<QPushButton>(knopf.constData()), Qt::LeftButton);
    QCOMPARE(fenster->tabelle().anzahl, knopf == "aendernKnopf" ? 3 : 4);
    // A note, nothing to answer: no message, no question.
    QCOMPARE(fragen->meldetexte(), QStringList());
    QCOMPARE(fragen->fragenamen(), QStringList());
    auto* zeile = kind<QLabel>("vorgabeHinweis");
    QCOMPARE(zeile->isVisible(), !hinweis.isEmpty());
    if (!hinweis.isEmpty())
        QCOMPARE(zeile->text(), hinweis);
}

QTEST_MAIN(TestUeberschneidungFenster)
#include "test_ueberschneidung_fenster.moc"
