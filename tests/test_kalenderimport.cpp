// The calendar import: files in the forms campus systems, calendar programs
// and Horalo's own export send, each read into the table it stands for. The
// UTC times of the fixtures are worked out by Qt (QTimeZone), not by libical.
#include "kalender/kalender.h"
#include "kalender/kalenderimport.h"
#include "kalender/titeltyp.h"
#include "model/plan.h"
#include "model/zeile.h"

#include "feindliche_kalender.h"

#include <QStringDecoder>
#include <QTimeZone>
#include <QtTest>

using namespace horalo;

namespace {

// 2026-12-22 10:40:00 UTC
constexpr std::int64_t exportzeit = 1766400000;

// Field texts in an import result are Windows-1252 bytes, while the expected values below are
// written as Unicode. Decoding first makes the two comparable and keeps umlauts legible in a
// failure message. The length is passed along, so the text does not end at an embedded zero byte.
QString von1252(const std::string& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Calendar properties in kopf go ahead of the components in innen, as iCalendar demands. Lines are
// joined as given, with no folding and no escaping. The CRLF after END:VCALENDAR lets two results
// be appended to each other and still form a valid stream, which one row of tabellen_data() relies
// on.
QByteArray kalender(const QByteArrayList& innen, const QByteArrayList& kopf = {})
{
    QByteArrayList z{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//Test//DE"};
    z += kopf;
    z += innen;
    z += "END:VCALENDAR";
    return z.join("\r\n") + "\r\n";
}

// Summary and ort are written raw, so callers supply iCalendar escapes themselves, such as "\\,"
// for a comma and "\\n" for a line break. The lines in zeiten are copied unchecked and need not be
// times: STATUS, RRULE and COLOR come in this way too.
QByteArrayList ereignis(const QByteArray& uid, const QByteArray& summary, const QByteArray& ort,
                        const QByteArrayList& zeiten)
{
    QByteArrayList z{"BEGIN:VEVENT", "UID:" + uid, "DTSTAMP:20260901T120000Z",
                     "SUMMARY:" + summary};
    // An empty ort gives an event with no LOCATION property at all, not one with an empty value.
    if (!ort.isEmpty())
        z += "LOCATION:" + ort;
    z += zeiten;
    z += "END:VEVENT";
    return z;
}

// Turns a wall-clock time in the zone into the UTC form with a trailing Z. In Berlin, 10:15 on 12
// October 2026 becomes 20261012T081500Z, but 10:15 on 9 November becomes 20261109T091500Z, because
// summer time has ended in between.
QByteArray utc(QDate tag, QTime zeit, const char* zone = "Europe/Berlin")
{
    return QDateTime(tag, zeit, QTimeZone(zone)).toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toLatin1();
}

// One VEVENT per sitting, in UTC: what campus systems send as a feed.
QByteArrayList sitzung(const QByteArray& uid, const QByteArray& summary, const QByteArray& ort,
                       QDate tag, QTime beginn, int minuten, bool abgesagt = false)
{
    // QTime::addSecs wraps at midnight and the date stays the same, so a sitting has to end on the
    // day it begins.
    QByteArrayList zeiten{"DTSTART:" + utc(tag, beginn), "DTEND:" + utc(tag, beginn.addSecs(60 * minuten))};
    if (abgesagt)
        zeiten += "STATUS:CANCELLED";
    return ereignis(uid, summary, ort, zeiten);
}

// Every sitting has its own UID, so the expected rows can come about only if the import groups by
// content. Six Mondays less the cancelled one leave five; their UTC times move from 08:15 to 09:15
// with the clock change, yet they must form one row at 615 minutes (10:15). The two halls must
// stay two rows of four Wednesdays each.
QByteArray campusfeed()
{
    QByteArrayList z;
    int n = 0;
    // Six Mondays across the end of summer time (25 October 2026); the fourth is cancelled.
    for (int w = 0; w < 6; ++w)
        z += sitzung("ana-" + QByteArray::number(++n), "Analysis I (VO)", "HS A\\nGeb\xC3\xA4ude 1",
                     QDate(2026, 10, 12).addDays(7 * w), QTime(10, 15), 90, w == 3);
    // Transmitted to a second hall: the same sitting twice.
    for (int w = 0; w < 4; ++w)
        for (const QByteArray saal : {"HS 1", "HS 2"})
            z += sitzung("la-" + QByteArray::number(++n), "Lineare Algebra\\, \xC3\x9C" "bung", saal,
                         QDate(2026, 10, 14).addDays(7 * w), QTime(14, 0), 90);
    // A single date forms no weekly series, so this exam is expected among the left-out items and
    // not in the table.
    z += sitzung("klausur", "Klausur Analysis", "Audimax", QDate(2027, 2, 8), QTime(10, 0), 120);
    return kalender(z, {"X-WR-CALNAME:Mein Stundenplan", "X-WR-TIMEZONE:Europe/Berlin"});
}

// As Outlook and Exchange write it: a Windows zone name with its VTIMEZONE.
QByteArray outlook()
{
    // The TZID value must match the VTIMEZONE's own TZID exactly, blanks and full stop included,
    // since the name is what ties the times to the rules defined here.
    const QByteArray tz = "TZID=W. Europe Standard Time";
    QByteArrayList z{"BEGIN:VTIMEZONE", "TZID:W. Europe Standard Time",
                     "BEGIN:STANDARD", "DTSTART:16011028T030000", "TZOFFSETFROM:+0200",
                     "TZOFFSETTO:+0100", "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10", "END:STANDARD",
                     "BEGIN:DAYLIGHT", "DTSTART:16010325T020000", "TZOFFSETFROM:+0100",
                     "TZOFFSETTO:+0200", "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "END:DAYLIGHT",
                     "END:VTIMEZONE"};
    // From Tuesday 13 October to the UNTIL date, 2 February 2027, lie 16 weeks, hence 17 dates.
    // The two EXDATE values take away 22 and 29 December, which leaves 15.
    z += ereignis("algo", "Algorithmen und Datenstrukturen VL", "H\xC3\xB6rsaal 3",
                  {"DTSTART;" + tz + ":20261013T081500", "DTEND;" + tz + ":20261013T094500",
                   "RRULE:FREQ=WEEKLY;UNTIL=20270202T235959Z",
                   "EXDATE;" + tz + ":20261222T081500,20261229T081500"});
    // 17 November moved to Thursday 19 November.
    z += ereignis("algo", "Algorithmen und Datenstrukturen VL", "H\xC3\xB6rsaal 3",
                  {"RECURRENCE-ID;" + tz + ":20261117T081500", "DTSTART;" + tz + ":20261119T100000",
                   "DTEND;" + tz + ":20261119T113000"});
    // The second event shares the UID "algo", and its RECURRENCE-ID names the date it replaces.
    // That takes 17 November out of the series, leaving the 14 dates expected in tabellen_data(),
    // and yields Thursday 19 November as a date of its own.
    return kalender(z);
}

// DTSTART and DTEND on one day in Europe/Berlin, by the zone's name alone.
QByteArrayList inBerlin(const QByteArray& tag, const QByteArray& von, const QByteArray& bis,
                        const QByteArray& regel)
{
    // The arguments von and bis are four digits, HHMM; the seconds are added here. The regel comes
    // without its "RRULE:" prefix. No VTIMEZONE accompanies these lines, so the reader has to know
    // the zone itself.
    return {"DTSTART;TZID=Europe/Berlin:" + tag + 'T' + von + "00",
            "DTEND;TZID=Europe/Berlin:" + tag + 'T' + bis + "00", "RRULE:" + regel};
}

QByteArray vierzehntaeglich()
{
    QByteArrayList z;
    z += ereignis("physik", "Physik I", "HS 2",
                  {"DTSTART;TZID=Europe/Berlin:20261012T081500", "DURATION:PT1H30M",
                   "RRULE:FREQ=WEEKLY;COUNT=6"});
    // Starts in the second week: B.
    z += ereignis("prakt", "Physik Praktikum (P)", "Labor 2",
                  inBerlin("20261022", "1400", "1700", "FREQ=WEEKLY;INTERVAL=2;COUNT=3"));
    z += ereignis("tut", "Physik Tutorium TU", "SR 1",
                  inBerlin("20261016", "1200", "1300", "FREQ=WEEKLY;INTERVAL=2;COUNT=3"));
    return kalender(z);
}

QByteArray mehrereTage()
{
    // COUNT=10 counts dates over both weekdays together, so Monday and Wednesday get five each. 17
    // October 2026 is a Saturday, a day on which the import places no entry.
    QByteArrayList z;
    z += ereignis("db", "Datenbanken", "HS 5",
                  inBerlin("20261012", "1200", "1330", "FREQ=WEEKLY;BYDAY=MO,WE;COUNT=10"));
    z += ereignis("rep", "Repetitorium", "HS 5",
                  inBerlin("20261017", "1000", "1200", "FREQ=WEEKLY;COUNT=4"));
    return kalender(z);
}

// A semester's dates as campus systems send them: a lecture cancelled on a
// day other lectures are held (EXDATE), one missing on New Year's Day, a
// four-week tutorial, a room change as RECURRENCE-ID, a block course on
// three days, an exam in UTC.
QByteArray semesterfeed()
{
    QByteArrayList z;
    z += ereignis("ana", "Analysis I", "HS A",
                  {"DTSTART;TZID=Europe/Berlin:20261012T101500", "DTEND;TZID=Europe/Berlin:20261012T114500",
                   "RRULE:FREQ=WEEKLY;COUNT=8", "EXDATE;TZID=Europe/Berlin:20261109T101500"});
    z += ereignis("ana", "Analysis I", "HS B",
                  {"RECURRENCE-ID;TZID=Europe/Berlin:20261026T101500", "DTSTART;TZID=Europe/Berlin:20261026T101500",
                   "DTEND;TZID=Europe/Berlin:20261026T114500"});
    z += ereignis("la", "Lineare Algebra", "HS 1",
                  inBerlin("20261012", "1400", "1530", "FREQ=WEEKLY;COUNT=8"));
    z += ereignis("fr", "Programmieren", "PC-Pool",
                  {"DTSTART;TZID=Europe/Berlin:20261211T080000", "DTEND;TZID=Europe/Berlin:20261211T093000",
                   "RRULE:FREQ=WEEKLY;COUNT=5", "EXDATE;TZID=Europe/Berlin:20270101T080000"});
    z += ereignis("tut", "Tutorium Analysis", "SR 1",
                  inBerlin("20261027", "1200", "1300", "FREQ=WEEKLY;COUNT=4"));
    for (const char* tag : {"20270111", "20270112", "20270113"})
        z += ereignis(QByteArray("block") + tag, "Blockseminar Ethik", "Raum 12",
                      {QByteArray("DTSTART;TZID=Europe/Berlin:") + tag + "T090000",
                       QByteArray("DTEND;TZID=Europe/Berlin:") + tag + "T160000"});
    z += ereignis("klausur", "Klausur Lineare Algebra", "Audimax",
                  {"DTSTART:20270208T090000Z", "DTEND:20270208T110000Z"});
    return kalender(z);
}

QByteArray blockUndMonatlich()
{
    // Ten daily dates on working days fill two weeks, so each weekday receives two and the course
    // turns into five weekly rows. The monthly and the hourly series fit no weekly table, and each
    // has its own reason for being left out.
    QByteArrayList z;
    z += ereignis("block", "Blockkurs", "SR 2",
                  inBerlin("20261012", "0900", "1600", "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;COUNT=10"));
    z += ereignis("koll", "Kolloquium", "HS 1",
                  inBerlin("20261012", "1800", "1900", "FREQ=MONTHLY;COUNT=4"));
    z += ereignis("oft", "Sprechstunde", "B 12",
                  inBerlin("20261013", "1000", "1015", "FREQ=HOURLY;COUNT=4"));
    return kalender(z);
}

QByteArray schwebend(const QByteArrayList& kopf = {})
{
    // The times carry neither a Z nor a TZID, which makes them floating: the file does not say
    // which zone they belong to. The kopf argument lets a test add a calendar-wide zone. The empty
    // place also checks that a missing LOCATION leaves the room field empty.
    return kalender(ereignis("stat", "Statistik (SE)", "",
                             {"DTSTART:20261012T091500", "DTEND:20261012T104500",
                              "RRULE:FREQ=WEEKLY;COUNT=2"}),
                    kopf);
}

QByteArray unbekannteZone()
{
    // No VTIMEZONE defines Europe/Atlantis, so its times cannot be turned into local ones. The
    // second event shows that one unreadable zone does not cost the rest of the file.
    QByteArrayList z;
    z += ereignis("geheim", "Geheimkurs", "Keller",
                  {"DTSTART;TZID=Europe/Atlantis:20261012T100000",
                   "DTEND;TZID=Europe/Atlantis:20261012T113000", "RRULE:FREQ=WEEKLY;COUNT=3"});
    z += ereignis("bekannt", "Bekannt", "HS 1",
                  inBerlin("20261013", "1000", "1130", "FREQ=WEEKLY;COUNT=3"));
    return kalender(z);
}

const char* wochenname(wochenart w)
{
    // There is no default branch, so a compiler that checks switches over enums can warn when a
    // value is added. The value jede leaves the switch and is named by the final return.
    switch (w) {
    case wochenart::A: return "A";
    case wochenart::B: return "B";
    case wochenart::jede: break;
    }
    return "jede";
}

const char* grundname(importgrund g)
{
    switch (g) {
    case importgrund::unbekannte_zeitzone: return "unbekannte_zeitzone";
    case importgrund::ganztaegig: return "ganztaegig";
    case importgrund::ohne_beginn: return "ohne_beginn";
    case importgrund::ohne_dauer: return "ohne_dauer";
    case importgrund::laenger_als_ein_tag: return "laenger_als_ein_tag";
    case importgrund::zu_oft: return "zu_oft";
    case importgrund::seltener_als_woechentlich: return "selten";
    case importgrund::ausserhalb: return "ausserhalb";
    case importgrund::einzeltermin: return "einzeltermin";
    case importgrund::wochenende: return "wochenende";
    case importgrund::zu_viele_termine: return "zu_viele_termine";
    case importgrund::zu_viele: return "zu_viele";
    }
    return "?";
}

// "Mo|495|90|Analysis I|V|HS 1|jede|5": day, begin, duration, lecture, kind,
// room, week kind, dates.
QStringList zeilen(const importergebnis& r)
{
    QStringList out;
    for (const importeintrag& e : r.eintraege) {
        const plantype& p = e.eintrag;
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(von1252(p.Tag))
                   .arg(p.Beginn)
                   .arg(p.Dauer)
                   .arg(von1252(p.Vorlesung), von1252(p.Typ), von1252(p.Hoersaal),
                        QString::fromLatin1(wochenname(p.Woche)))
                   .arg(e.termine);
        if (p.Ab)
            out.last() += QString::asprintf(" ab %02d.%02d.", p.Ab->tag, p.Ab->monat);
        if (p.Bis)
            out.last() += QString::asprintf(" bis %02d.%02d.", p.Bis->tag, p.Bis->monat);
        for (const datum& d : p.Ausfall)
            out.last() += QString::asprintf(" aus %02d.%02d.", d.tag, d.monat);
    }
    return out;
}

// Each dated sitting in the list's line form, with why it is one.
QStringList termine(const importergebnis& r)
{
    QStringList out;
    for (const importtermin& t : r.termine)
        out << von1252(terminzeile(t.termin)).simplified() + QStringLiteral(" | ") + von1252(t.grund);
    return out;
}

// Each line is the reason, a colon and the description, such as "wochenende:Repetitorium, Sa 10:00
// (4 Termine)". The longer German explanation in the text member is checked separately in
// gruendeSindDeutsch() and hoechstens101().
QStringList weggelassen(const importergebnis& r)
{
    QStringList out;
    for (const ausgelassenes& a : r.ausgelassen)
        out << QString::fromLatin1(grundname(a.grund)) + ':' + von1252(a.was);
    return out;
}

importergebnis importieren(const QByteArray& ics, const char* zone = "Europe/Berlin")
{
    // The size is given explicitly because the binary fixture starts with a zero byte; a view
    // built from the bare pointer would be empty. The view borrows the bytes of ics, which outlive
    // the call.
    return kalender_importieren(std::string_view(ics.constData(), static_cast<std::size_t>(ics.size())),
                                zone);
}

// Texts are taken as Windows-1252 bytes, the form plantype holds, so callers write "\xDC" for Ü.
// The separator is fixed to "/", the same value tabellen() requires of imported entries.
plantype eintrag(const char* tag, int beginn, int dauer, const char* vorlesung, const char* typ,
                 const char* saal, wochenart woche = wochenart::jede, std::int32_t farbe = 0)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = typ;
    e.Trennzeichen = "/";
    e.Hoersaal = saal;
    e.Farbe = farbe;
    e.Woche = woche;
    return e;
}

}  // namespace

class TestKalenderimport : public QObject {
    Q_OBJECT

private slots:
    void tabellen_data();
    void tabellen();
    void gruendeSindDeutsch();
    void eigenerExport();
    void farben();
    void ohneEndeEinJahr();
    void hoechstens101();
    void keinKalender_data();
    void keinKalender();
    void typ_data();
    void typ();
    void feldtext_data();
    void feldtext();
    void feindlich_data();
    void feindlich();
    void gleicheRegelnZaehlenEinmal();
    void einBudgetFuerDieDatei();
};

void TestKalenderimport::tabellen_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<QStringList>("ausgelassen");
    QTest::addColumn<QStringList>("termine");

