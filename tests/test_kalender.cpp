// The calendar export: the written file is read back with libical, every
// recurrence expanded, and the occurrences compared with dates and times that
// Qt works out on its own (QDate, QTimeZone).
#include "kalender/datum.h"
#include "kalender/kalender.h"
#include "kalender/vorlesungszeit.h"
#include "model/plan.h"
#include "model/zeile.h"

#include <horalo/version.h>

#include <libical/ical.h>

#include <QStringDecoder>
#include <QTimeZone>
#include <QtTest>

#include <memory>
#include <set>

using namespace horalo;

Q_DECLARE_METATYPE(horalo::weglassgrund)

namespace {

// 2026-12-22 10:40:00 UTC
constexpr std::int64_t exportzeit = 1766400000;

struct komponente_frei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using komponente = std::unique_ptr<icalcomponent, komponente_frei>;

datum alsDatum(QDate d)
{
    return {d.year(), d.month(), d.day()};
}

plantype eintrag(const QByteArray& tag, int beginn, int dauer, const QByteArray& vorlesung = "Analysis I",
                 const QByteArray& typ = "V", const QByteArray& saal = "HS 1")
{
    plantype e;
    e.Tag = tag.toStdString();
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung.toStdString();
    e.Typ = typ.toStdString();
    e.Trennzeichen = "/";
    e.Hoersaal = saal.toStdString();
    return e;
}

plantabelle tabelle(std::initializer_list<plantype> eintraege)
{
    plantabelle t;
    for (const plantype& e : eintraege)
        if (!einfuegen(t, e))
            qFatal("table full");
    return t;
}

QString von1252(const std::string& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

komponente lesen(const std::string& bytes)
{
    komponente k(icalparser_parse_string(bytes.c_str()));
    if (!k || icalcomponent_isa(k.get()) != ICAL_VCALENDAR_COMPONENT)
        qFatal("no VCALENDAR read back");
    return k;
}

std::vector<icalcomponent*> ereignisse(icalcomponent* kalender)
{
    std::vector<icalcomponent*> out;
    for (icalcomponent* c = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT))
        out.push_back(c);
    return out;
}

QString eigenschaft(icalcomponent* c, icalproperty_kind art)
{
    icalproperty* p = icalcomponent_get_first_property(c, art);
    return p ? QString::fromUtf8(icalproperty_get_value_as_string(p)) : QString();
}

// A TEXT value as libical unescapes it.
QString text(icalcomponent* c, icalproperty_kind art)
{
    icalproperty* p = icalcomponent_get_first_property(c, art);
    if (!p)
        return QStringLiteral("<none>");
    return QString::fromUtf8(icalvalue_get_text(icalproperty_get_value(p)));
}

QString tzidVon(icalcomponent* ev)
{
    icalproperty* p = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
    icalparameter* z = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
    return z ? QString::fromUtf8(icalparameter_get_tzid(z)) : QString();
}

// The fields of `t` as they are, without any zone's rules (a UTC QDateTime
// holds them unchanged).
QDateTime felder(icaltimetype t)
{
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC);
}

QString ohneSteuerzeichen(QString text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return text;
}

struct vorkommen {
    QDateTime lokal;  // as written, in the event's own zone
    QDateTime utc;    // converted with the file's own VTIMEZONE
};

// Every occurrence of the event's RRULE from its DTSTART, as libical expands it.
std::vector<vorkommen> erweitern(icalcomponent* ev)
{
    const icaltimetype start = icalcomponent_get_dtstart(ev);
    icalproperty* rr = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
    if (!rr)
        qFatal("event without RRULE");
    icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rr), start);
    std::vector<vorkommen> out;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(it)) {
        const icaltimetype u = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        out.push_back({felder(t), felder(u)});
        if (out.size() > 2000)
            qFatal("recurrence does not end");
    }
    icalrecur_iterator_free(it);
    return out;
}

QByteArrayList physischeZeilen(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).split('\n');
}

}  // namespace

class TestKalender : public QObject {
    Q_OBJECT

private slots:
    void wochenvorkommen_data();
    void wochenvorkommen();
    void kopfUndZeitzone();
    void texteUeberleben_data();
    void texteUeberleben();
    void zeilenHoechstens75OktettsMitCrLf_data();
    void zeilenHoechstens75OktettsMitCrLf();
    void faltungAmZeilenende_data();
    void faltungAmZeilenende();
    void weggelassen_data();
    void weggelassen();
    void zeitraumLeerOderUngueltig_data();
    void zeitraumLeerOderUngueltig();
    void uidBleibtGleich();
    void unbekannteZoneSchreibtOrtszeit_data();
    void unbekannteZoneSchreibtOrtszeit();
    void ueblicheVorlesungszeit_data();
    void ueblicheVorlesungszeit();
    void datumWieQDate();
    void datumGueltig_data();
    void datumGueltig();
};

