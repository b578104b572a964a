// The week window's calendar week of the semester: which boxes a week shows,
// what a screen reader hears of them, the bar that leafs through the weeks,
// and the clash marks.
#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "seite/wochenansicht.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <QAccessible>

using namespace horalo;
using fenstertest::ohneFrist;

Q_DECLARE_METATYPE(horalo::datum)

namespace {

datum am(int j, int m, int t)
{
    return {j, m, t};
}

plantype eintrag(const char* tag, int beginn, int dauer, const char* vorlesung, const char* typ, const char* saal,
                 wochenart woche = wochenart::jede)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = typ;
    e.Trennzeichen = "/";
    e.Hoersaal = saal;
    e.Woche = woche;
    return e;
}

// Winter 2026/27 in Saxony: lectures from Monday 19 October (an A-week) to
// Friday 12 February, the Christmas break, Buß- und Bettag on Wednesday 18
// November; a tutorial cancelled on 12 November; the exam on Monday 8
// February from 9:00, in the lecture's slot.
plantabelle semester()
{
    plantabelle t;
    plantype tutorium = eintrag("Do", 720, 90, "Tutorium", "T", "R 1");
    tutorium.Ausfall = {am(2026, 11, 12)};
    for (const plantype& e : {eintrag("Mo", 495, 90, "Analysis I", "V", "Audimax"),
                              eintrag("Di", 840, 120, "Labor", "P", "PC-Pool", wochenart::A),
                              eintrag("Di", 840, 120, "Physiklabor", "P", "Keller", wochenart::B),
                              eintrag("Mi", 600, 90, "Algebra", "V", "HS 2"), tutorium})
        einfuegen(t, e);
    termintype klausur;
    klausur.Datum = am(2027, 2, 8);
    static_cast<plantype&>(klausur) = eintrag("Mo", 540, 120, "Analysis I", "Klausur", "HS 1");
    termin_einfuegen(t, klausur);
    t.semester.von = am(2026, 10, 19);
    t.semester.bis = am(2027, 2, 12);
    t.semester.land = "SN";
    t.semester.frei = {{am(2026, 12, 21), am(2027, 1, 3)}};
    return t;
}

}  // namespace

class TestEchteWoche : public QObject {
    Q_OBJECT

    std::unique_ptr<Stundenplan> plan;
    std::unique_ptr<Wochenansicht> woche;

    Wochenansicht* oeffnen(const plantabelle& t)
    {
        plan = std::make_unique<Stundenplan>();
        plan->ersetzen(QStringLiteral("Winter"), t, QString());
        woche = std::make_unique<Wochenansicht>(*plan);
        woche->aktualisieren();
        woche->show();
        if (!QTest::qWaitForWindowExposed(woche.get(), ohneFrist))
            return nullptr;
        return woche.get();
    }
    static QStringList ansagen(const Wochenansicht* w)
    {
        QStringList n;
        for (int k = 0; k < w->kastenzahl(); ++k)
            n << w->ansage(k);
        return n;
    }

private slots:
    void cleanup()
    {
        woche.reset();
        plan.reset();
    }
    void wochen_data();
    void wochen();
    void ohneSemester();
    void blaettern();
    void zugang();
    void ueberschneidung();
    void feiertagsspalte();
    void tagesnamen_data();
    void tagesnamen();
    void leiste_data();
    void leiste();
};