    const QString berlin = QStringLiteral("Europe/Berlin");
    QTest::newRow("campus feed: UTC sittings across winter time, cancelled, two halls")
        << campusfeed() << berlin
        << QStringList{"Mo|615|90|Analysis I|V|HS A|jede|5",
                       QString::fromUtf8("Mi|840|90|Lineare Algebra|Ü|HS 1|jede|4"),
                       QString::fromUtf8("Mi|840|90|Lineare Algebra|Ü|HS 2|jede|4")}
        << QStringList{}
        << QStringList{"Mo 08.02.2027 10:00-12:00 (120 min) Klausur Analysis V / Audimax | Klausur"};
    // Files of another shape are read by libical whole, with the same result.
    QByteArray gefaltet = outlook();
    gefaltet.replace("BEGIN:VEVENT\r\n", "BEGIN:VEV\r\n ENT\r\n");
    QTest::newRow("campus feed twice, as two calendars of one file")
        << campusfeed() + campusfeed() << berlin
        << QStringList{"Mo|615|90|Analysis I|V|HS A|jede|5",
                       QString::fromUtf8("Mi|840|90|Lineare Algebra|Ü|HS 1|jede|4"),
                       QString::fromUtf8("Mi|840|90|Lineare Algebra|Ü|HS 2|jede|4")}
        << QStringList{}
        << QStringList{"Mo 08.02.2027 10:00-12:00 (120 min) Klausur Analysis V / Audimax | Klausur"};
    const QString algo = QString::fromUtf8("Algorithmen und Datenstrukturen|V|Hörsaal 3|jede|");
    QTest::newRow("Outlook: RRULE, own VTIMEZONE, EXDATE list, a moved date")
        << outlook() << berlin << QStringList{"Di|495|90|" + algo + "14 aus 17.11."} << QStringList{}
        << QStringList{QString::fromUtf8("Do 19.11.2026 10:00-11:30 (90 min) Algorithmen und Datenstrukturen V / "
                                         "Hörsaal 3 | verlegt vom 17.11.")};
    QTest::newRow("Outlook, BEGIN:VEVENT folded")
        << gefaltet << berlin << QStringList{"Di|495|90|" + algo + "14 aus 17.11."} << QStringList{}
        << QStringList{QString::fromUtf8("Do 19.11.2026 10:00-11:30 (90 min) Algorithmen und Datenstrukturen V / "
                                         "Hörsaal 3 | verlegt vom 17.11.")};
    QTest::newRow("Outlook, read in London") << outlook() << QStringLiteral("Europe/London")
                                            << QStringList{"Di|435|90|" + algo + "14 aus 17.11."}
                                            << QStringList{}
        << QStringList{QString::fromUtf8("Do 19.11.2026 09:00-10:30 (90 min) Algorithmen und Datenstrukturen V / "
                                         "Hörsaal 3 | verlegt vom 17.11.")};
    // New York leaves summer time a week after Berlin: one Tuesday is an hour later.
    QTest::newRow("Outlook, read in New York")
        << outlook() << QStringLiteral("America/New_York")
        << QStringList{"Di|135|90|" + algo + "13 aus 27.10. aus 17.11."} << QStringList{}
        << QStringList{QString::fromUtf8("Di 27.10.2026 03:15-04:45 (90 min) Algorithmen und Datenstrukturen V / "
                                         "Hörsaal 3 | Zeitänderung am 27.10."),
                       QString::fromUtf8("Do 19.11.2026 04:00-05:30 (90 min) Algorithmen und Datenstrukturen V / "
                                         "Hörsaal 3 | verlegt vom 17.11.")};
    QTest::newRow("every other week, counted from the first week")
        << vierzehntaeglich() << berlin
        << QStringList{"Mo|495|90|Physik I|V|HS 2|jede|6", "Do|840|180|Physik Praktikum|P|Labor 2|B|3",
                       "Fr|720|60|Physik Tutorium|T|SR 1|A|3"}
        << QStringList{}
        << QStringList{};
    QTest::newRow("BYDAY=MO,WE, and a Saturday series")
        << mehrereTage() << berlin
        << QStringList{"Mo|720|90|Datenbanken|V|HS 5|jede|5", "Mi|720|90|Datenbanken|V|HS 5|jede|5",
                       "Sa|600|120|Repetitorium|V|HS 5|jede|4"}
        << QStringList{}
        << QStringList{};
    QTest::newRow("a daily block course; monthly and hourly series")
        << blockUndMonatlich() << berlin
        << QStringList{"Mo|540|420|Blockkurs|V|SR 2|jede|2", "Di|540|420|Blockkurs|V|SR 2|jede|2",
                       "Mi|540|420|Blockkurs|V|SR 2|jede|2", "Do|540|420|Blockkurs|V|SR 2|jede|2",
                       "Fr|540|420|Blockkurs|V|SR 2|jede|2"}
        << QStringList{"selten:Kolloquium, 12.10.2026 18:00", "zu_oft:Sprechstunde, 13.10.2026 10:00"}
        << QStringList{};
    // Analysis misses 9 November, a Monday Linear Algebra is held on: a
    // cancelled date; 26 October in another hall: cancelled there and a
    // dated sitting. Programming misses New Year's Day: a holiday stays a
    // gap. The tutorial has its own four weeks; the Monday lectures end
    // three weeks before Programming does.
    QTest::newRow("a semester's dates: cancelled, moved, a span, a block course, an exam")
        << semesterfeed() << berlin
        << QStringList{"Mo|615|90|Analysis I|V|HS A|jede|6 bis 30.11. aus 26.10. aus 09.11.",
                       "Mo|840|90|Lineare Algebra|V|HS 1|jede|8 bis 30.11.",
                       "Di|720|60|Analysis|T|SR 1|jede|4 ab 27.10. bis 17.11.",
                       "Fr|480|90|Programmieren|V|PC-Pool|jede|4 ab 11.12."}
        << QStringList{}
        << QStringList{QString::fromUtf8("Mo 26.10.2026 10:15-11:45 (90 min) Analysis I V / HS B | Raumänderung am 26.10."),
                       "Mo 11.01.2027 09:00-16:00 (420 min) Ethik S / Raum 12 | Blockkurs 3 Tage",
                       "Di 12.01.2027 09:00-16:00 (420 min) Ethik S / Raum 12 | Blockkurs 3 Tage",
                       "Mi 13.01.2027 09:00-16:00 (420 min) Ethik S / Raum 12 | Blockkurs 3 Tage",
                       "Mo 08.02.2027 10:00-12:00 (120 min) Klausur Lineare Algebra V / Audimax | Klausur"};
    QTest::newRow("floating times are local") << schwebend() << berlin
                                              << QStringList{"Mo|555|90|Statistik|S||jede|2"}
                                              << QStringList{}
        << QStringList{};
    QTest::newRow("floating times in the zone X-WR-TIMEZONE names")
        << schwebend({"X-WR-TIMEZONE:America/New_York"}) << berlin
        << QStringList{"Mo|915|90|Statistik|S||jede|2"} << QStringList{}
        << QStringList{};
    QTest::newRow("an unknown X-WR-TIMEZONE leaves floating times local")
        << schwebend({"X-WR-TIMEZONE:Mars/Olymp"}) << berlin
        << QStringList{"Mo|555|90|Statistik|S||jede|2"} << QStringList{}
        << QStringList{};
    QTest::newRow("unknown TZID: left out, never guessed")
        << unbekannteZone() << berlin << QStringList{"Di|600|90|Bekannt|V|HS 1|jede|3"}
        << QStringList{"unbekannte_zeitzone:Geheimkurs, 12.10.2026 10:00"}
        << QStringList{};
}