void TestKalender::wochenvorkommen_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");

    const QString berlin = QStringLiteral("Europe/Berlin");
    // 2026-10-14 is a Wednesday, 2027-02-05 a Friday.
    QTest::newRow("starts mid-week, Monday entry") << berlin << QDate(2026, 10, 14)
                                                  << QDate(2027, 2, 5) << QByteArray("Mo") << 495 << 90;
    QTest::newRow("entry on the first day") << berlin << QDate(2026, 10, 14) << QDate(2027, 2, 5)
                                            << QByteArray("Mi") << 600 << 45;
    QTest::newRow("entry before the first day's weekday") << berlin << QDate(2026, 10, 14)
                                                          << QDate(2027, 2, 5) << QByteArray("Di")
                                                          << 600 << 45;
    QTest::newRow("ends on the entry's weekday") << berlin << QDate(2026, 10, 14) << QDate(2027, 2, 5)
                                                 << QByteArray("Fr") << 840 << 90;
    QTest::newRow("ends on the entry's weekday, begins 23:59") << berlin << QDate(2026, 10, 14)
                                                               << QDate(2027, 2, 5) << QByteArray("Fr")
                                                               << 1439 << 30;
    QTest::newRow("begins at midnight") << berlin << QDate(2026, 10, 14) << QDate(2027, 2, 5)
                                        << QByteArray("Do") << 0 << 60;
    QTest::newRow("runs past midnight") << berlin << QDate(2026, 10, 14) << QDate(2027, 2, 5)
                                        << QByteArray("Fr") << 1410 << 120;
    QTest::newRow("across the change to winter time") << berlin << QDate(2026, 10, 19)
                                                      << QDate(2026, 11, 6) << QByteArray("Mo")
                                                      << 495 << 90;
    QTest::newRow("across the change to summer time") << berlin << QDate(2027, 3, 15)
                                                      << QDate(2027, 4, 9) << QByteArray("Mo")
                                                      << 495 << 90;
    QTest::newRow("summer semester") << berlin << QDate(2027, 4, 15) << QDate(2027, 7, 15)
                                     << QByteArray("Do") << 600 << 90;
    QTest::newRow("one-day period on the entry's day") << berlin << QDate(2026, 11, 4)
                                                       << QDate(2026, 11, 4) << QByteArray("Mi")
                                                       << 720 << 90;
    QTest::newRow("other day text counts as Monday") << berlin << QDate(2026, 10, 14)
                                                     << QDate(2026, 12, 18) << QByteArray("Sa")
                                                     << 495 << 90;
    QTest::newRow("lower-case day counts as Monday") << berlin << QDate(2026, 10, 14)
                                                     << QDate(2026, 12, 18) << QByteArray("fr")
                                                     << 495 << 90;
    // Summer time ends there a week after Europe's.
    QTest::newRow("New York, across the end of summer time")
        << QStringLiteral("America/New_York") << QDate(2026, 10, 14) << QDate(2026, 12, 4)
        << QByteArray("Mo") << 1200 << 90;
    QTest::newRow("New York, across the start of summer time")
        << QStringLiteral("America/New_York") << QDate(2027, 2, 22) << QDate(2027, 3, 26)
        << QByteArray("Fr") << 1320 << 90;
    QTest::newRow("Sydney, southern summer time begins") << QStringLiteral("Australia/Sydney")
                                                         << QDate(2026, 9, 14) << QDate(2026, 11, 13)
                                                         << QByteArray("Mo") << 495 << 90;
    QTest::newRow("Tokyo, morning is the day before in UTC") << QStringLiteral("Asia/Tokyo")
                                                             << QDate(2026, 10, 14)
                                                             << QDate(2027, 2, 5) << QByteArray("Mo")
                                                             << 495 << 90;
    QTest::newRow("Kiritimati, 14 hours ahead of UTC") << QStringLiteral("Pacific/Kiritimati")
                                                       << QDate(2026, 10, 14) << QDate(2026, 11, 27)
                                                       << QByteArray("Fr") << 1380 << 60;
    QTest::newRow("Etc/UTC") << QStringLiteral("Etc/UTC") << QDate(2026, 10, 14) << QDate(2027, 2, 5)
                             << QByteArray("Fr") << 1439 << 90;
    QTest::newRow("UTC") << QStringLiteral("UTC") << QDate(2026, 10, 14) << QDate(2027, 2, 5)
                         << QByteArray("Mo") << 495 << 90;
}