void TestEchteWoche::wochen_data()
{
    QTest::addColumn<datum>("tag");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QStringList>("kaesten");
    QTest::newRow("an A-week") << am(2026, 11, 4) << QStringLiteral("KW 45 · 2.–8. November 2026 · A-Woche")
                               << QStringList{"Montag, 2. November 2026, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax",
                                              "Dienstag, 3. November 2026, 14:00 bis 16:00, Labor, Praktikum, PC-Pool, A-Woche",
                                              "Mittwoch, 4. November 2026, 10:00 bis 11:30, Algebra, Vorlesung, HS 2",
                                              "Donnerstag, 5. November 2026, 12:00 bis 13:30, Tutorium, Tutorium, R 1"};
    QTest::newRow("a B-week with a cancelled date")
        << am(2026, 11, 9) << QStringLiteral("KW 46 · 9.–15. November 2026 · B-Woche")
        << QStringList{"Montag, 9. November 2026, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax",
                       "Dienstag, 10. November 2026, 14:00 bis 16:00, Physiklabor, Praktikum, Keller, B-Woche",
                       "Mittwoch, 11. November 2026, 10:00 bis 11:30, Algebra, Vorlesung, HS 2"};
    QTest::newRow("a holiday") << am(2026, 11, 20) << QStringLiteral("KW 47 · 16.–22. November 2026 · A-Woche")
                               << QStringList{"Montag, 16. November 2026, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax",
                                              "Dienstag, 17. November 2026, 14:00 bis 16:00, Labor, Praktikum, PC-Pool, A-Woche",
                                              "Donnerstag, 19. November 2026, 12:00 bis 13:30, Tutorium, Tutorium, R 1"};
    QTest::newRow("the free period") << am(2026, 12, 22)
                                     << QStringLiteral("KW 52 · 21.–27. Dezember 2026 · B-Woche") << QStringList{};
    QTest::newRow("the exam week, the exam in the lecture's slot")
        << am(2027, 2, 8) << QStringLiteral("KW 6 · 8.–14. Februar 2027 · A-Woche")
        << QStringList{"Montag, 8. Februar 2027, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax, Überschneidung mit "
                       "Analysis I Klausur (Mo 08.02.2027 9:00–11:00)",
                       "Montag, 8. Februar 2027, 9:00 bis 11:00, Analysis I, Klausur, HS 1, einzelner Termin, "
                       "Überschneidung mit Analysis I V (Mo 8:15–9:45)",
                       "Dienstag, 9. Februar 2027, 14:00 bis 16:00, Labor, Praktikum, PC-Pool, A-Woche",
                       "Mittwoch, 10. Februar 2027, 10:00 bis 11:30, Algebra, Vorlesung, HS 2",
                       "Donnerstag, 11. Februar 2027, 12:00 bis 13:30, Tutorium, Tutorium, R 1"};
}

void TestEchteWoche::wochen()
{
    QFETCH(datum, tag);
    QFETCH(QString, kopf);
    QFETCH(QStringList, kaesten);
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    // With a lecture period the window opens on a calendar week.
    QVERIFY(w->echteWoche());
    w->wocheZeigen(tag);
    QCOMPARE(w->wochenkopf(), kopf);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("wochenkopf"))->text(), kopf);
    QCOMPARE(ansagen(w), kaesten);
    // Another timetable of the same semester opens on the present week
    // again, within the semester's.
    plan->ersetzen(QStringLiteral("Winter"), semester(), QString());
    const QDate heute = QDate::currentDate();
    datum erwartet = wochenmontag({heute.year(), heute.month(), heute.day()});
    if (erwartet < am(2026, 10, 19))
        erwartet = am(2026, 10, 19);
    if (am(2027, 2, 8) < erwartet)
        erwartet = am(2027, 2, 8);
    QCOMPARE(w->woche().montag, erwartet);
    // A dated sitting's box is marked as one and chooses no weekly entry.
    for (int k = 0; k < w->kastenzahl(); ++k) {
        QCOMPARE(w->kaesten()[std::size_t(k)].datiert, w->herkunft(k).termin >= 0);
        QCOMPARE(w->kaesten()[std::size_t(k)].ueberschneidung, !w->ueberschneidungen(k).empty());
        QCOMPARE(w->eintrag(k) < 0, w->herkunft(k).termin >= 0);
    }
}