void TestKalenderimport::tabellen()
{
    QFETCH(QByteArray, ics);
    QFETCH(QString, zone);
    QFETCH(QStringList, eintraege);
    QFETCH(QStringList, ausgelassen);
    QFETCH(QStringList, termine);

    const importergebnis r = importieren(ics, zone.toLatin1().constData());
    QVERIFY2(r.fehler.empty(), r.fehler.c_str());
    QCOMPARE(zeilen(r), eintraege);
    QCOMPARE(weggelassen(r), ausgelassen);
    QCOMPARE(::termine(r), termine);
    for (const importeintrag& e : r.eintraege)
        QCOMPARE(e.eintrag.Trennzeichen, std::string("/"));
}

void TestKalenderimport::gruendeSindDeutsch()
{
    const importergebnis r = importieren(unbekannteZone());
    QCOMPARE(r.ausgelassen.size(), std::size_t{1});
    QCOMPARE(von1252(r.ausgelassen[0].text), QString::fromUtf8("unbekannte Zeitzone „Europe/Atlantis“"));
    const importergebnis m = importieren(outlook(), "America/New_York");
    QCOMPARE(m.termine.size(), std::size_t{2});
    QCOMPARE(von1252(m.termine.at(0).grund), QStringLiteral("Zeitänderung am 27.10."));
}