void TestKalender::wochenvorkommen()
{
    QFETCH(QString, zone);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QByteArray, tag);
    QFETCH(int, beginn);
    QFETCH(int, dauer);

    const plantabelle t = tabelle({eintrag(tag, beginn, dauer)});
    const kalenderdatei datei =
        kalender_dokument(t, "Plan", alsDatum(von), alsDatum(bis), zone.toStdString(), exportzeit);
    QVERIFY(datei.zeitzone_bekannt);
    QCOMPARE(datei.termine, 1);
    QVERIFY(datei.weggelassen.empty());

    const komponente kalender = lesen(datei.bytes);
    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(1));

    // The dates Qt counts out, the local time and the UTC moment Qt's own
    // time zone data gives for each.
    const int wochentag = tagindex(tag.toStdString()) + 1;
    const QTimeZone qzone(zone.toUtf8());
    QVERIFY(qzone.isValid());
    QList<QDateTime> erwartetLokal, erwartetUtc;
    for (QDate d = von; d <= bis; d = d.addDays(1)) {
        if (d.dayOfWeek() != wochentag)
            continue;
        const QTime zeit(beginn / 60, beginn % 60);
        erwartetLokal << QDateTime(d, zeit, Qt::UTC);
        erwartetUtc << QDateTime(d, zeit, qzone).toUTC();
    }
    QVERIFY(!erwartetLokal.isEmpty());

    QList<QDateTime> lokal, utc;
    for (const vorkommen& v : erweitern(ev[0])) {
        lokal << v.lokal;
        utc << v.utc;
    }
    QCOMPARE(lokal, erwartetLokal);
    QCOMPARE(utc, erwartetUtc);

    // UNTIL is the end of the last lecture day, in UTC.
    icalproperty* rr = icalcomponent_get_first_property(ev[0], ICAL_RRULE_PROPERTY);
    const icalrecurrencetype regel = icalproperty_get_rrule(rr);
    QCOMPARE(regel.freq, ICAL_WEEKLY_RECURRENCE);
    QVERIFY(icaltime_is_utc(regel.until));
    QCOMPARE(felder(regel.until), QDateTime(bis, QTime(23, 59, 59), qzone).toUTC());

    const icaldurationtype d = icalcomponent_get_duration(ev[0]);
    QCOMPARE(icaldurationtype_as_int(d), dauer * 60);
    QCOMPARE(d.days + d.weeks, 0u);
}

void TestKalender::kopfUndZeitzone()
{
    const plantabelle t = tabelle({eintrag("Mo", 495, 90), eintrag("Do", 600, 45)});
    const kalenderdatei datei = kalender_dokument(t, "Wintersemester", {2026, 10, 14},
                                                  {2027, 2, 5}, "Europe/Berlin", exportzeit);
    const komponente kalender = lesen(datei.bytes);
    const QString prodid = eigenschaft(kalender.get(), ICAL_PRODID_PROPERTY);
    QVERIFY2(prodid.contains(QStringLiteral("Horalo")), qPrintable(prodid));
    QVERIFY2(prodid.contains(QLatin1String(horalo_version)), qPrintable(prodid));
    QCOMPARE(eigenschaft(kalender.get(), ICAL_VERSION_PROPERTY), QStringLiteral("2.0"));
    QCOMPARE(eigenschaft(kalender.get(), ICAL_CALSCALE_PROPERTY), QStringLiteral("GREGORIAN"));

    // One VTIMEZONE under the plain IANA name, and every start refers to it.
    int zonen = 0;
    for (icalcomponent* z = icalcomponent_get_first_component(kalender.get(), ICAL_VTIMEZONE_COMPONENT);
         z; z = icalcomponent_get_next_component(kalender.get(), ICAL_VTIMEZONE_COMPONENT)) {
        ++zonen;
        QCOMPARE(eigenschaft(z, ICAL_TZID_PROPERTY), QStringLiteral("Europe/Berlin"));
    }
    QCOMPARE(zonen, 1);
    QVERIFY(icalcomponent_get_timezone(kalender.get(), "Europe/Berlin"));
    QVERIFY(!QByteArray::fromStdString(datei.bytes).contains("freeassociation"));

    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(2));
    for (icalcomponent* e : ev) {
        QCOMPARE(tzidVon(e), QStringLiteral("Europe/Berlin"));
        const icaltimetype stempel = icalcomponent_get_dtstamp(e);
        QVERIFY(icaltime_is_utc(stempel));
        QCOMPARE(felder(stempel), QDateTime::fromSecsSinceEpoch(exportzeit, Qt::UTC));
        QVERIFY(!eigenschaft(e, ICAL_UID_PROPERTY).isEmpty());
    }
    // The file begins and ends as one calendar.
    QVERIFY(QByteArray::fromStdString(datei.bytes).startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(QByteArray::fromStdString(datei.bytes).endsWith("END:VCALENDAR\r\n"));
}

