// What takes place in which week of a semester, and the calendar export
// made from the same reckoning, read back by an independent reader for
// exactly the expected dates.
#include "kalender/kalender.h"
#include "kalender/ueberschneidung.h"
#include "kalender/vorkommen.h"
#include "kalender/wochentermine.h"
#include "model/plan.h"
#include "model/zeile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "kalenderleser.h"

using namespace horalo;

Q_DECLARE_METATYPE(horalo::datum)

namespace {

datum d(int j, int m, int t)
{
    return {j, m, t};
}

plantype eintrag(const char* tag, int beginn, const char* vorlesung, wochenart woche = wochenart::jede)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = 90;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = "HS 1";
    e.Woche = woche;
    return e;
}

termintype termin(datum tag, int beginn, int dauer, const char* vorlesung, const char* typ, const char* saal)
{
    termintype s;
    s.Datum = tag;
    s.Beginn = beginn;
    s.Dauer = dauer;
    s.Vorlesung = vorlesung;
    s.Typ = typ;
    s.Trennzeichen = "/";
    s.Hoersaal = saal;
    return s;
}

// Winter 2026/27 in Saxony: Reformationstag on Saturday 31 October, Buss-
// und Bettag on Wednesday 18 November, the Christmas break. Analysis moved
// to another hall on 9 November and cancelled on 7 December; A- and B-week
// labs in one slot; a tutorium from 26 October to 16 December; an extra
// sitting that clashes with it, an exam after the last lecture day.
plantabelle semesterplan()
{
    plantabelle t;
    plantype analysis = eintrag("Mo", 495, "Analysis I");
    ausfall_hinzufuegen(analysis, d(2026, 11, 9));
    ausfall_hinzufuegen(analysis, d(2026, 12, 7));
    einfuegen(t, analysis);
    einfuegen(t, eintrag("Di", 600, "Labor A", wochenart::A));
    einfuegen(t, eintrag("Di", 600, "Labor B", wochenart::B));
    plantype tutorium = eintrag("Mi", 720, "Tutorium");
    tutorium.Ab = d(2026, 10, 26);
    tutorium.Bis = d(2026, 12, 16);
    einfuegen(t, tutorium);
    einfuegen(t, eintrag("Sa", 600, "Repetitorium"));
    termin_einfuegen(t, termin(d(2026, 11, 9), 495, 90, "Analysis I", "V", "HS 2"));
    termin_einfuegen(t, termin(d(2026, 11, 11), 750, 60, "Sprechstunde", "S", "R 3"));
    termin_einfuegen(t, termin(d(2027, 2, 8), 600, 120, "Analysis I", "Klausur", "Audimax"));
    return t;
}

semesterlage winter()
{
    return {d(2026, 10, 12), d(2027, 2, 5), land_aus_kuerzel("SN"), {{d(2026, 12, 24), d(2027, 1, 6)}}};
}

QString text(const datum& x)
{
    return QString::asprintf("%02d.%02d.", x.tag, x.monat);
}

}  // namespace

class TestSitzungen : public QObject {
    Q_OBJECT

private slots:
    void woche_data();
    void woche();
    void ueberschneidungenImSemester();
    void wochenart_data();
    void wochenart();
    void exportUnabhaengigGelesen();
    void termineBehaltenIhreUid();
};