// Horalo's export read back: the entries it came from.
void TestKalenderimport::eigenerExport()
{
    // Colours are stored with red in the lowest byte and blue in the third, 0x00BBGGRR: 0x000000FF
    // is red and 0x00800000 is navy. The five entries differ in weekday, kind and colour, and the
    // last two cover both alternating weeks.
    plantabelle t;
    const plantype eintraege[] = {
        eintrag("Mo", 495, 90, "Analysis I", "V", "HS 1", wochenart::jede, 0x000000FF),
        eintrag("Di", 615, 120, "Lineare Algebra", "\xDC", "H\xF6rsaal 2", wochenart::jede, 0x00008000),
        eintrag("Mi", 840, 45, "Programmierung", "P", "Labor", wochenart::jede, 0x00800000),
        eintrag("Do", 480, 90, "Physik", "T", "HS 4", wochenart::B, 0x00008080),
        eintrag("Fr", 600, 90, "Recht", "S", "SR 3", wochenart::A, 0x00800080),
    };
    // From here on the table t is the reference, not the array, so the import must return the
    // entries in the order the table holds them.
    for (const plantype& e : eintraege)
        QVERIFY(einfuegen(t, e));
    // The period's first day is a Monday: week A begins with it.
    const kalenderdatei datei =
        kalender_dokument(t, "Test", {2026, 10, 12}, {2027, 2, 5}, "Europe/Berlin", exportzeit,
                          std::nullopt, {});
    // The weekly Monday entry has its first date on 12 October, so the week the import counts from
    // is the same one the export calls A. Without a date in that first week, A and B could come
    // back swapped.
    const importergebnis r =
        kalender_importieren(datei.bytes, "Europe/Berlin");
    QVERIFY2(r.fehler.empty(), r.fehler.c_str());
    QCOMPARE(weggelassen(r), QStringList{});
    // Both loops below index the two lists with the same i, so the numbers of entries have to
    // agree first.
    QCOMPARE(static_cast<int>(r.eintraege.size()), t.anzahl);
    // The texts are compared as stored bytes without decoding, so a changed encoding of Ü or ö
    // would show up here.
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& a = t.plan[static_cast<std::size_t>(i)];
        const plantype& b = r.eintraege[static_cast<std::size_t>(i)].eintrag;
        QCOMPARE(b.Tag, a.Tag);
        QCOMPARE(b.Beginn, a.Beginn);
        QCOMPARE(b.Dauer, a.Dauer);
        QCOMPARE(b.Vorlesung, a.Vorlesung);
        QCOMPARE(b.Typ, a.Typ);
        QCOMPARE(b.Hoersaal, a.Hoersaal);
    }
    // Weeks and colours are collected over all entries and compared as lists, so a mismatch names
    // its position. Hexadecimal keeps the colour channels readable in that message.
    QStringList wochen, farben;
    QStringList erwartet_wochen, erwartet_farben;
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& a = t.plan[static_cast<std::size_t>(i)];
        const plantype& b = r.eintraege[static_cast<std::size_t>(i)].eintrag;
        wochen << QString::fromLatin1(wochenname(b.Woche));
        erwartet_wochen << QString::fromLatin1(wochenname(a.Woche));
        farben << QString::number(b.Farbe, 16);
        erwartet_farben << QString::number(a.Farbe, 16);
    }
    // The colours are CSS3 names (red, green, navy, olive, purple), so COLOR
    // carries them exactly.
    QCOMPARE(wochen, erwartet_wochen);
    QCOMPARE(farben, erwartet_farben);
}