void TestKalender::texteUeberleben_data()
{
    QTest::addColumn<QByteArray>("vorlesung");
    QTest::addColumn<QByteArray>("typ");
    QTest::addColumn<QByteArray>("saal");
    QTest::addColumn<QByteArray>("titel");
    QTest::addColumn<QString>("zusammenfassung");
    QTest::addColumn<QString>("ort");

    QTest::newRow("plain") << QByteArray("Analysis I") << QByteArray("V") << QByteArray("HS 1")
                           << QByteArray("WS 2026") << utf8("Analysis I (V)") << utf8("HS 1");
    QTest::newRow("no type, no parentheses") << QByteArray("Analysis I") << QByteArray("")
                                             << QByteArray("HS 1") << QByteArray("WS")
                                             << utf8("Analysis I") << utf8("HS 1");
    QTest::newRow("blank type, no parentheses") << QByteArray("Analysis I") << QByteArray("  ")
                                                << QByteArray("HS 1") << QByteArray("WS")
                                                << utf8("Analysis I") << utf8("HS 1");
    QTest::newRow("type without lecture") << QByteArray("") << QByteArray("\xDC") << QByteArray("R 3")
                                          << QByteArray("WS") << utf8("(Ü)") << utf8("R 3");
    QTest::newRow("comma, semicolon, backslash")
        << QByteArray("Lineare Algebra, Teil 1; Gruppe \\A") << QByteArray("V;\xDC")
        << QByteArray("Geb. 5, R 1\\2; EG") << QByteArray("Plan, WS; 26\\27")
        << utf8("Lineare Algebra, Teil 1; Gruppe \\A (V;Ü)") << utf8("Geb. 5, R 1\\2; EG");
    QTest::newRow("umlauts and Windows-1252 signs")
        << QByteArray("\xC4sthetik f\xFCr \xD6konomen \x84Stra\xDF" "e\x93 \x80 \x96 \x85")
        << QByteArray("\xDC") << QByteArray("H\xF6rsaal \xC4") << QByteArray("Gr\xFC\xDF" "e \x99")
        << utf8("Ästhetik für Ökonomen „Straße“ € – … (Ü)") << utf8("Hörsaal Ä");
    QTest::newRow("control characters become '?'")
        << QByteArray("Netz\x01werke\x7F") << QByteArray("V") << QByteArray("R\t1")
        << QByteArray("T\x1Bitel") << utf8("Netz?werke? (V)") << utf8("R\t1");
    QTest::newRow("long text, folded")
        << QByteArray(60, '\xE4') + QByteArray(", ") + QByteArray(60, 'x') + QByteArray("; \\ \xFC")
        << QByteArray("V") << QByteArray(100, '\xDF') << QByteArray(80, '\xF6')
        << QString(60, QChar(0xE4)) + utf8(", ") + QString(60, QLatin1Char('x')) + utf8("; \\ ü (V)")
        << QString(100, QChar(0xDF));
}

void TestKalender::texteUeberleben()
{
    QFETCH(QByteArray, vorlesung);
    QFETCH(QByteArray, typ);
    QFETCH(QByteArray, saal);
    QFETCH(QByteArray, titel);
    QFETCH(QString, zusammenfassung);
    QFETCH(QString, ort);

    const plantabelle t = tabelle({eintrag("Di", 600, 90, vorlesung, typ, saal)});
    const kalenderdatei datei = kalender_dokument(t, titel.toStdString(), {2026, 10, 14},
                                                  {2027, 2, 5}, "Europe/Berlin", exportzeit);
    const komponente kalender = lesen(datei.bytes);

    const QString erwarteterTitel = ohneSteuerzeichen(von1252(titel.toStdString()));
    icalproperty* name = icalcomponent_get_first_property(kalender.get(), ICAL_X_PROPERTY);
    QVERIFY(name);
    QCOMPARE(QByteArray(icalproperty_get_x_name(name)), QByteArray("X-WR-CALNAME"));
    QCOMPARE(QString::fromUtf8(icalvalue_get_x(icalproperty_get_value(name))), erwarteterTitel);

    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(1));
    QCOMPARE(text(ev[0], ICAL_SUMMARY_PROPERTY), zusammenfassung);
    QCOMPARE(text(ev[0], ICAL_LOCATION_PROPERTY), ort);
    // The description is the entry's line of the list.
    QCOMPARE(text(ev[0], ICAL_DESCRIPTION_PROPERTY), ohneSteuerzeichen(von1252(zeile(t.plan[0]))));
}

