// The "Termine" window on the document: a sitting through its fields and
// Hinzufügen/Ändern/Löschen, the list in its line form, the selected weekly
// entry's cancelled dates and span, the unsaved mark, Open and New.
#include "dokument/stundenplan.h"
#include "fenster/terminfenster.h"
#include "model/plan.h"

#include <QtTest>
#include <QtWidgets>

#include "fragenskript.h"

using namespace horalo;

namespace {

template <class T>
T* kind(QWidget& w, const char* name)
{
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    if (!k)
        qFatal("no %s", name);
    return k;
}

QStringList zeilen(QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void eintippen(QWidget& w, const char* name, const QString& text)
{
    QLineEdit* f = kind<QLineEdit>(w, name);
    f->selectAll();
    QTest::keyClicks(f, text);
}

}  // namespace

class TestTerminfenster : public QObject {
    Q_OBJECT

private slots:
    void hinzufuegenAendernLoeschen();
    void ausfallUndSpanne();
    void oeffnenUndNeu();
    void zugang();
};

void TestTerminfenster::hinzufuegenAendernLoeschen()
{
    Stundenplan plan;
    fenstertest::Skriptfragen fragen;
    Terminfenster w(plan, fragen);
    QCOMPARE(kind<QPushButton>(w, "aendernKnopf")->isEnabled(), false);

    kind<QDateEdit>(w, "datumFeld")->setDate(QDate(2027, 2, 8));
    QVERIFY(kind<QDateEdit>(w, "datumFeld")->calendarPopup());
    eintippen(w, "beginnFeld", QStringLiteral("1000"));
    eintippen(w, "dauerFeld", QStringLiteral("120"));
    eintippen(w, "vorlesungFeld", QStringLiteral("Analysis I"));
    eintippen(w, "typFeld", QStringLiteral("Klausur"));
    eintippen(w, "hoersaalFeld", QStringLiteral("HS 1"));
    QTest::mouseClick(kind<QPushButton>(w, "hinzufuegenKnopf"), Qt::LeftButton);
    QVERIFY(plan.ungespeichert());
    // An earlier one sorts in before it.
    kind<QDateEdit>(w, "datumFeld")->setDate(QDate(2026, 11, 9));
    eintippen(w, "typFeld", QStringLiteral("V"));
    eintippen(w, "hoersaalFeld", QStringLiteral("Audimax"));
    eintippen(w, "beginnFeld", QStringLiteral("815"));
    eintippen(w, "dauerFeld", QStringLiteral("90"));
    QTest::mouseClick(kind<QPushButton>(w, "hinzufuegenKnopf"), Qt::LeftButton);
    QListWidget* liste = kind<QListWidget>(w, "terminListe");
    QCOMPARE(zeilen(liste), (QStringList{"Mo 09.11.2026 08:15-09:45 (90 min)  Analysis I V / Audimax",
                                         "Mo 08.02.2027 10:00-12:00 (120 min) Analysis I Klausur / HS 1"}));
    QCOMPARE(liste->currentRow(), 0);

    // A line chosen loads its fields; Ändern moves it to its new date.
    liste->setCurrentRow(1);
    QCOMPARE(kind<QDateEdit>(w, "datumFeld")->date(), QDate(2027, 2, 8));
    QCOMPARE(kind<QLineEdit>(w, "typFeld")->text(), QStringLiteral("Klausur"));
    QCOMPARE(kind<QLineEdit>(w, "beginnFeld")->text(), QStringLiteral("1000"));
    kind<QDateEdit>(w, "datumFeld")->setDate(QDate(2026, 10, 1));
    QTest::mouseClick(kind<QPushButton>(w, "aendernKnopf"), Qt::LeftButton);
    QCOMPARE(plan.termine().front().Datum, (datum{2026, 10, 1}));
    QCOMPARE(plan.termine().front().Tag, std::string("Do"));
    QCOMPARE(liste->currentRow(), 0);

    QTest::mouseClick(kind<QPushButton>(w, "loeschenKnopf"), Qt::LeftButton);
    QCOMPARE(zeilen(liste), (QStringList{"Mo 09.11.2026 08:15-09:45 (90 min)  Analysis I V / Audimax"}));
    QCOMPARE(int(plan.termine().size()), 1);
}

void TestTerminfenster::ausfallUndSpanne()
{
    Stundenplan plan;
    plantype e;
    e.Tag = "Mo";
    e.Beginn = 495;
    e.Dauer = 90;
    e.Vorlesung = "Analysis I";
    plan.hinzufuegen(e);
    plan.gespeichert(QString());
    fenstertest::Skriptfragen fragen;
    Terminfenster w(plan, fragen);
    QVERIFY(!kind<QPushButton>(w, "ausfallHinzufuegen")->isEnabled());
    w.eintragSetzen(0);
    QVERIFY(kind<QLabel>(w, "eintragsZeile")->text().startsWith(QLatin1String("Mo 08:15-09:45")));

    kind<QDateEdit>(w, "ausfallDatum")->setDate(QDate(2026, 12, 7));
    QTest::mouseClick(kind<QPushButton>(w, "ausfallHinzufuegen"), Qt::LeftButton);
    kind<QDateEdit>(w, "ausfallDatum")->setDate(QDate(2026, 11, 9));
    QTest::mouseClick(kind<QPushButton>(w, "ausfallHinzufuegen"), Qt::LeftButton);
    QListWidget* ausfall = kind<QListWidget>(w, "ausfallListe");
    QCOMPARE(zeilen(ausfall), (QStringList{"fällt aus am 09.11.2026", "fällt aus am 07.12.2026"}));
    QVERIFY(plan.ungespeichert());
    ausfall->setCurrentRow(0);
    QTest::mouseClick(kind<QPushButton>(w, "ausfallEntfernen"), Qt::LeftButton);
    QCOMPARE(plan.eintrag(0)->Ausfall, (std::vector<datum>{{2026, 12, 7}}));

    // Its own first date; a last one before it is refused with a message.
    kind<QCheckBox>(w, "abAn")->setChecked(true);
    kind<QDateEdit>(w, "abFeld")->setDate(QDate(2026, 10, 26));
    QTest::mouseClick(kind<QPushButton>(w, "spanneUebernehmen"), Qt::LeftButton);
    QCOMPARE(plan.eintrag(0)->Ab, std::optional<datum>(datum{2026, 10, 26}));
    QVERIFY(!plan.eintrag(0)->Bis);
    kind<QCheckBox>(w, "bisAn")->setChecked(true);
    kind<QDateEdit>(w, "bisFeld")->setDate(QDate(2026, 10, 1));
    QTest::mouseClick(kind<QPushButton>(w, "spanneUebernehmen"), Qt::LeftButton);
    QCOMPARE(fragen.meldetexte(), QStringList{"Der letzte Tag liegt vor dem ersten."});
    QVERIFY(!plan.eintrag(0)->Bis);
    // Change in the main window keeps them.
    plantype neu = *plan.eintrag(0);
    neu.Hoersaal = "HS 2";
    neu.Ausfall.clear();
    plan.aendern(0, neu);
    QCOMPARE(zeilen(ausfall), QStringList{"fällt aus am 07.12.2026"});
}

void TestTerminfenster::oeffnenUndNeu()
{
    Stundenplan plan;
    fenstertest::Skriptfragen fragen;
    Terminfenster w(plan, fragen);
    plantabelle t;
    termintype s;
    s.Datum = {2027, 2, 8};
    s.Beginn = 600;
    s.Dauer = 120;
    s.Vorlesung = "Analysis I";
    s.Typ = "Klausur";
    s.Trennzeichen = "/";
    s.Hoersaal = "HS 1";
    termin_einfuegen(t, s);
    plan.ersetzen(QStringLiteral("WS"), t, QString());
    QCOMPARE(zeilen(kind<QListWidget>(w, "terminListe")),
             QStringList{"Mo 08.02.2027 10:00-12:00 (120 min) Analysis I Klausur / HS 1"});
    QVERIFY(!plan.ungespeichert());
    plan.leeren(QStringLiteral("Neu"));
    QCOMPARE(kind<QListWidget>(w, "terminListe")->count(), 0);
}

// Every field and list is named for a screen reader, and each has an
// access key through its label.
void TestTerminfenster::zugang()
{
    Stundenplan plan;
    fenstertest::Skriptfragen fragen;
    Terminfenster w(plan, fragen);
    for (QWidget* k : w.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(k) && !qobject_cast<QDateEdit*>(k->parentWidget()))
            QVERIFY2(!k->accessibleName().isEmpty(), qPrintable(k->objectName()));
    for (const char* name : {"terminListe", "ausfallListe", "datumFeld", "ausfallDatum", "abFeld", "bisFeld"})
        QVERIFY2(!kind<QWidget>(w, name)->accessibleName().isEmpty(), name);
    QStringList tasten;
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->buddy()) {
            const qsizetype i = l->text().indexOf(QLatin1Char('&'));
            QVERIFY2(i >= 0, qPrintable(l->text()));
            tasten << l->text().mid(i + 1, 1).toLower();
        }
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        const qsizetype i = b->text().indexOf(QLatin1Char('&'));
        if (i >= 0)
            tasten << b->text().mid(i + 1, 1).toLower();
    }
    QStringList einmal = tasten;
    einmal.removeDuplicates();
    QCOMPARE(einmal.size(), tasten.size());
}

QTEST_MAIN(TestTerminfenster)
#include "test_terminfenster.moc"