void TestKalenderimport::farben()
{
    // The four events cover a known colour name in mixed case, no colour given for two events of
    // one lecture, and a name that is no colour. Their dates run from Monday to Friday in file
    // order, which the indexes below rely on.
    QByteArrayList z;
    z += ereignis("a", "Analysis", "HS 1",
                  {"DTSTART:20261012T081500Z", "DTEND:20261012T094500Z", "RRULE:FREQ=WEEKLY;COUNT=2",
                   "COLOR:DarkBlue"});
    z += ereignis("b", "Algebra", "HS 1",
                  {"DTSTART:20261013T081500Z", "DTEND:20261013T094500Z", "RRULE:FREQ=WEEKLY;COUNT=2"});
    z += ereignis("c", "Algebra", "HS 1",
                  {"DTSTART:20261015T081500Z", "DTEND:20261015T094500Z", "RRULE:FREQ=WEEKLY;COUNT=2"});
    z += ereignis("d", "Chemie", "HS 1",
                  {"DTSTART:20261016T081500Z", "DTEND:20261016T094500Z", "RRULE:FREQ=WEEKLY;COUNT=2",
                   "COLOR:keinefarbe"});
    // The times end in Z and the target zone is UTC, so nothing shifts and weekdays are those of
    // the written dates.
    const importergebnis r = importieren(kalender(z), "UTC");
    QCOMPARE(r.eintraege.size(), std::size_t{4});
    QCOMPARE(r.eintraege[0].eintrag.Farbe, 0x008B0000);  // darkblue #00008B
    // The colour the import picks by itself is not prescribed; it is merely kept here to be
    // compared with the other entries.
    const std::int32_t algebra = r.eintraege[1].eintrag.Farbe;
    QCOMPARE(r.eintraege[2].eintrag.Farbe, algebra);  // one colour per lecture
    QVERIFY(r.eintraege[3].eintrag.Farbe != algebra);
    // Neither black nor white may come out, whether the colour was read from the file or picked by
    // the import.
    for (const importeintrag& e : r.eintraege)
        QVERIFY2(e.eintrag.Farbe != 0 && e.eintrag.Farbe != 0xFFFFFF, e.eintrag.Vorlesung.c_str());
}