// Without a lecture period the window is the plain week as before: no bar,
// the drawing from the top, every entry (both labs) in its box.
void TestEchteWoche::ohneSemester()
{
    plantabelle t = semester();
    t.semester = {};
    Wochenansicht* w = oeffnen(t);
    QVERIFY(w);
    QVERIFY(!w->hatSemester());
    QVERIFY(!w->echteWoche());
    QVERIFY(!w->leiste());
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("wochenleiste"))->isHidden());
    QCOMPARE(w->kastenzahl(), 5);
    QCOMPARE(w->wochenkopf(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->childCount(), 5);
    // The A- and the B-week lab in one slot do not clash; without a period
    // the exam may fall on the lecture, and does.
    QStringList markiert;
    for (int k = 0; k < w->kastenzahl(); ++k)
        if (!w->ueberschneidungen(k).empty())
            markiert << QString::fromStdString(plan->tabelle().plan[std::size_t(w->eintrag(k))].Vorlesung);
    QCOMPARE(markiert, QStringList{"Analysis I"});
}

void TestEchteWoche::blaettern()
{
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    w->wocheZeigen(am(2026, 11, 11));
    QCOMPARE(w->woche().kw, 46);
    w->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), ohneFrist);
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(w->woche().kw, 47);
    QTest::keyClick(w, Qt::Key_PageUp);
    QTest::keyClick(w, Qt::Key_PageUp);
    QCOMPARE(w->woche().kw, 45);
    w->findChild<QToolButton*>(QStringLiteral("naechsteWoche"))->click();
    QCOMPARE(w->woche().montag, am(2026, 11, 9));
    w->findChild<QToolButton*>(QStringLiteral("vorigeWoche"))->click();
    QCOMPARE(w->woche().montag, am(2026, 11, 2));
    // Across the year's end.
    w->wocheZeigen(am(2026, 12, 30));
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(w->woche().montag, am(2027, 1, 4));
    QCOMPARE(w->woche().kw, 1);
    // "Heute": the present week, whatever it is.
    w->findChild<QPushButton*>(QStringLiteral("heute"))->click();
    const QDate heute = QDate::currentDate();
    const QDate montag = heute.addDays(1 - heute.dayOfWeek());
    QCOMPARE(w->woche().montag, am(montag.year(), montag.month(), montag.day()));
    // The check box goes back to the plain week, which leafs nowhere, and
    // comes back to the week it left.
    w->wocheZeigen(am(2026, 11, 11));
    auto* kalenderwoche = w->findChild<QCheckBox*>(QStringLiteral("kalenderwoche"));
    QVERIFY(kalenderwoche->isChecked());
    kalenderwoche->click();
    QVERIFY(!w->echteWoche());
    QCOMPARE(w->kastenzahl(), 5);
    QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("naechsteWoche"))->isEnabled());
    QTest::keyClick(w, Qt::Key_PageDown);
    QVERIFY(!w->echteWoche());
    kalenderwoche->click();
    QVERIFY(w->echteWoche());
    QCOMPARE(w->woche().kw, 46);
    // An edit keeps the week shown.
    plantype neu = eintrag("Fr", 600, 60, "Seminar", "S", "R 2");
    plan->hinzufuegen(neu);
    QCOMPARE(w->woche().kw, 46);
    QCOMPARE(w->ansage(w->kastenzahl() - 1),
             QStringLiteral("Freitag, 13. November 2026, 10:00 bis 11:00, Seminar, Seminar, R 2"));
}

void TestEchteWoche::zugang()
{
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    w->wocheZeigen(am(2026, 11, 9));
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(liste->text(QAccessible::Name),
             QStringLiteral("Wochenansicht – Winter – KW 46 · 9.–15. November 2026 · B-Woche"));
    // The boxes, then the bar with its controls.
    QCOMPARE(liste->childCount(), w->kastenzahl() + 1);
    QAccessibleInterface* leiste = liste->child(w->kastenzahl());
    QCOMPARE(leiste->object(), w->leiste());
    QCOMPARE(liste->indexOfChild(leiste), w->kastenzahl());
    QStringList namen;
    for (int i = 0; i < leiste->childCount(); ++i)
        namen << leiste->child(i)->text(QAccessible::Name);
    for (const char* name : {"Vorige Woche", "Nächste Woche", "Heute", "Kalenderwoche"})
        QVERIFY2(namen.contains(QString::fromUtf8(name)), qPrintable(namen.join(u'|')));
    QCOMPARE(liste->child(0)->text(QAccessible::Name), w->ansage(0));
    // Leafing on, the list's name is the next week's.
    w->blaettern(1);
    QCOMPARE(liste->text(QAccessible::Name),
             QStringLiteral("Wochenansicht – Winter – KW 47 · 16.–22. November 2026 · A-Woche"));
    // The boxes lie below the bar.
    QVERIFY(w->rahmen(0).top() > w->leiste()->geometry().bottom());
}