void TestSitzungen::woche_data()
{
    QTest::addColumn<datum>("tag");
    QTest::addColumn<QStringList>("sitzungen");  // "date begin lecture (room)", by day and begin
    QTest::addColumn<QString>("feiertag");       // a holiday of the week, by name

    QTest::newRow("first week, an A-week, before the tutorium's span")
        << d(2026, 10, 14)
        << QStringList{"12.10. 495 Analysis I (HS 1)", "13.10. 600 Labor A (HS 1)", "17.10. 600 Repetitorium (HS 1)"}
        << QString();
    QTest::newRow("a B-week")
        << d(2026, 10, 19)
        << QStringList{"19.10. 495 Analysis I (HS 1)", "20.10. 600 Labor B (HS 1)", "24.10. 600 Repetitorium (HS 1)"}
        << QString();
    QTest::newRow("the span begins; Saturday a holiday")
        << d(2026, 11, 1)
        << QStringList{"26.10. 495 Analysis I (HS 1)", "27.10. 600 Labor A (HS 1)", "28.10. 720 Tutorium (HS 1)"}
        << QStringLiteral("31.10. Reformationstag");
    QTest::newRow("moved to another hall, an extra sitting that clashes")
        << d(2026, 11, 9)
        << QStringList{"09.11. 495 Analysis I (HS 2)", "10.11. 600 Labor A (HS 1)", "11.11. 720 Tutorium (HS 1)",
                       "11.11. 750 Sprechstunde (R 3)", "14.11. 600 Repetitorium (HS 1)"}
        << QString();
    QTest::newRow("a holiday on Wednesday")
        << d(2026, 11, 22)
        << QStringList{"16.11. 495 Analysis I (HS 1)", "17.11. 600 Labor B (HS 1)", "21.11. 600 Repetitorium (HS 1)"}
        << QStringLiteral("18.11. Bu\xDF- und Bettag");
    QTest::newRow("a cancelled date")
        << d(2026, 12, 7)
        << QStringList{"08.12. 600 Labor A (HS 1)", "09.12. 720 Tutorium (HS 1)", "12.12. 600 Repetitorium (HS 1)"}
        << QString();
    QTest::newRow("the span has ended") << d(2026, 12, 21)
                                        << QStringList{"21.12. 495 Analysis I (HS 1)", "22.12. 600 Labor A (HS 1)"}
                                        << QStringLiteral("25.12. 1. Weihnachtstag;26.12. 2. Weihnachtstag");
    QTest::newRow("the Christmas break") << d(2026, 12, 30) << QStringList{} << QStringLiteral("01.01. Neujahr");
    QTest::newRow("exam after the last lecture day")
        << d(2027, 2, 8) << QStringList{"08.02. 600 Analysis I (Audimax)"} << QString();
}

void TestSitzungen::woche()
{
    QFETCH(datum, tag);
    QFETCH(QStringList, sitzungen);
    QFETCH(QString, feiertag);
    const plantabelle t = semesterplan();
    const semesterlage s = winter();
    const kalenderwoche w = woche_berechnen(t, s, tag);
    std::vector<std::tuple<std::int64_t, int, QString>> liste;
    for (const wochentermin& x : w.termine) {
        QVERIFY((x.termin >= 0) != (x.eintrag >= 0));
        const plantype& e = x.termin >= 0 ? t.termine[std::size_t(x.termin)] : t.plan[std::size_t(x.eintrag)];
        QCOMPARE(wochentag(x.tag), tagindex(e.Tag));
        liste.emplace_back(tagnummer(x.tag), e.Beginn,
                           text(x.tag) + QStringLiteral(" %1 %2 (%3)").arg(e.Beginn).arg(
                                             QString::fromLatin1(e.Vorlesung.c_str()),
                                             QString::fromLatin1(e.Hoersaal.c_str())));
    }
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
        return std::make_pair(std::get<0>(a), std::get<1>(a)) < std::make_pair(std::get<0>(b), std::get<1>(b));
    });
    QStringList ist;
    for (const auto& x : liste)
        ist << std::get<2>(x);
    QCOMPARE(ist, sitzungen);

    QStringList feiertage;
    for (int i = 0; i < 7; ++i)
        if (w.tage[std::size_t(i)].art == tagesart::feiertag)
            feiertage << text(aus_tagnummer(tagnummer(w.montag) + i)) + QLatin1Char(' ')
                             + QString::fromLatin1(w.tage[std::size_t(i)].name.c_str());
    QCOMPARE(feiertage.join(QLatin1Char(';')), feiertag);

    // Each weekly sitting of the week is a date of its exported series.
    for (const wochentermin& x : w.termine)
        if (x.eintrag >= 0) {
            const serie folge = serie_bilden(t.plan[std::size_t(x.eintrag)], s);
            QVERIFY(std::binary_search(folge.gehalten.begin(), folge.gehalten.end(), x.tag));
        }
}