void TestKalenderimport::ohneEndeEinJahr()
{
    // A rule with neither COUNT nor UNTIL never ends, so the import has to set a limit. The range
    // expected below spans 364 days, that is 52 steps of a week and therefore 53 dates. It crosses
    // both clock changes, yet the row stays at minute 495.
    const importergebnis r = importieren(kalender(ereignis(
        "immer", "Immer", "HS 1",
        inBerlin("20261012", "0815", "0945", "FREQ=WEEKLY"))));
    QCOMPARE(zeilen(r), QStringList{"Mo|495|90|Immer|V|HS 1|jede|53"});  // 12.10.2026 .. 11.10.2027
}

void TestKalenderimport::hoechstens101()
{
    QByteArrayList z;
    // Each course starts one minute after the previous one, which keeps all 110 apart. The sum
    // builds the digits HHMMSS: for i = 101 it is 100000 + 10000 + 4100 = 114100, or 11:41.
    // Starting at 10 o'clock keeps the number at six digits.
    for (int i = 0; i < 110; ++i)
        z += ereignis(QByteArray::number(i), "Kurs " + QByteArray::number(1000 + i), "HS",
                      {"DTSTART:20261012T" + QByteArray::number(100000 + i / 60 * 10000 + i % 60 * 100) + "Z",
                       "DURATION:PT30M", "RRULE:FREQ=WEEKLY;COUNT=2"});
    const importergebnis r = importieren(kalender(z), "UTC");
    QCOMPARE(r.eintraege.size(), std::size_t{101});
    // Courses 1000 to 1100 are the first 101 and stay; 1101 to 1109 are the nine left out. The
    // limit thus cuts off the end of the list and reports every entry it drops.
    QCOMPARE(r.eintraege.back().eintrag.Vorlesung, std::string("Kurs 1100"));
    QCOMPARE(r.ausgelassen.size(), std::size_t{9});
    QCOMPARE(von1252(r.ausgelassen.front().was), QStringLiteral("Kurs 1101, Mo 11:41"));
    QCOMPARE(von1252(r.ausgelassen.front().text), QString::fromUtf8("mehr als 101 Einträge"));
}

void TestKalenderimport::keinKalender_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<bool>("fehler");

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("a timetable file") << QByteArray("[Titel]\r\nCaption=Plan\r\n") << true;
    QTest::newRow("an event without a calendar")
        << ereignis("x", "X", "", {"DTSTART:20261012T081500Z", "DURATION:PT1H"}).join("\r\n") << true;
    // The length must be given, because the literal begins with a zero byte and would otherwise be
    // read as empty. The 20 bytes are the 19 written ones and the literal's closing zero.
    QTest::newRow("binary") << QByteArray("\x00\xFF\xFE BEGIN:VCALENDAR", 20) << true;
    // A calendar without events is valid: it gives no entries, but no error either.
    QTest::newRow("an empty calendar") << kalender({}) << false;
}

void TestKalenderimport::keinKalender()
{
    QFETCH(QByteArray, ics);
    QFETCH(bool, fehler);
    const importergebnis r = importieren(ics);
    // An empty decoded text equals a null QString in Qt, so QString() stands for "no error" here.
    QCOMPARE(von1252(r.fehler),
             fehler ? QStringLiteral("Die Datei ist kein Kalender im iCalendar-Format.") : QString());
    QVERIFY(r.eintraege.empty());
}

