// Which sittings a calendar week of the semester holds, and which of them
// clash: tables of weeks and slots over one winter semester in Saxony.
#include "kalender/kalender.h"
#include "kalender/ueberschneidung.h"
#include "kalender/wochentermine.h"
#include "model/plan.h"

#include "kalenderleser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>
#include <QtTest>

#include <map>
#include <set>

using namespace horalo;

Q_DECLARE_METATYPE(horalo::datum)
Q_DECLARE_METATYPE(std::vector<horalo::plantype>)
Q_DECLARE_METATYPE(std::vector<horalo::termintype>)

namespace {

QString von1252(const std::string& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

datum am(int j, int m, int t)
{
    return {j, m, t};
}

plantype eintrag(const char* tag, int beginn, int dauer, const char* vorlesung, wochenart woche = wochenart::jede)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Woche = woche;
    return e;
}

termintype sitzung(datum d, int beginn, int dauer, const char* vorlesung)
{
    termintype s;
    s.Datum = d;
    s.Beginn = beginn;
    s.Dauer = dauer;
    s.Vorlesung = vorlesung;
    s.Typ = "Klausur";
    return s;
}

// Lectures from Monday 19 October 2026 (its week an A-week) to Friday 12
// February 2027, Saxony's holidays (Buß- und Bettag on Wednesday 18
// November), the Christmas break.
semesterlage winter()
{
    return {am(2026, 10, 19), am(2027, 2, 12), bundesland::SN, {{am(2026, 12, 21), am(2027, 1, 3)}}};
}

plantabelle semesterplan()
{
    plantabelle t;
    plantype tutorium = eintrag("Do", 720, 90, "Tutorium");
    tutorium.Ausfall = {am(2026, 11, 12)};
    plantype seminar = eintrag("Fr", 600, 90, "Seminar");
    seminar.Ab = am(2026, 11, 20);
    seminar.Bis = am(2027, 1, 29);
    for (const plantype& e : {eintrag("Mo", 495, 90, "Analysis"), eintrag("Di", 840, 120, "Labor A", wochenart::A),
                              eintrag("Di", 840, 120, "Labor B", wochenart::B), eintrag("Mi", 600, 90, "Algebra"),
                              tutorium, seminar})
        einfuegen(t, e);
    termin_einfuegen(t, sitzung(am(2027, 2, 8), 600, 120, "Analysis"));
    termin_einfuegen(t, sitzung(am(2026, 11, 14), 540, 360, "Blockseminar"));
    return t;
}

// "Mo Analysis": a weekly entry on its day; "2027-02-08 Analysis Klausur": a
// dated sitting.
QStringList beschreiben(const plantabelle& t, const kalenderwoche& w)
{
    QStringList out;
    for (const wochentermin& k : w.termine) {
        if (k.eintrag >= 0) {
            out << QString::fromLatin1(tagname(t.plan[std::size_t(k.eintrag)].Tag)) + u' '
                       + von1252(t.plan[std::size_t(k.eintrag)].Vorlesung);
        } else {
            const termintype& s = t.termine[std::size_t(k.termin)];
            out << QString::fromStdString(datum_text(k.tag)) + u' ' + von1252(s.Vorlesung) + u' ' + von1252(s.Typ);
        }
    }
    return out;
}

QStringList tagesarten(const kalenderwoche& w)
{
    QStringList out;
    for (const tageslage& l : w.tage) {
        switch (l.art) {
        case tagesart::vorlesung: out << QStringLiteral("-"); break;
        case tagesart::feiertag: out << von1252(l.name); break;
        case tagesart::vorlesungsfrei: out << QStringLiteral("frei"); break;
        case tagesart::ausserhalb: out << QStringLiteral("au\u00DFer"); break;
        }
    }
    return out;
}

}  // namespace

class TestWochentermine : public QObject {
    Q_OBJECT

private slots:
    void woche_data();
    void woche();
    void titel_data();
    void titel();
    void wieDerKalender();
    void ueberschneidungen_data();
    void ueberschneidungen();
    void jeEintrag();
};