// The one clash of the semester: the extra sitting and the tutorium. The
// A- and B-week labs share a slot without meeting; the moved sitting stands
// where its weekly entry is cancelled.
void TestSitzungen::ueberschneidungenImSemester()
{
    const plantabelle t = semesterplan();
    const semesterlage s = winter();
    const std::vector<ueberschneidung> alle = ueberschneidungen(t, &s);
    QCOMPARE(int(alle.size()), 1);
    QCOMPARE(alle[0].a, (terminbezug{false, 3}));
    QCOMPARE(alle[0].b, (terminbezug{true, 1}));
}

void TestSitzungen::wochenart_data()
{
    QTest::addColumn<datum>("von");
    QTest::addColumn<datum>("tag");
    QTest::addColumn<int>("art");
    // The period's first week is an A-week whatever its day, counted from
    // its Monday; the ISO week number plays no part.
    QTest::newRow("first day") << d(2026, 10, 15) << d(2026, 10, 15) << int(wochenart::A);
    QTest::newRow("Monday before it, same week") << d(2026, 10, 15) << d(2026, 10, 12) << int(wochenart::A);
    QTest::newRow("next Monday") << d(2026, 10, 15) << d(2026, 10, 19) << int(wochenart::B);
    QTest::newRow("Sunday of the second week") << d(2026, 10, 15) << d(2026, 10, 25) << int(wochenart::B);
    QTest::newRow("third week") << d(2026, 10, 15) << d(2026, 10, 26) << int(wochenart::A);
    QTest::newRow("the week before the period") << d(2026, 10, 15) << d(2026, 10, 11) << int(wochenart::jede);
    QTest::newRow("across the year") << d(2026, 12, 28) << d(2027, 1, 4) << int(wochenart::B);
}

void TestSitzungen::wochenart()
{
    QFETCH(datum, von);
    QFETCH(datum, tag);
    QFETCH(int, art);
    const semesterlage s{von, d(2027, 2, 5), std::nullopt, {}};
    QCOMPARE(int(wochenart_am(s, tag)), art);
    // The series of an entry of that kind holds the day, the other kind's does not.
    plantype e = eintrag("Mo", 600, "X", static_cast<horalo::wochenart>(art));
    static const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    e.Tag = tage[wochentag(tag)];
    const serie folge = serie_bilden(e, s);
    QCOMPARE(std::binary_search(folge.gehalten.begin(), folge.gehalten.end(), tag), s.von <= tag);
}

// Exactly the expected dates, as python3-icalendar and dateutil expand them:
// the entry's span as DTSTART and UNTIL, cancelled dates as EXDATE beside the
// holidays and the break, each dated sitting one event on its day.
void TestSitzungen::exportUnabhaengigGelesen()
{
    const plantabelle t = semesterplan();
    const semesterlage s = winter();
    const kalenderdatei datei =
        kalender_dokument(t, "WS", s.von, s.bis, "Europe/Berlin", 1798761600, s.land, s.frei);
    QVERIFY(datei.weggelassen.empty());
    QVERIFY(datei.weggelassene_termine.empty());
    QCOMPARE(datei.termine, t.anzahl + int(t.termine.size()));

    // Every Monday (Wednesday, Saturday, ...) from `von` to `bis` but those named.
    const auto tage = [](QDate von, QDate bis, int schritt, const QList<QDate>& ohne, const char* zeit) {
        QStringList out;
        for (QDate x = von; x <= bis; x = x.addDays(schritt))
            if (!ohne.contains(x))
                out << x.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + QLatin1String(zeit);
        return out;
    };
    const QList<QDate> pause{{2026, 12, 28}, {2027, 1, 4}, {2026, 12, 29}, {2027, 1, 5},
                             {2026, 12, 30}, {2027, 1, 6}, {2026, 12, 26}, {2027, 1, 2}};
    const QList<QStringList> erwartet{
        tage({2026, 10, 12}, {2027, 2, 1}, 7, pause + QList<QDate>{{2026, 11, 9}, {2026, 12, 7}}, "08:15"),
        tage({2026, 10, 13}, {2027, 2, 2}, 14, pause, "10:00"),
        tage({2026, 10, 20}, {2027, 2, 2}, 14, pause, "10:00"),
        tage({2026, 10, 28}, {2026, 12, 16}, 7, {{2026, 11, 18}}, "12:00"),
        tage({2026, 10, 17}, {2027, 1, 30}, 7, pause + QList<QDate>{{2026, 10, 31}}, "10:00"),
        {QStringLiteral("2026-11-09T08:15")},
        {QStringLiteral("2026-11-11T12:30")},
        {QStringLiteral("2027-02-08T10:00")},
    };
    const QJsonArray gelesen = kalenderleser::unabhaengigGelesen(datei.bytes);
    QCOMPARE(gelesen.size(), erwartet.size());
    for (int i = 0; i < gelesen.size(); ++i) {
        const QJsonObject o = gelesen[i].toObject();
        QStringList termine, fehler;
        for (const QJsonValue v : o[QStringLiteral("termine")].toArray())
            termine << v.toString();
        for (const QJsonValue v : o[QStringLiteral("fehler")].toArray())
            fehler << v.toString();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char(';'))));
        QCOMPARE(termine, erwartet[i]);
    }
    // The exam names its kind and room; the sittings' order follows the
    // weekly ones, by date.
    QCOMPARE(gelesen[7].toObject()[QStringLiteral("summary")].toString(), QStringLiteral("Analysis I (Klausur)"));
    QCOMPARE(gelesen[7].toObject()[QStringLiteral("location")].toString(), QStringLiteral("Audimax"));
    QCOMPARE(datei.ereignisse[7].termin, 2);
    QCOMPARE(datei.ereignisse[7].index, -1);

    // The same dates as the week engine gives, week by week.
    QStringList ausWochen;
    for (datum montag = d(2026, 10, 12); montag <= d(2027, 2, 8); montag = aus_tagnummer(tagnummer(montag) + 7))
        for (const wochentermin& x : woche_berechnen(t, s, montag).termine)
            if (x.eintrag == 3)
                ausWochen << QString::asprintf("%04d-%02d-%02dT12:00", x.tag.jahr, x.tag.monat, x.tag.tag);
    QCOMPARE(ausWochen, erwartet[3]);
}