// The list's clash marks in the plain week: the exam against the lecture
// it falls on; nothing for the two labs.
void TestEchteWoche::ueberschneidung()
{
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    w->echteWocheZeigen(false);
    QStringList markiert;
    for (int k = 0; k < w->kastenzahl(); ++k)
        if (w->kaesten()[std::size_t(k)].ueberschneidung)
            markiert << w->ansage(k);
    QCOMPARE(markiert, QStringList{"Montag, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax, Überschneidung mit "
                                   "Analysis I Klausur (Mo 08.02.2027 9:00–11:00)"});
    // The mark: the clash colour in the box's top right corner.
    w->wocheZeigen(am(2027, 2, 8));
    const QImage bild = w->grab().toImage();
    const QRect r = w->rahmen(0);
    QCOMPARE(QColor(bild.pixel(r.right() - 3, r.top() + 3)), ueberschneidungsfarbe(false));
    QVERIFY(QColor(bild.pixel(r.left() + 3, r.bottom() - 3)) != ueberschneidungsfarbe(false));
}

// A holiday's column is washed and carries its name; a lecture day's not.
void TestEchteWoche::feiertagsspalte()
{
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    w->resize(1200, 700);
    w->wocheZeigen(am(2026, 11, 18));
    const QImage bild = w->grab().toImage();
    const QRect stunden = w->stundenflaeche();
    const int breite = stunden.width() / 5;
    const auto grund = [&](int spalte) {
        return QColor(bild.pixel(stunden.left() + spalte * breite + breite / 2, stunden.bottom() - 4));
    };
    QCOMPARE(grund(0), QColor(Qt::white));
    QVERIFY(grund(2) != QColor(Qt::white));
    // Its name in dark text at the column's top.
    int dunkel = 0;
    for (int y = stunden.top(); y < stunden.top() + stunden.height() / 8; ++y)
        for (int x = stunden.left() + 2 * breite + 4; x < stunden.left() + 3 * breite - 4; ++x)
            dunkel += qGray(bild.pixel(x, y)) < 100;
    QVERIFY2(dunkel > 30, qPrintable(QString::number(dunkel)));
}

// A free day's name stands whole or cut with "…" on lines that fit its
// column, at the width the window opens with on a small screen too; never
// clipped at both ends.
void TestEchteWoche::tagesnamen_data()
{
    QTest::addColumn<datum>("tag");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QStringList>("namen");
    const QStringList pause{"vorlesungsfrei", "vorlesungsfrei", "vorlesungsfrei", "vorlesungsfrei",
                            "1. Weihnachtstag"};
    QTest::newRow("the free period, narrow") << am(2026, 12, 22) << 559 << pause;
    QTest::newRow("the free period, wide") << am(2026, 12, 22) << 1200 << pause;
    QTest::newRow("a holiday, narrow") << am(2026, 11, 18) << 559 << QStringList{QStringLiteral("Buß- und Bettag")};
    QTest::newRow("a holiday, very narrow") << am(2026, 11, 18) << 300 << QStringList{QStringLiteral("Buß- und Bettag")};
}