void TestWochentermine::woche_data()
{
    QTest::addColumn<datum>("tag");
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("termine");
    QTest::addColumn<QStringList>("tage");
    const QStringList lehre{"-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("an A-week: the A-lab, no seminar before its first date")
        << am(2026, 11, 4) << int(wochenart::A)
        << QStringList{"Mo Analysis", "Di Labor A", "Mi Algebra", "Do Tutorium"} << lehre;
    QTest::newRow("a B-week: the B-lab; the tutorial's cancelled date; a Saturday block")
        << am(2026, 11, 9) << int(wochenart::B)
        << QStringList{"Mo Analysis", "Di Labor B", "Mi Algebra", "2026-11-14 Blockseminar Klausur"} << lehre;
    QTest::newRow("a holiday: Buß- und Bettag takes Wednesday; the seminar's first date")
        << am(2026, 11, 22) << int(wochenart::A)
        << QStringList{"Mo Analysis", "Di Labor A", "Do Tutorium", "Fr Seminar"}
        << QStringList{"-", "-", "Bu\u00DF- und Bettag", "-", "-", "-", "-"};
    QTest::newRow("the free period, New Year inside it") << am(2026, 12, 30) << int(wochenart::A) << QStringList{}
                                                          << QStringList{"frei", "frei", "frei", "frei", "Neujahr",
                                                                         "frei", "frei"};
    QTest::newRow("the exam week: lectures until Friday, the exam on Monday")
        << am(2027, 2, 14) << int(wochenart::A)
        << QStringList{"Mo Analysis", "Di Labor A", "Mi Algebra", "Do Tutorium", "2027-02-08 Analysis Klausur"}
        << QStringList{"-", "-", "-", "-", "-", "au\u00DFer", "au\u00DFer"};
    QTest::newRow("before the period: no kind of week") << am(2026, 10, 12) << int(wochenart::jede) << QStringList{}
                                                         << QStringList(7, QStringLiteral("au\u00DFer"));
    QTest::newRow("the week of the first lecture day is an A-week")
        << am(2026, 10, 19) << int(wochenart::A)
        << QStringList{"Mo Analysis", "Di Labor A", "Mi Algebra", "Do Tutorium"} << lehre;
}

void TestWochentermine::woche()
{
    QFETCH(datum, tag);
    QFETCH(int, art);
    QFETCH(QStringList, termine);
    QFETCH(QStringList, tage);
    const plantabelle t = semesterplan();
    const kalenderwoche w = woche_berechnen(t, winter(), tag);
    QCOMPARE(wochentag(w.montag), 0);
    QVERIFY(w.montag <= tag && tagnummer(tag) - tagnummer(w.montag) < 7);
    QCOMPARE(int(w.art), art);
    QCOMPARE(beschreiben(t, w), termine);
    QCOMPARE(tagesarten(w), tage);
}

void TestWochentermine::titel_data()
{
    QTest::addColumn<datum>("tag");
    QTest::addColumn<QString>("titel");
    QTest::newRow("within a month") << am(2026, 11, 12) << QStringLiteral("KW 46 · 9.–15. November 2026 · B-Woche");
    QTest::newRow("across two months")
        << am(2026, 10, 26) << QStringLiteral("KW 44 · 26. Oktober – 1. November 2026 · B-Woche");
    QTest::newRow("across two years, the 53rd week")
        << am(2027, 1, 1) << QStringLiteral("KW 53 · 28. Dezember 2026 – 3. Januar 2027 · A-Woche");
    QTest::newRow("March's umlaut, after the period: no kind")
        << am(2027, 3, 3) << QStringLiteral("KW 9 · 1.–7. März 2027");
    QTest::newRow("the period's last week, its Friday the last day")
        << am(2027, 2, 12) << QStringLiteral("KW 6 · 8.–14. Februar 2027 · A-Woche");
}

void TestWochentermine::titel()
{
    QFETCH(datum, tag);
    QFETCH(QString, titel);
    QCOMPARE(von1252(wochentitel(woche_berechnen(semesterplan(), winter(), tag))), titel);
}

// The week shows the dates the calendar export writes, as a reader that
// shares no code with either expands them.
void TestWochentermine::wieDerKalender()
{
    // The semester's table: A- and B-week labs, a holiday, the break, a
    // cancelled date and an entry of its own first and last date.
    plantabelle t = semesterplan();
    t.termine.clear();
    const semesterlage s = winter();
    const kalenderdatei k = kalender_dokument(t, "Winter", s.von, s.bis, "Europe/Berlin", 1766400000, s.land, s.frei);
    std::map<QString, std::set<QString>> kalender, woche;
    for (const QJsonValue& v : kalenderleser::unabhaengigGelesen(k.bytes)) {
        const QJsonObject ev = v.toObject();
        for (const QJsonValue& z : ev.value(QStringLiteral("termine")).toArray())
            kalender[ev.value(QStringLiteral("summary")).toString()].insert(z.toString().left(10));
    }
    for (std::int64_t n = tagnummer(s.von) - 7; n <= tagnummer(s.bis) + 7; n += 7) {
        const kalenderwoche w = woche_berechnen(t, s, aus_tagnummer(n));
        for (const wochentermin& z : w.termine)
            woche[von1252(t.plan[std::size_t(z.eintrag)].Vorlesung) + QStringLiteral(" (V)")].insert(
                QString::fromStdString(datum_text(z.tag)));
    }
    QCOMPARE(woche.size(), std::size_t(6));
    QCOMPARE(kalender, woche);
    QVERIFY(!woche[QStringLiteral("Tutorium (V)")].count(QStringLiteral("2026-11-12")));
    QCOMPARE(*woche[QStringLiteral("Seminar (V)")].begin(), QStringLiteral("2026-11-20"));
    // Not an empty agreement: 17 Mondays of lectures, less the two in the break.
    QCOMPARE(woche[QStringLiteral("Analysis (V)")].size(), std::size_t(15));
}

void TestWochentermine::ueberschneidungen_data()
{
    QTest::addColumn<std::vector<plantype>>("eintraege");
    QTest::addColumn<std::vector<termintype>>("sitzungen");
    QTest::addColumn<bool>("mitSemester");
    // "E0-E1": plan[0] with plan[1]; "E0-T0": plan[0] with termine[0].
    QTest::addColumn<QStringList>("erwartet");
    using E = std::vector<plantype>;
    using T = std::vector<termintype>;
    const auto mit = [](plantype e, auto f) {
        f(e);
        return e;
    };
    QTest::newRow("two weekly entries in one slot") << E{eintrag("Mo", 480, 90, "a"), eintrag("Mo", 540, 90, "b")}
                                                   << T{} << true << QStringList{"E0-E1"};
    QTest::newRow("one ends as the next begins") << E{eintrag("Mo", 480, 90, "a"), eintrag("Mo", 570, 90, "b")}
                                                << T{} << true << QStringList{};
    QTest::newRow("same time, other days") << E{eintrag("Mo", 480, 90, "a"), eintrag("Di", 480, 90, "b")} << T{}
                                          << true << QStringList{};
    QTest::newRow("an A-week and a B-week lab")
        << E{eintrag("Di", 840, 120, "a", wochenart::A), eintrag("Di", 840, 120, "b", wochenart::B)} << T{} << true
        << QStringList{};
    QTest::newRow("... without a semester either")
        << E{eintrag("Di", 840, 120, "a", wochenart::A), eintrag("Di", 840, 120, "b", wochenart::B)} << T{} << false
        << QStringList{};
    QTest::newRow("an A-week lab and a weekly lecture")
        << E{eintrag("Di", 840, 120, "a", wochenart::A), eintrag("Di", 900, 90, "b")} << T{} << true
        << QStringList{"E0-E1"};
    QTest::newRow("spans that do not meet")
        << E{mit(eintrag("Do", 600, 90, "a"), [](plantype& e) { e.Bis = am(2026, 11, 26); }),
             mit(eintrag("Do", 600, 90, "b"), [](plantype& e) { e.Ab = am(2026, 12, 3); })}
        << T{} << true << QStringList{};
    QTest::newRow("... without a semester either")
        << E{mit(eintrag("Do", 600, 90, "a"), [](plantype& e) { e.Bis = am(2026, 11, 26); }),
             mit(eintrag("Do", 600, 90, "b"), [](plantype& e) { e.Ab = am(2026, 12, 3); })}
        << T{} << false << QStringList{};
    QTest::newRow("spans that meet in one week")
        << E{mit(eintrag("Do", 600, 90, "a"), [](plantype& e) { e.Bis = am(2026, 12, 3); }),
             mit(eintrag("Do", 600, 90, "b"), [](plantype& e) { e.Ab = am(2026, 12, 3); })}
        << T{} << true << QStringList{"E0-E1"};
    QTest::newRow("their one common Thursday cancelled")
        << E{mit(eintrag("Do", 600, 90, "a"),
                 [](plantype& e) {
                     e.Bis = am(2026, 12, 3);
                     e.Ausfall = {am(2026, 12, 3)};
                 }),
             mit(eintrag("Do", 600, 90, "b"), [](plantype& e) { e.Ab = am(2026, 12, 3); })}
        << T{} << true << QStringList{};
    QTest::newRow("an exam in a weekly lecture's slot")
        << E{eintrag("Mo", 600, 90, "a")} << T{sitzung(am(2027, 2, 8), 630, 120, "x")} << true
        << QStringList{"E0-T0"};
    QTest::newRow("an exam after the lecture period")
        << E{eintrag("Mo", 600, 90, "a")} << T{sitzung(am(2027, 2, 15), 630, 120, "x")} << true << QStringList{};
    QTest::newRow("a sitting on the lecture's cancelled date (a moved sitting)")
        << E{mit(eintrag("Mo", 600, 90, "a"), [](plantype& e) { e.Ausfall = {am(2026, 11, 9)}; })}
        << T{sitzung(am(2026, 11, 9), 600, 90, "a")} << true << QStringList{};
    QTest::newRow("... without a semester too")
        << E{mit(eintrag("Mo", 600, 90, "a"), [](plantype& e) { e.Ausfall = {am(2026, 11, 9)}; })}
        << T{sitzung(am(2026, 11, 9), 600, 90, "a")} << false << QStringList{};
    QTest::newRow("a sitting in the B-week of an A-week lab")
        << E{eintrag("Mo", 600, 90, "a", wochenart::A)} << T{sitzung(am(2026, 11, 9), 600, 90, "x")} << true
        << QStringList{};
    QTest::newRow("... and in its A-week")
        << E{eintrag("Mo", 600, 90, "a", wochenart::A)} << T{sitzung(am(2026, 11, 2), 600, 90, "x")} << true
        << QStringList{"E0-T0"};
    QTest::newRow("a sitting on a holiday") << E{eintrag("Mi", 600, 90, "a")}
                                           << T{sitzung(am(2026, 11, 18), 600, 90, "x")} << true << QStringList{};
    QTest::newRow("two sittings of one day, a third the next")
        << E{} << T{sitzung(am(2027, 1, 14), 540, 360, "x"), sitzung(am(2027, 1, 14), 600, 60, "y"),
                    sitzung(am(2027, 1, 15), 600, 60, "z")}
        << false << QStringList{"T0-T1"};
    QTest::newRow("no duration clashes with nothing")
        << E{eintrag("Mo", 600, 0, "a"), eintrag("Mo", 600, 90, "b")} << T{sitzung(am(2026, 11, 2), 600, 0, "x")}
        << true << QStringList{};
}

void TestWochentermine::ueberschneidungen()
{
    QFETCH(std::vector<plantype>, eintraege);
    QFETCH(std::vector<termintype>, sitzungen);
    QFETCH(bool, mitSemester);
    QFETCH(QStringList, erwartet);
    plantabelle t;
    for (const plantype& e : eintraege)
        QVERIFY(einfuegen(t, e));
    for (const termintype& s : sitzungen)
        QVERIFY(termin_einfuegen(t, s));
    const semesterlage s = winter();
    QStringList gefunden;
    const auto name = [](const terminbezug& b) { return (b.datiert ? u'T' : u'E') + QString::number(b.index); };
    for (const ueberschneidung& u : horalo::ueberschneidungen(t, mitSemester ? &s : nullptr))
        gefunden << name(u.a) + u'-' + name(u.b);
    QCOMPARE(gefunden, erwartet);
}

// Each side knows the other.
void TestWochentermine::jeEintrag()
{
    plantabelle t;
    for (const plantype& e : {eintrag("Mo", 480, 120, "a"), eintrag("Mo", 540, 90, "b"), eintrag("Mo", 560, 10, "c")})
        einfuegen(t, e);
    termin_einfuegen(t, sitzung(am(2026, 11, 2), 500, 30, "x"));
    const semesterlage s = winter();
    const ueberschneidungsliste je = ueberschneidungen_je(t, &s);
    QCOMPARE(je.eintraege.size(), std::size_t(3));
    QCOMPARE(je.eintraege[0], (std::vector<terminbezug>{{false, 1}, {false, 2}, {true, 0}}));
    QCOMPARE(je.eintraege[1], (std::vector<terminbezug>{{false, 0}, {false, 2}}));
    QCOMPARE(je.eintraege[2], (std::vector<terminbezug>{{false, 0}, {false, 1}}));
    QCOMPARE(je.termine, (std::vector<std::vector<terminbezug>>{{{false, 0}}}));
}

QTEST_APPLESS_MAIN(TestWochentermine)
#include "test_wochentermine.moc"