void TestKalender::zeilenHoechstens75OktettsMitCrLf_data()
{
    QTest::addColumn<QByteArray>("vorlesung");

    // Two- and three-byte characters at every offset against the fold.
    for (int vorlauf = 0; vorlauf < 4; ++vorlauf) {
        QTest::addRow("umlauts after %d letters", vorlauf)
            << QByteArray(vorlauf, 'a') + QByteArray(200, '\xFC');
        QTest::addRow("euro signs after %d letters", vorlauf)
            << QByteArray(vorlauf, 'a') + QByteArray(150, '\x80');
    }
    QTest::newRow("escapes across the fold") << QByteArray(300, ',');
    // libical's reader drops blanks at either end of a value; the writer
    // keeps them, and folds at blanks inside.
    QTest::newRow("words") << QByteArray("Einf\xFChrung in die ").repeated(20).chopped(1);
}

void TestKalender::zeilenHoechstens75OktettsMitCrLf()
{
    QFETCH(QByteArray, vorlesung);

    const plantabelle t = tabelle({eintrag("Mo", 495, 90, vorlesung, "V", vorlesung)});
    const kalenderdatei datei = kalender_dokument(t, vorlesung.toStdString(), {2026, 10, 14},
                                                  {2027, 2, 5}, "Europe/Berlin", exportzeit);
    const QByteArray bytes = QByteArray::fromStdString(datei.bytes);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QByteArrayList zeilen = physischeZeilen(datei.bytes);
    QVERIFY(zeilen.takeLast().isEmpty());
    QVERIFY(zeilen.size() > 10);
    for (const QByteArray& z : zeilen) {
        const QByteArray inhalt = z.chopped(1);  // without the CR
        QVERIFY2(inhalt.size() <= 75, inhalt.constData());
    }
    QStringDecoder dekoder(QStringDecoder::Utf8);
    (void)QString(dekoder.decode(bytes));
    QVERIFY(!dekoder.hasError());
    // And the long texts come back whole.
    const komponente kalender = lesen(datei.bytes);
    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(text(ev.at(0), ICAL_LOCATION_PROPERTY), von1252(vorlesung.toStdString()));
}

void TestKalender::faltungAmZeilenende_data()
{
    QTest::addColumn<QByteArray>("baustein");
    // Texts without a blank to fold at, of every length up to four lines:
    // libical 3.0 folds some of them inside the CR LF that ends the line.
    QTest::newRow("brackets") << QByteArray("]");
    QTest::newRow("escaped commas") << QByteArray("a,");
    QTest::newRow("umlauts") << QByteArray("\xE4");
}

void TestKalender::faltungAmZeilenende()
{
    QFETCH(QByteArray, baustein);
    for (int laenge = 1; laenge <= 300; ++laenge) {
        const QByteArray inhalt = baustein.repeated(laenge).left(laenge);
        const plantabelle t = tabelle({eintrag("Mo", 495, 90, inhalt, "V", inhalt)});
        const kalenderdatei datei = kalender_dokument(t, inhalt.toStdString(), {2026, 10, 14},
                                                      {2027, 2, 5}, "Europe/Berlin", exportzeit);
        const QByteArray bytes = QByteArray::fromStdString(datei.bytes);
        QVERIFY2(bytes.count("\r\n") == bytes.count('\n') && bytes.count('\r') == bytes.count('\n'),
                 qPrintable(QStringLiteral("length %1").arg(laenge)));
        for (const QByteArray& z : physischeZeilen(datei.bytes))
            QVERIFY2(z.size() <= 76, qPrintable(QStringLiteral("length %1").arg(laenge)));
        const komponente kalender = lesen(datei.bytes);
        const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
        QCOMPARE(ev.size(), std::size_t(1));
        const QString erwartet = von1252(inhalt.toStdString());
        QCOMPARE(text(ev[0], ICAL_LOCATION_PROPERTY), erwartet);
        QCOMPARE(text(ev[0], ICAL_SUMMARY_PROPERTY), erwartet + QStringLiteral(" (V)"));
        icalproperty* name = icalcomponent_get_first_property(kalender.get(), ICAL_X_PROPERTY);
        QCOMPARE(QString::fromUtf8(icalvalue_get_x(icalproperty_get_value(name))), erwartet);
    }
}