void TestEchteWoche::tagesnamen()
{
    QFETCH(datum, tag);
    QFETCH(int, breite);
    QFETCH(QStringList, namen);
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    w->resize(breite, 640);
    w->wocheZeigen(tag);
    const QImage bild = w->grab().toImage();
    QStringList gesehen;
    for (const Tagesname& n : w->tagesnamen()) {
        const QString name = namen.value(int(gesehen.size()));
        gesehen << name;
        QVERIFY(!n.zeilen.isEmpty());
        const QFontMetricsF fm(n.schrift, w);
        for (const QString& z : n.zeilen)
            QVERIFY2(fm.horizontalAdvance(z) <= n.flaeche.width(), qPrintable(z));
        const QString text = n.zeilen.join(u' ');
        if (text != name) {
            QVERIFY2(text.endsWith(QStringLiteral("…")), qPrintable(text));
            QVERIFY2(name.startsWith(text.chopped(1).trimmed()), qPrintable(text));
        }
        // No ink on the edges of the name's room where the column beside
        // them is light (not a grid line): nothing runs out of it.
        const int unten = n.flaeche.top() + int(n.zeilen.size()) * n.zeilenhoehe;
        const auto dunkel = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 128; };
        for (int y = n.flaeche.top(); y < unten; ++y)
            for (const auto& [x, daneben] : {std::pair{n.flaeche.left(), n.flaeche.left() - 1},
                                             std::pair{n.flaeche.right(), n.flaeche.right() + 1}})
                QVERIFY2(!dunkel(x, y) || dunkel(daneben, y),
                         qPrintable(QStringLiteral("%1,%2 in %3").arg(x).arg(y).arg(text)));
    }
    QCOMPARE(gesehen, namen);
}

// The bar's controls never lie over one another: where the window is
// narrower than the longest heading needs, the heading is cut with "…",
// whole in its tool tip and for a screen reader; with room it keeps one
// width, so the arrows stay where they are from week to week.
void TestEchteWoche::leiste_data()
{
    QTest::addColumn<int>("breite");
    QTest::newRow("as it opens on a 1366 x 768 screen") << 559;
    QTest::newRow("narrower still") << 420;
    QTest::newRow("wide") << 1200;
}

void TestEchteWoche::leiste()
{
    QFETCH(int, breite);
    Wochenansicht* w = oeffnen(semester());
    QVERIFY(w);
    w->resize(breite, 640);
    // The longest heading of the semester.
    w->wocheZeigen(am(2026, 12, 30));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWidget* leiste = w->leiste();
    QVERIFY(leiste);
    QList<QWidget*> teile;
    for (QWidget* t : leiste->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (t->isVisible())
            teile << t;
    QCOMPARE(teile.size(), 5);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        QVERIFY2(leiste->rect().contains(teile[i]->geometry()), qPrintable(teile[i]->objectName()));
        for (qsizetype j = i + 1; j < teile.size(); ++j)
            QVERIFY2(!teile[i]->geometry().intersects(teile[j]->geometry()),
                     qPrintable(teile[i]->objectName() + u' ' + teile[j]->objectName()));
    }
    const auto* kopf = w->findChild<QLabel*>(QStringLiteral("wochenkopf"));
    const QString ganz = w->wochenkopf();
    QCOMPARE(ganz, QStringLiteral("KW 53 · 28. Dezember 2026 – 3. Januar 2027 · A-Woche"));
    const QString text = kopf->text();
    QVERIFY2(QFontMetrics(kopf->font()).horizontalAdvance(text) <= kopf->contentsRect().width(), qPrintable(text));
    if (text == ganz) {
        QCOMPARE(kopf->toolTip(), QString());
    } else {
        QVERIFY2(text.endsWith(QStringLiteral("…")) && ganz.startsWith(text.chopped(1)), qPrintable(text));
        QCOMPARE(kopf->toolTip(), ganz);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(kopf))->text(QAccessible::Name), ganz);
    if (breite >= 1200) {
        QCOMPARE(text, ganz);
        const int x = w->findChild<QToolButton*>(QStringLiteral("naechsteWoche"))->x();
        w->wocheZeigen(am(2026, 11, 4));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(kopf->text(), w->wochenkopf());
        QCOMPARE(w->findChild<QToolButton*>(QStringLiteral("naechsteWoche"))->x(), x);
    }
}

QTEST_MAIN(TestEchteWoche)
#include "test_echte_woche.moc"