void TestKalenderimport::typ_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorlesung");
    QTest::addColumn<QString>("typ");

    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    QTest::newRow("parentheses, VO") << u("Analysis I (VO)") << u("Analysis I") << u("V");
    QTest::newRow("Horalo's own form") << u("Analysis I (Ü)") << u("Analysis I") << u("Ü");
    QTest::newRow("after a comma, Übung") << u("Lineare Algebra, Übung") << u("Lineare Algebra") << u("Ü");
    QTest::newRow("lower-case übung") << u("Analysis, übung") << u("Analysis") << u("Ü");
    QTest::newRow("after a comma without blank") << u("Recht,S") << u("Recht") << u("S");
    QTest::newRow("after a dash, UE") << u("Analysis I - UE") << u("Analysis I") << u("Ü");
    QTest::newRow("UEB") << u("Analysis UEB") << u("Analysis") << u("Ü");
    QTest::newRow("VL") << u("Algorithmen VL") << u("Algorithmen") << u("V");
    QTest::newRow("Vorlesung, any case") << u("Algorithmen (vorlesung)") << u("Algorithmen") << u("V");
    QTest::newRow("SE") << u("Datenbanken SE") << u("Datenbanken") << u("S");
    QTest::newRow("Seminar") << u("Recht (Seminar)") << u("Recht") << u("S");
    QTest::newRow("PR") << u("Chemie PR") << u("Chemie") << u("P");
    QTest::newRow("Praktikum") << u("Chemie, Praktikum") << u("Chemie") << u("P");
    QTest::newRow("TU") << u("Mathe TU") << u("Mathe") << u("T");
    QTest::newRow("T") << u("Mathe (T)") << u("Mathe") << u("T");
    QTest::newRow("Tutorium") << u("Mathe Tutorium") << u("Mathe") << u("T");
    QTest::newRow("no kind") << u("Analysis I") << u("Analysis I") << u("V");
    QTest::newRow("other words in parentheses stay") << u("Analysis (Wiederholung)")
                                                     << u("Analysis (Wiederholung)") << u("V");
    QTest::newRow("kind at the start") << u("Übung zu Analysis") << u("Analysis") << u("Ü");
    QTest::newRow("the kind alone is the lecture") << u("Vorlesung") << u("Vorlesung") << u("V");
    QTest::newRow("nothing before the parentheses") << u("(Ü)") << u("(Ü)") << u("V");
    QTest::newRow("blanks around") << u("  Physik ( PR )  ") << u("Physik") << u("P");
}

void TestKalenderimport::typ()
{
    QFETCH(QString, titel);
    QFETCH(QString, vorlesung);
    QFETCH(QString, typ);
    const titelteile vt = typ_im_titel(feldtext_aus_utf8(titel.toStdString()));
    QCOMPARE(von1252(vt.vorlesung), vorlesung);
    QCOMPARE(von1252(vt.typ), typ);
}

void TestKalenderimport::feldtext_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("w1252");

    // The literal is split after \xDC because a hex escape takes in every hex digit that follows,
    // and the b of "bung" is one. The same applies to \xDF before e.
    QTest::newRow("German stays") << QByteArray("Übung Straße äöü") << QByteArray("\xDC" "bung Stra\xDF" "e \xE4\xF6\xFC");
    QTest::newRow("Windows glyphs stay") << QByteArray("€ – „x“ Š") << QByteArray("\x80 \x96 \x84x\x93 \x8A");
    // A letter that Windows-1252 has is kept, such as ó as \xF3; one that it lacks becomes its
    // plain base letter, such as Ł to L and ź to z.
    QTest::newRow("Polish") << QByteArray("Łódź, Gdańsk, Wrocław") << QByteArray("L\xF3" "dz, Gdansk, Wroclaw");
    QTest::newRow("Czech") << QByteArray("Dvořák, Čapek") << QByteArray("Dvor\xE1k, Capek");
    QTest::newRow("Turkish, Romanian") << QByteArray("İstanbul ığ, Ștefan Țară")
                                       << QByteArray("Istanbul ig, Stefan Tara");
    QTest::newRow("two letters") << QByteArray("ĳs Ĳssel") << QByteArray("ijs IJssel");
    QTest::newRow("punctuation") << QByteArray("a‐b − c ′ x″ 1\xE2\x80\xAF" "000") << QByteArray("a-b - c ' x\" 1 000");
    // The accent is a separate character here, U+0301 after a plain e. It is dropped and not
    // merged into é.
    QTest::newRow("combining mark after its letter") << QByteArray("Cafe\xCC\x81") << QByteArray("Cafe");
    QTest::newRow("zero-width space") << QByteArray("a\xE2\x80\x8B" "b") << QByteArray("ab");
    QTest::newRow("no plain letters") << QByteArray("日本 Ǆ ☺") << QByteArray("?? ? ?");
    // Each line-break character becomes a blank of its own, so CR LF leaves two.
    QTest::newRow("line breaks and tabs") << QByteArray("a\tb\nc\r\nd") << QByteArray("a b c  d");
    QTest::newRow("control characters") << QByteArray("x\x07y\x7Fz\xC2\x81w") << QByteArray("x?y?z?w");
    // Broken input is replaced and never rejected: the stray byte \xFF and the lead byte \xC3 with
    // nothing after it give one question mark each, and the letters around them stay.
    QTest::newRow("malformed UTF-8") << QByteArray("a\xFF" "b\xC3") << QByteArray("a?b?");
    // These two bytes would decode to "/" in a lenient reader. They count as malformed, one
    // question mark per byte.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QByteArray("??");
    QTest::newRow("blanks at the ends") << QByteArray("  HS 1 \n") << QByteArray("HS 1");
    QTest::newRow("2047 bytes at most") << QByteArray(3000, 'x') << QByteArray(2047, 'x');
}

void TestKalenderimport::feldtext()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, w1252);
    // Compared as bytes, not decoded, since the exact Windows-1252 code of each character is what
    // is being tested.
    QCOMPARE(QByteArray::fromStdString(feldtext_aus_utf8(utf8.toStdString())), w1252);
}