void TestKalender::weggelassen_data()
{
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<bool>("geschrieben");
    QTest::addColumn<horalo::weglassgrund>("grund");

    const auto beginn = weglassgrund::beginn_ausserhalb_des_tages;
    const auto dauer = weglassgrund::dauer_nicht_positiv;
    QTest::newRow("begins before midnight") << -1 << 90 << false << beginn;
    QTest::newRow("begins far before") << std::numeric_limits<int>::min() << 90 << false << beginn;
    QTest::newRow("begins at 24:00") << 1440 << 90 << false << beginn;
    QTest::newRow("begins far after") << std::numeric_limits<int>::max() << 90 << false << beginn;
    QTest::newRow("bad begin and duration: the begin is named") << 1500 << 0 << false << beginn;
    QTest::newRow("no duration") << 600 << 0 << false << dauer;
    QTest::newRow("negative duration") << 600 << -30 << false << dauer;
    QTest::newRow("smallest duration") << 600 << 1 << true << dauer;
    QTest::newRow("last minute of the day") << 1439 << 90 << true << dauer;
    QTest::newRow("longer than a day") << 600 << 3000 << true << dauer;
    QTest::newRow("largest duration") << 600 << std::numeric_limits<int>::max() << true << dauer;
}

void TestKalender::weggelassen()
{
    QFETCH(int, beginn);
    QFETCH(int, dauer);
    QFETCH(bool, geschrieben);
    QFETCH(horalo::weglassgrund, grund);

    // The entry in question between two good ones: the rest is written.
    plantabelle t;
    t.anzahl = 3;
    t.plan[0] = eintrag("Mo", 495, 90, "Erste");
    t.plan[1] = eintrag("Di", beginn, dauer, "Fragliche");
    t.plan[2] = eintrag("Mi", 600, 90, "Letzte");
    const kalenderdatei datei = kalender_dokument(t, "Plan", {2026, 10, 14}, {2027, 2, 5},
                                                  "Europe/Berlin", exportzeit);
    const komponente kalender = lesen(datei.bytes);
    QStringList titel;
    for (icalcomponent* e : ereignisse(kalender.get()))
        titel << text(e, ICAL_SUMMARY_PROPERTY);
    if (geschrieben) {
        QCOMPARE(titel, QStringList({"Erste (V)", "Fragliche (V)", "Letzte (V)"}));
        QVERIFY(datei.weggelassen.empty());
        QCOMPARE(datei.termine, 3);
        const icaldurationtype d = icalcomponent_get_duration(ereignisse(kalender.get())[1]);
        QCOMPARE(std::int64_t(d.hours) * 60 + d.minutes, std::int64_t(dauer));
    } else {
        QCOMPARE(titel, QStringList({"Erste (V)", "Letzte (V)"}));
        QCOMPARE(datei.termine, 2);
        QCOMPARE(datei.weggelassen.size(), std::size_t(1));
        QCOMPARE(datei.weggelassen[0].index, 1);
        QCOMPARE(datei.weggelassen[0].grund, grund);
    }
}

void TestKalender::zeitraumLeerOderUngueltig_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QStringList>("geschrieben");
    QTest::addColumn<QList<int>>("ohneTermin");

    // Table: Mo, Mi, Fr entries.
    QTest::newRow("one-day period on a Wednesday") << QDate(2026, 11, 4) << QDate(2026, 11, 4)
                                                   << QStringList{"Mi (V)"} << QList<int>{0, 2};
    QTest::newRow("Tuesday to Thursday") << QDate(2026, 11, 3) << QDate(2026, 11, 5)
                                         << QStringList{"Mi (V)"} << QList<int>{0, 2};
    QTest::newRow("a weekend") << QDate(2026, 11, 7) << QDate(2026, 11, 8) << QStringList{}
                               << QList<int>{0, 1, 2};
    QTest::newRow("last day before the first") << QDate(2026, 11, 9) << QDate(2026, 11, 2)
                                               << QStringList{} << QList<int>{0, 1, 2};
}

void TestKalender::zeitraumLeerOderUngueltig()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QStringList, geschrieben);
    QFETCH(QList<int>, ohneTermin);

    const plantabelle t = tabelle({eintrag("Mo", 495, 90, "Mo"), eintrag("Mi", 495, 90, "Mi"),
                                   eintrag("Fr", 495, 90, "Fr")});
    const kalenderdatei datei = kalender_dokument(t, "Plan", alsDatum(von), alsDatum(bis),
                                                  "Europe/Berlin", exportzeit);
    const komponente kalender = lesen(datei.bytes);
    QStringList titel;
    for (icalcomponent* e : ereignisse(kalender.get()))
        titel << text(e, ICAL_SUMMARY_PROPERTY);
    QCOMPARE(titel, geschrieben);
    QList<int> weg;
    for (const weggelassener_eintrag& w : datei.weggelassen) {
        weg << w.index;
        QCOMPARE(w.grund, weglassgrund::tag_nicht_im_zeitraum);
    }
    QCOMPARE(weg, ohneTermin);
    QCOMPARE(datei.termine, int(geschrieben.size()));
}