// A sitting keeps its UID when its time or room changes (a re-import
// updates it) and gets another one on another date; two equal sittings are
// two events.
void TestSitzungen::termineBehaltenIhreUid()
{
    const auto uid_von = [](const std::vector<termintype>& termine) {
        plantabelle t;
        for (const termintype& x : termine)
            termin_einfuegen(t, x);
        const kalenderdatei datei =
            kalender_dokument(t, "", d(2026, 10, 12), d(2027, 2, 5), "Europe/Berlin", 0, std::nullopt, {});
        QStringList uids;
        for (const kalenderereignis& e : datei.ereignisse)
            uids << QString::fromStdString(e.uid);
        return uids;
    };
    const termintype klausur = termin(d(2027, 2, 8), 600, 120, "Analysis I", "Klausur", "Audimax");
    termintype verlegt = klausur;
    verlegt.Beginn = 840;
    verlegt.Hoersaal = "HS 2";
    termintype anderer_tag = klausur;
    anderer_tag.Datum = d(2027, 2, 9);
    const QStringList eins = uid_von({klausur});
    QCOMPARE(eins.size(), 1);
    QVERIFY(eins[0].startsWith(QLatin1String("horalo-termin-")));
    QCOMPARE(uid_von({verlegt}), eins);
    QVERIFY(uid_von({anderer_tag}) != eins);
    const QStringList zwei = uid_von({klausur, klausur});
    QCOMPARE(zwei.size(), 2);
    QCOMPARE(zwei[0], eins[0]);
    QVERIFY(zwei[1] != zwei[0]);

    // A sitting that cannot be one of a day has no event and is named.
    plantabelle t;
    termintype ohne = klausur;
    ohne.Dauer = 0;
    termin_einfuegen(t, ohne);
    const kalenderdatei datei =
        kalender_dokument(t, "", d(2026, 10, 12), d(2027, 2, 5), "Europe/Berlin", 0, std::nullopt, {});
    QCOMPARE(datei.termine, 0);
    QCOMPARE(int(datei.weggelassene_termine.size()), 1);
    QCOMPARE(datei.weggelassene_termine[0].grund, weglassgrund::dauer_nicht_positiv);
}

QTEST_GUILESS_MAIN(TestSitzungen)
#include "test_sitzungen.moc"