QByteArray aus(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

void TestKalenderimport::feindlich_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<QStringList>("ausgelassen");
    QTest::addColumn<QStringList>("termine");

    const QString zu_tief = QStringLiteral("Die Datei ist kein Kalender im iCalendar-Format: ihre "
                                           "Teile sind tiefer als 16 Ebenen ineinander geschachtelt.");
    QTest::newRow("components 280,000 deep") << aus(feindlich::verschachtelt()) << zu_tief
                                              << QStringList{} << QStringList{}
        << QStringList{};
    QByteArray gefaltet = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 17; ++i)
        gefaltet += "BEGIN\r\n :X\r\n";
    QTest::newRow("17 levels through folded BEGIN lines") << gefaltet << zu_tief << QStringList{}
                                                          << QStringList{}
        << QStringList{};
    // The calendar and 15 levels of another program's components in it.
    QByteArrayList tief;
    for (int i = 0; i < 15; ++i)
        tief += "BEGIN:X-TIEF";
    for (int i = 0; i < 15; ++i)
        tief += "END:X-TIEF";
    QTest::newRow("16 levels are still a calendar")
        << kalender(tief + ereignis("w", "Analysis I", "HS 1",
                                    {"DTSTART:20261012T081500Z", "DURATION:PT1H30M",
                                     "RRULE:FREQ=WEEKLY;COUNT=2"}))
        << QString() << QStringList{"Mo|615|90|Analysis I|V|HS 1|jede|2"} << QStringList{}
        << QStringList{};
    QTest::newRow("a zone rule of every month, day, hour and minute")
        << aus(feindlich::zonenregel()) << QString() << QStringList{}
        << QStringList{"unbekannte_zeitzone:Analysis I, 12.10.2026 10:15"}
        << QStringList{};
    QByteArray monatlich = aus(feindlich::zonenregel());
    monatlich.replace(QRegularExpression("RRULE:[^\r]*").match(monatlich).captured().toLatin1(),
                      "RRULE:FREQ=MONTHLY;BYDAY=-1SU");
    QTest::newRow("a monthly zone rule") << monatlich << QString() << QStringList{}
                                         << QStringList{"unbekannte_zeitzone:Analysis I, 12.10.2026 10:15"}
        << QStringList{};
    QByteArray echt = aus(feindlich::zonenregel());
    echt.replace(QRegularExpression("RRULE:[^\r]*").match(echt).captured().toLatin1(),
                 "RRULE:FREQ=YEARLY;BYMONTH=10;BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU");
    // Always an hour ahead of UTC: 10:15 there is 11:15 in Berlin's summer.
    QTest::newRow("a zone rule as real zones have it")
        << echt << QString()
        << QStringList{"Mo|615|90|Analysis I|V||jede|8", "Mo|675|90|Analysis I|V||jede|2"}
        << QStringList{}
        << QStringList{};
    QTest::newRow("a daily rule of several hours a day")
        << kalender(ereignis("h", "Sprechstunde", "", {"DTSTART:20261012T081500Z", "DURATION:PT15M",
                                                       "RRULE:FREQ=DAILY;COUNT=10;BYHOUR=8,9"}))
        << QString() << QStringList{} << QStringList{"zu_oft:Sprechstunde, 12.10.2026 08:15"}
        << QStringList{};
    const QString lang(2047, QLatin1Char('x'));
    QTest::newRow("SUMMARY of 20 MB on one line")
        << aus(feindlich::lange_zeile("SUMMARY")) << QString()
        << QStringList{"Mo|555|90|" + lang + "|V||jede|8", "Mo|615|90|" + lang + "|V||jede|2"}
        << QStringList{}
        << QStringList{};
    QTest::newRow("LOCATION of 20 MB on one line")
        << aus(feindlich::lange_zeile("LOCATION")) << QString()
        << QStringList{"Mo|555|90|Analysis I|V|" + lang + "|jede|8",
                       "Mo|615|90|Analysis I|V|" + lang + "|jede|2"}
        << QStringList{}
        << QStringList{};
    QTest::newRow("UID of 20 MB on one line")
        << aus(feindlich::lange_zeile("UID")) << QString()
        << QStringList{"Mo|555|90|Analysis I|V||jede|8", "Mo|615|90|Analysis I|V||jede|2"}
        << QStringList{}
        << QStringList{};
    // Cut to what a line may hold, the rule names more days than libical
    // takes, and it reads none.
    QTest::newRow("RRULE of 20 MB on one line")
        << aus(feindlich::lange_zeile("RRULE")) << QString() << QStringList{} << QStringList{}
        << QStringList{"Mo 12.10.2026 10:15-11:45 (90 min) Analysis I V / | einzelner Termin"};
    QTest::newRow("a series in right/Europe/Berlin")
        << aus(feindlich::schaltsekundenzone("right/")) << QString()
        << QStringList{"Mo|615|90|Analysis I|V||jede|20"} << QStringList{}
        << QStringList{};
    QTest::newRow("a series in posix/Europe/Berlin")
        << aus(feindlich::schaltsekundenzone("posix/")) << QString()
        << QStringList{"Mo|615|90|Analysis I|V||jede|20"} << QStringList{}
        << QStringList{};
}

void TestKalenderimport::feindlich()
{
    QFETCH(QByteArray, ics);
    QFETCH(QString, fehler);
    QFETCH(QStringList, eintraege);
    QFETCH(QStringList, ausgelassen);
    QFETCH(QStringList, termine);

    const importergebnis r = importieren(ics);
    QCOMPARE(von1252(r.fehler), fehler);
    QCOMPARE(zeilen(r), eintraege);
    QCOMPARE(weggelassen(r), ausgelassen);
    QCOMPARE(::termine(r), termine);
}

// The same rule many times over is the rule once, and the file the same as
// with one line of it.
void TestKalenderimport::gleicheRegelnZaehlenEinmal()
{
    const importergebnis viele = importieren(aus(feindlich::gleiche_regeln()));
    const importergebnis eine = importieren(aus(feindlich::gleiche_regeln(1)));
    QVERIFY(!eine.eintraege.empty());
    QCOMPARE(zeilen(viele), zeilen(eine));
    QCOMPARE(weggelassen(viele), weggelassen(eine));
}

// Series of 1000 dates each, 8,000 of them: the file's budget of 200,000
// dates is spent on the first, the rest are named as left out, and beyond
// the first 1000 of those only counted.
void TestKalenderimport::einBudgetFuerDieDatei()
{
    const importergebnis r = importieren(aus(feindlich::viele_reihen()), "UTC");
    QVERIFY(r.fehler.empty());
    QCOMPARE(r.eintraege.size(), std::size_t{101});
    QCOMPARE(r.ausgelassen.size(), hoechstens_genannt);
    QVERIFY(r.ungenannt > 0);
    std::size_t ueber_budget = 0;
    for (const ausgelassenes& a : r.ausgelassen)
        if (a.grund == importgrund::zu_viele_termine) {
            ++ueber_budget;
            QCOMPARE(von1252(a.text), QStringLiteral("mehr als 200.000 Termine in der Datei"));
        }
    QVERIFY(ueber_budget > 0);
    // Every series that was read whole has its 1000 dates; none has more.
    int termine = 0;
    for (const importeintrag& e : r.eintraege)
        termine += e.termine;
    QVERIFY(termine > 0);
    QVERIFY(termine <= 200000);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKalenderimport)
#include "test_kalenderimport.moc"