void TestKalender::uidBleibtGleich()
{
    const auto uids = [](const plantabelle& t, std::int64_t zeit, datum bis = {2027, 2, 5}) {
        const kalenderdatei datei =
            kalender_dokument(t, "Plan", {2026, 10, 14}, bis, "Europe/Berlin", zeit);
        const komponente kalender = lesen(datei.bytes);
        QStringList out;  // in table order
        for (icalcomponent* e : ereignisse(kalender.get()))
            out << eigenschaft(e, ICAL_UID_PROPERTY);
        return out;
    };

    const plantabelle t = tabelle({eintrag("Mo", 495, 90, "Analysis"), eintrag("Di", 600, 90, "Algebra")});
    // Exported again later, or for a corrected period: the same UIDs.
    QCOMPARE(uids(t, exportzeit + 86400 * 30), uids(t, exportzeit));
    QCOMPARE(uids(t, exportzeit, {2027, 1, 29}), uids(t, exportzeit));

    // An unrelated entry sorted in before them changes none of theirs.
    plantabelle mehr = t;
    einfuegen(mehr, eintrag("Mo", 400, 60, "Vorkurs"));
    const QStringList vorher = uids(t, exportzeit);
    const QStringList nachher = uids(mehr, exportzeit);
    QCOMPARE(nachher.size(), 3);
    for (const QString& u : vorher)
        QVERIFY(nachher.contains(u));

    // A changed room is another event.
    plantabelle anders = t;
    anders.plan[0].Hoersaal = "HS 2";
    QVERIFY(uids(anders, exportzeit).at(0) != uids(t, exportzeit).at(0));
    QCOMPARE(uids(anders, exportzeit).at(1), uids(t, exportzeit).at(1));

    // Equal entries and a full table: every UID differs, and none moves from
    // field to field ("ab"+"c" is not "a"+"bc").
    plantabelle voll;
    for (int i = 0; i < plangroesse; ++i)
        einfuegen(voll, eintrag(i % 3 ? "Mo" : "Di", 480 + (i % 5) * 10, 90,
                                   i % 2 ? "ab" : "a", i % 2 ? "c" : "bc"));
    const QStringList alle = uids(voll, exportzeit);
    QCOMPARE(alle.size(), plangroesse);
    QCOMPARE(QSet<QString>(alle.begin(), alle.end()).size(), plangroesse);
    QCOMPARE(uids(voll, exportzeit + 1), alle);
}

void TestKalender::unbekannteZoneSchreibtOrtszeit_data()
{
    QTest::addColumn<QString>("zone");
    QTest::newRow("unknown name") << QStringLiteral("Mars/Olympus_Mons");
    QTest::newRow("empty") << QString();
    QTest::newRow("path outside the zone folder") << QStringLiteral("../../etc/passwd");
}

void TestKalender::unbekannteZoneSchreibtOrtszeit()
{
    QFETCH(QString, zone);
    const plantabelle t = tabelle({eintrag("Fr", 1410, 90)});
    const kalenderdatei datei = kalender_dokument(t, "Plan", {2026, 10, 14}, {2026, 11, 6},
                                                  zone.toStdString(), exportzeit);
    QVERIFY(!datei.zeitzone_bekannt);
    QCOMPARE(datei.termine, 1);
    const komponente kalender = lesen(datei.bytes);
    QVERIFY(!icalcomponent_get_first_component(kalender.get(), ICAL_VTIMEZONE_COMPONENT));
    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(1));
    QCOMPARE(tzidVon(ev[0]), QString());
    const icalrecurrencetype regel =
        icalproperty_get_rrule(icalcomponent_get_first_property(ev[0], ICAL_RRULE_PROPERTY));
    QVERIFY(!icaltime_is_utc(regel.until));
    QCOMPARE(felder(regel.until), QDateTime(QDate(2026, 11, 6), QTime(23, 59, 59), Qt::UTC));
    QList<QDate> tage;
    for (const vorkommen& v : erweitern(ev[0])) {
        tage << v.lokal.date();
        QCOMPARE(v.lokal.time(), QTime(23, 30));
    }
    QCOMPARE(tage, QList<QDate>({QDate(2026, 10, 16), QDate(2026, 10, 23), QDate(2026, 10, 30),
                                 QDate(2026, 11, 6)}));
}

void TestKalender::ueblicheVorlesungszeit_data()
{
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");

    QTest::newRow("new year's day: the winter running") << QDate(2027, 1, 1) << QDate(2026, 10, 15)
                                                        << QDate(2027, 2, 7);
    QTest::newRow("last day of winter") << QDate(2027, 2, 7) << QDate(2026, 10, 15) << QDate(2027, 2, 7);
    QTest::newRow("day after winter: next summer") << QDate(2027, 2, 8) << QDate(2027, 4, 15)
                                                   << QDate(2027, 7, 15);
    QTest::newRow("leap day") << QDate(2028, 2, 29) << QDate(2028, 4, 15) << QDate(2028, 7, 15);
    QTest::newRow("first day of summer") << QDate(2027, 4, 15) << QDate(2027, 4, 15)
                                         << QDate(2027, 7, 15);
    QTest::newRow("last day of summer") << QDate(2027, 7, 15) << QDate(2027, 4, 15)
                                        << QDate(2027, 7, 15);
    QTest::newRow("day after summer: next winter") << QDate(2027, 7, 16) << QDate(2027, 10, 15)
                                                   << QDate(2028, 2, 7);
    QTest::newRow("early October") << QDate(2026, 10, 1) << QDate(2026, 10, 15) << QDate(2027, 2, 7);
    QTest::newRow("before Christmas") << QDate(2026, 12, 22) << QDate(2026, 10, 15)
                                      << QDate(2027, 2, 7);
    QTest::newRow("new year's eve") << QDate(2026, 12, 31) << QDate(2026, 10, 15) << QDate(2027, 2, 7);
}

void TestKalender::ueblicheVorlesungszeit()
{
    QFETCH(QDate, heute);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    const vorlesungszeit z = uebliche_vorlesungszeit(alsDatum(heute));
    QCOMPARE(QDate(z.von.jahr, z.von.monat, z.von.tag), von);
    QCOMPARE(QDate(z.bis.jahr, z.bis.monat, z.bis.tag), bis);
}

void TestKalender::datumWieQDate()
{
    // Every day from 1899 to 2101 and a few far ones, against Qt's calendar.
    QList<QDate> tage;
    for (QDate d(1899, 1, 1); d <= QDate(2101, 12, 31); d = d.addDays(1))
        tage << d;
    tage << QDate(1, 1, 1) << QDate(1600, 2, 29) << QDate(1700, 3, 1) << QDate(9999, 12, 31);
    const std::int64_t epoche = QDate(1970, 1, 1).toJulianDay();
    for (const QDate& d : tage) {
        const datum x = alsDatum(d);
        const std::int64_t n = tagnummer(x);
        QCOMPARE(n, d.toJulianDay() - epoche);
        const datum y = aus_tagnummer(n);
        QCOMPARE(QDate(y.jahr, y.monat, y.tag), d);
        QCOMPARE(wochentag(x), d.dayOfWeek() - 1);
        QVERIFY(gueltig(x));
        for (int tag = 0; tag < 7; ++tag) {
            const datum z = naechster_wochentag(x, tag);
            const QDate q(z.jahr, z.monat, z.tag);
            QCOMPARE(q.dayOfWeek(), tag + 1);
            QVERIFY(d.daysTo(q) >= 0 && d.daysTo(q) < 7);
        }
    }
}

void TestKalender::datumGueltig_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("gut");

    QTest::newRow("30 February") << 2027 << 2 << 30 << false;
    QTest::newRow("29 February, no leap year") << 2027 << 2 << 29 << false;
    QTest::newRow("29 February, 1900") << 1900 << 2 << 29 << false;
    QTest::newRow("29 February, 2000") << 2000 << 2 << 29 << true;
    QTest::newRow("31 April") << 2027 << 4 << 31 << false;
    QTest::newRow("day 0") << 2027 << 4 << 0 << false;
    QTest::newRow("month 13") << 2027 << 13 << 1 << false;
    QTest::newRow("month 0") << 2027 << 0 << 1 << false;
    QTest::newRow("year 0") << 0 << 1 << 1 << false;
    QTest::newRow("year 10000") << 10000 << 1 << 1 << false;
    QTest::newRow("31 December 9999") << 9999 << 12 << 31 << true;
}

void TestKalender::datumGueltig()
{
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(bool, gut);
    QCOMPARE(gueltig({jahr, monat, tag}), gut);
    if (!gut) {
        // A period with such a day has no events.
        const plantabelle t = tabelle({eintrag("Mo", 495, 90)});
        const kalenderdatei datei =
            kalender_dokument(t, "Plan", {jahr, monat, tag}, {jahr, 12, 31}, "Europe/Berlin", exportzeit);
        QCOMPARE(datei.termine, 0);
        QCOMPARE(datei.weggelassen.size(), std::size_t(1));
    }
}

QTEST_GUILESS_MAIN(TestKalender)
#include "test_kalender.moc"
