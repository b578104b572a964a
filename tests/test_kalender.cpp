// The calendar export: the written file is read back with libical, every
// recurrence expanded, and the occurrences compared with dates and times that
// Qt works out on its own (QDate, QTimeZone).
#include "kalender/datum.h"
#include "kalender/farbnamen.h"
#include "kalender/feiertage.h"
#include "kalender/kalender.h"
#include "kalender/vorlesungszeit.h"
#include "model/plan.h"
#include "model/zeile.h"

#include "kalenderleser.h"

#include <horalo/version.h>

#include <libical/ical.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

using namespace horalo;
using kalenderleser::unabhaengigGelesen;

// QtTest keeps the values of data rows by meta-type, and these two types appear as columns: the
// reason in weggelassen_data(), the function in uidNachAenderung_data(). The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(horalo::weglassgrund)
Q_DECLARE_METATYPE(std::function<void(horalo::plantype&)>)

namespace {

// 2026-12-22 10:40:00 UTC
constexpr std::int64_t exportzeit = 1766400000;

// Freeing the root component frees the whole tree under it. The raw icalcomponent and icalproperty
// pointers the helpers return belong to that tree, so a test has to keep its `komponente` alive as
// long as it uses any of them.
struct komponente_frei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using komponente = std::unique_ptr<icalcomponent, komponente_frei>;

// Relies on the field order year, month, day of `datum`. The reverse step is written out in the
// tests that need it, so that a mistake here can't cancel itself out on the way back.
datum alsDatum(QDate d)
{
    return {d.year(), d.month(), d.day()};
}

// The texts are bytes in Windows-1252, as the tests later decode them with von1252(). Begin and
// duration are minutes, the begin counted from midnight: 495 is 8:15. Colour and week kind keep
// the defaults of `plantype`; a test that needs others sets them on the returned entry.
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

// Entries go in through einfuegen(), so their place in `plan` is the one that function picks and
// need not be the order of the arguments. Tests that build a table in mixed order look the entry
// up by its text instead of trusting the position.
plantabelle tabelle(std::initializer_list<plantype> eintraege)
{
    plantabelle t;
    for (const plantype& e : eintraege)
        if (!einfuegen(t, e))
            qFatal("table full");
    // A rejected entry ends the whole run instead of failing one test, because a table with an
    // entry missing would make every later comparison meaningless.
    return t;
}

// Latin-1 would not do here: in Windows-1252 the bytes 0x80 to 0x9F hold printable signs, such as
// 0x80 for the euro and 0x84 for the low quotation mark, where Latin-1 has control characters. The
// length is passed along, so the text need not end in a zero byte.
QString von1252(const std::string& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Expected texts with umlauts are written in this source as UTF-8, while the input bytes are
// Windows-1252. Keeping the two conversions apart makes a test row show both sides of the export's
// own conversion.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The caller owns the returned tree. Text that libical reads as something other than one single
// calendar, for example two calendars in a row, does not come back as a VCALENDAR component and
// ends the run here.
komponente lesen(const std::string& bytes)
{
    komponente k(icalparser_parse_string(bytes.c_str()));
    if (!k || icalcomponent_isa(k.get()) != ICAL_VCALENDAR_COMPONENT)
        qFatal("no VCALENDAR read back");
    return k;
}

// libical keeps the position of such a walk inside the parent component, so two interleaved walks
// over the same calendar would disturb each other. Collecting the pointers first lets the tests
// index them and loop freely. The order is that of the file.
std::vector<icalcomponent*> ereignisse(icalcomponent* kalender)
{
    std::vector<icalcomponent*> out;
    for (icalcomponent* c = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT))
        out.push_back(c);
    return out;
}

// The value comes back as it is written, so a TEXT value still has its escapes; text() below is
// the one to use for those. The buffer libical returns is its own and gets reused, which is why it
// is copied into a QString at once. A missing property gives an empty string.
QString eigenschaft(icalcomponent* c, icalproperty_kind art)
{
    icalproperty* p = icalcomponent_get_first_property(c, art);
    return p ? QString::fromUtf8(icalproperty_get_value_as_string(p)) : QString();
}

// A TEXT value as libical unescapes it.
QString text(icalcomponent* c, icalproperty_kind art)
{
    icalproperty* p = icalcomponent_get_first_property(c, art);
    // The marker keeps a missing property apart from one with an empty value. With an empty string
    // for both, a test expecting an empty text would also pass when the export had written
    // nothing.
    if (!p)
        return QStringLiteral("<none>");
    return QString::fromUtf8(icalvalue_get_text(icalproperty_get_value(p)));
}

// Empty when DTSTART has no TZID parameter, which is how a floating time (no zone at all) looks.
// kopfUndZeitzone() expects the zone name here, unbekannteZoneSchreibtOrtszeit() expects the empty
// string.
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

// Gives the expected form of a text that contains control characters: "T", 0x1B, "itel" becomes
// "T?itel". The tab is kept. It runs on decoded text, so the Windows-1252 signs have already left
// the range below 0x20 and can't be hit by mistake.
QString ohneSteuerzeichen(QString text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    return text;
}

// Both views are needed: an export could write the right local hour with wrong zone rules, or the
// right UTC moment under a wrong local date, and one of the two lists alone would not show it.
struct vorkommen {
    QDateTime lokal;  // as written, in the event's own zone
    QDateTime utc;    // converted with the file's own VTIMEZONE
};

// Every occurrence of the event's RRULE from its DTSTART, as libical expands it.
std::vector<vorkommen> erweitern(icalcomponent* ev)
{
    // The iterator knows the rule and the start and nothing else, so EXDATEs are not taken out
    // here. Tests with holidays or free periods use libicalTermine() instead.
    const icaltimetype start = icalcomponent_get_dtstart(ev);
    icalproperty* rr = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
    if (!rr)
        qFatal("event without RRULE");
    // The start is passed in with its zone, and the occurrences inherit it. That is what lets the
    // conversion below use the VTIMEZONE of the file under test and not some other zone data.
    icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rr), start);
    std::vector<vorkommen> out;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(it)) {
        // A floating time has no zone to convert from, and libical then leaves its fields as they
        // are. For such events `utc` repeats `lokal` and says nothing about a real moment.
        const icaltimetype u = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
        out.push_back({felder(t), felder(u)});
        // A rule with neither UNTIL nor COUNT would go on without end. A weekly event over one
        // semester has around 16 occurrences, so the limit is far from any valid row and still
        // stops the loop quickly.
        if (out.size() > 2000)
            qFatal("recurrence does not end");
    }
    icalrecur_iterator_free(it);
    return out;
}

// The UIDs of the events, in table order.
QStringList uidsVon(const plantabelle& t, std::int64_t zeit = exportzeit, datum bis = {2027, 2, 5})
{
    // First day, zone and title are fixed and there are no holidays or free periods; just the
    // table, the export time and the last day vary. A difference between two results therefore
    // comes from one of those three. An entry that is left out of the file has no UID in the list.
    const kalenderdatei datei =
        kalender_dokument(t, "Plan", {2026, 10, 14}, bis, "Europe/Berlin", zeit, std::nullopt, {});
    const komponente kalender = lesen(datei.bytes);
    QStringList out;
    for (icalcomponent* e : ereignisse(kalender.get()))
        out << eigenschaft(e, ICAL_UID_PROPERTY);
    return out;
}

// An empty abbreviation stands for no state, which means the nationwide holidays alone. Any other
// text must be known: if a typing error in a row fell back to "no state", that row would quietly
// test something else.
std::optional<bundesland> landVon(const QString& kuerzel)
{
    if (kuerzel.isEmpty())
        return std::nullopt;
    const std::optional<bundesland> l = land_aus_kuerzel(kuerzel.toStdString());
    if (!l)
        qFatal("unknown state in a test row");
    return l;
}

// The occurrences of every event as libical expands them, EXDATEs applied:
// the UTC moments of their begins.
QList<QDateTime> libicalTermine(icalcomponent* ev)
{
    QList<QDateTime> out;
    // libical takes a plain function pointer plus an untyped argument. The lambda has to stay
    // without captures to convert to that pointer, so the result list travels through `daten`.
    // `start` is a count of seconds in UTC, whatever zone the event is written in.
    const auto merken = [](icalcomponent*, icaltime_span* span, void* daten) {
        static_cast<QList<QDateTime>*>(daten)->append(
            QDateTime::fromSecsSinceEpoch(span->start, Qt::UTC));
    };
    // The window runs from 1970-01-01 to 2200-01-01, both in UTC, wide enough for the periods of
    // all test rows. A narrower one could cut off occurrences and make the export look wrong.
    icaltimetype anfang = icaltime_from_timet_with_zone(0, 0, icaltimezone_get_utc_timezone());
    icaltimetype ende = anfang;
    ende.year = 2200;
    icalcomponent_foreach_recurrence(ev, anfang, ende, merken, &out);
    return out;
}

// Anything that is not an array, a missing key included, gives an empty list. Comparing with a
// non-empty expected list therefore also proves that the key is there.
QStringList alsTexte(const QJsonValue& liste)
{
    QStringList out;
    for (const QJsonValue& v : liste.toArray())
        out << v.toString();
    return out;
}

// The split is at LF, so a CR stays at the end of its line and counts in its size. After the final
// LF there is one more, empty element, which the callers take off or let pass.
QByteArrayList physischeZeilen(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).split('\n');
}


// A table that reaches every part of the file: weekly and A/B series, a
// holiday and a free period as EXDATEs, an entry without an event, equal
// lectures, Windows-1252 text, a description long enough to fold.
kalenderdatei beispieldatei(const std::string& zone, int erinnerung = 0)
{
    plantype ab = eintrag("Di", 600, 90, "Lineare Algebra", "\xDC", "S\xE4l 2");
    ab.Woche = wochenart::A;
    plantype b = eintrag("Mi", 14 * 60 + 15, 45, "Numerik", "V", "");
    b.Woche = wochenart::B;
    plantype lang = eintrag("Do", 8 * 60, 120,
                            "Einf\xFChrung in die theoretische Informatik und formale Sprachen",
                            "Vorlesung mit \xDC" "bung", "Geb\xE4ude 50.34, Raum -101 (Untergeschoss)");
    lang.Farbe = 0xFF;
    plantype ohne = eintrag("Fr", 24 * 60, 90, "Nie");
    const plantabelle t = tabelle({eintrag("Mo", 495, 90), ab, b, lang, ohne,
                                   eintrag("Mo", 495, 90), eintrag("Fr", 600, 60, "Seminar", " ")});
    const std::vector<freie_tage> frei = {{{2026, 12, 24}, {2027, 1, 6}}};
    return kalender_dokument(t, "Wintersemester 26/27 \x96 M\xFCnchen", {2026, 10, 14}, {2027, 2, 5},
                             zone, exportzeit, bundesland::BY, frei, kalenderwahl{erinnerung});
}

// The file without its VTIMEZONE, which is built from the system's zone
// data and changes with it; the version in PRODID as a placeholder.
QByteArray ohneZonendaten(const std::string& bytes)
{
    QByteArray b = QByteArray::fromStdString(bytes);
    const qsizetype anfang = b.indexOf("BEGIN:VTIMEZONE\r\n");
    if (anfang >= 0) {
        const QByteArray ende = "END:VTIMEZONE\r\n";
        b.remove(anfang, b.indexOf(ende, anfang) + ende.size() - anfang);
    }
    return b.replace(QByteArray("Horalo ") + horalo_version + "//", "Horalo @VERSION@//");
}
}  // namespace

class TestKalender : public QObject {
    Q_OBJECT

private slots:
    void dateiWieZuvor_data();
    void dateiWieZuvor();
    void ereignisseEinzeln_data();
    void ereignisseEinzeln();
    void erinnerung_data();
    void erinnerung();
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
    void uidNachAenderung_data();
    void uidNachAenderung();
    void unbekannteZoneSchreibtOrtszeit_data();
    void unbekannteZoneSchreibtOrtszeit();
    void ueblicheVorlesungszeit_data();
    void ueblicheVorlesungszeit();
    void datumWieQDate();
    void datumGueltig_data();
    void datumGueltig();
    void ostern_data();
    void ostern();
    void feiertageDerLaender_data();
    void feiertageDerLaender();
    void feiertagsnamen();
    void einfuehrungsjahre_data();
    void einfuehrungsjahre();
    void laender();
    void farbname_data();
    void farbname();
    void farbeAusNamen_data();
    void farbeAusNamen();
    void freieTage_data();
    void freieTage();
    void ohneGehaltenenTermin_data();
    void ohneGehaltenenTermin();
    void neuerExportAktualisiert();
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
                                                     << QDate(2026, 12, 18) << QByteArray("Sat")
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

    // One table with one entry for each row. The expected dates are counted with QDate and
    // QTimeZone and share none of the export's own date functions, apart from tagindex(), which
    // turns the day text into a number.
    const plantabelle t = tabelle({eintrag(tag, beginn, dauer)});
    const kalenderdatei datei =
        kalender_dokument(t, "Plan", alsDatum(von), alsDatum(bis), zone.toStdString(), exportzeit, std::nullopt, {});
    // Checked before the file is read: with an unknown zone the events would be floating, and the
    // UTC comparison further down would fail without showing the cause.
    QVERIFY(datei.zeitzone_bekannt);
    QCOMPARE(datei.termine, 1);
    QVERIFY(datei.weggelassen.empty());

    const komponente kalender = lesen(datei.bytes);
    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(1));

    // The dates Qt counts out, the local time and the UTC moment Qt's own
    // time zone data gives for each.
    const int wochentag = tagindex(tag.toStdString()) + 1;
    // tagindex() counts from Monday = 0 and QDate from Monday = 1, hence the one added above. If
    // the system has no data for the zone, the test stops at the next line instead of comparing
    // with invalid times.
    const QTimeZone qzone(zone.toUtf8());
    QVERIFY(qzone.isValid());
    QList<QDateTime> erwartetLokal, erwartetUtc;
    for (QDate d = von; d <= bis; d = d.addDays(1)) {
        if (d.dayOfWeek() != wochentag)
            continue;
        const QTime zeit(beginn / 60, beginn % 60);
        // The local list uses the same trick as felder(): local fields stored in a UTC QDateTime.
        // Both lists then compare field by field, and the rules of a zone can't move a time.
        erwartetLokal << QDateTime(d, zeit, Qt::UTC);
        erwartetUtc << QDateTime(d, zeit, qzone).toUTC();
    }
    // Guards the rows themselves. With no expected date, an empty result of the export would
    // compare equal and the row would prove nothing.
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
    // The check for UTC comes first because felder() drops the zone: a local 22:59:59 would look
    // just like the right UTC value. For Berlin on 5 February 2027 the expected UNTIL is 22:59:59
    // UTC.
    QVERIFY(icaltime_is_utc(regel.until));
    QCOMPARE(felder(regel.until), QDateTime(bis, QTime(23, 59, 59), qzone).toUTC());

    const icaldurationtype d = icalcomponent_get_duration(ev[0]);
    QCOMPARE(icaldurationtype_as_int(d), dauer * 60);
    // The length has to be given in hours and minutes. A day or a week in a duration follows the
    // calendar and can last 23 or 25 hours when the clocks change, while a lecture has a fixed
    // number of minutes.
    QCOMPARE(d.days + d.weeks, 0u);
}

// Checks what stands around the events: the calendar's own properties, the one time zone, the
// stamps. Two entries are used so that a second VTIMEZONE, written once per event, would be
// noticed.
void TestKalender::kopfUndZeitzone()
{
    const plantabelle t = tabelle({eintrag("Mo", 495, 90), eintrag("Do", 600, 45)});
    const kalenderdatei datei = kalender_dokument(t, "Wintersemester", {2026, 10, 14},
                                                  {2027, 2, 5}, "Europe/Berlin", exportzeit, std::nullopt, {});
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
        // libical's built-in zones carry a TZID with a long prefix of its own. The file has to use
        // the plain name in the VTIMEZONE and in each DTSTART alike; if just one of them were
        // changed, the reference would lead nowhere.
        QCOMPARE(eigenschaft(z, ICAL_TZID_PROPERTY), QStringLiteral("Europe/Berlin"));
    }
    QCOMPARE(zonen, 1);
    // Looks the zone up by the name the events use, inside the calendar that was read. This is the
    // step a calendar program takes as well, and it works only if name and definition match.
    QVERIFY(icalcomponent_get_timezone(kalender.get(), "Europe/Berlin"));
    QVERIFY(!QByteArray::fromStdString(datei.bytes).contains("freeassociation"));

    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(2));
    for (icalcomponent* e : ev) {
        QCOMPARE(tzidVon(e), QStringLiteral("Europe/Berlin"));
        // DTSTAMP is the export time handed in by the caller and not the clock of the machine,
        // which is what makes the output repeatable. It is compared as fields after the check that
        // it is in UTC.
        const icaltimetype stempel = icalcomponent_get_dtstamp(e);
        QVERIFY(icaltime_is_utc(stempel));
        QCOMPARE(felder(stempel), QDateTime::fromSecsSinceEpoch(exportzeit, Qt::UTC));
        QVERIFY(!eigenschaft(e, ICAL_UID_PROPERTY).isEmpty());
    }
    // The file begins and ends as one calendar.
    QVERIFY(QByteArray::fromStdString(datei.bytes).startsWith("BEGIN:VCALENDAR\r\n"));
    // Start and end are compared on the raw bytes, since the parser would also accept other line
    // ends or text around the calendar.
    QVERIFY(QByteArray::fromStdString(datei.bytes).endsWith("END:VCALENDAR\r\n"));
}

// The first four columns are Windows-1252 bytes as they go into the export, the last two are
// Unicode text as it has to come back. The title has no column of its own for the expected value;
// the test works that out with von1252() and ohneSteuerzeichen().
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
    // The title of an event is the lecture followed by the type in parentheses. Without a type, or
    // with one made of blanks as in the next row, nothing may remain of the parentheses or of the
    // blank before them.
    QTest::newRow("no type, no parentheses") << QByteArray("Analysis I") << QByteArray("")
                                             << QByteArray("HS 1") << QByteArray("WS")
                                             << utf8("Analysis I") << utf8("HS 1");
    QTest::newRow("blank type, no parentheses") << QByteArray("Analysis I") << QByteArray("  ")
                                                << QByteArray("HS 1") << QByteArray("WS")
                                                << utf8("Analysis I") << utf8("HS 1");
    // The blank between lecture and type must go when there is no lecture, so the result is "(Ü)"
    // and not " (Ü)".
    QTest::newRow("type without lecture") << QByteArray("") << QByteArray("\xDC") << QByteArray("R 3")
                                          << QByteArray("WS") << utf8("(Ü)") << utf8("R 3");
    // Comma, semicolon and backslash have to be escaped in a TEXT value. Writing them bare could
    // split the value or swallow the next character, and escaping twice would leave extra
    // backslashes after reading.
    QTest::newRow("comma, semicolon, backslash")
        << QByteArray("Lineare Algebra, Teil 1; Gruppe \\A") << QByteArray("V;\xDC")
        << QByteArray("Geb. 5, R 1\\2; EG") << QByteArray("Plan, WS; 26\\27")
        << utf8("Lineare Algebra, Teil 1; Gruppe \\A (V;Ü)") << utf8("Geb. 5, R 1\\2; EG");
    // The literals are broken after 0xDF on purpose. A hex escape takes in every hex digit that
    // follows, so an "e" written directly behind it would become part of the number.
    QTest::newRow("umlauts and Windows-1252 signs")
        << QByteArray("\xC4sthetik f\xFCr \xD6konomen \x84Stra\xDF" "e\x93 \x80 \x96 \x85")
        << QByteArray("\xDC") << QByteArray("H\xF6rsaal \xC4") << QByteArray("Gr\xFC\xDF" "e \x99")
        << utf8("Ästhetik für Ökonomen „Straße“ € – … (Ü)") << utf8("Hörsaal Ä");
    // 0x01, 0x7F and 0x1B each turn into one question mark, so the length of the text stays the
    // same. The tab in the room survives unchanged.
    QTest::newRow("control characters become '?'")
        << QByteArray("Netz\x01werke\x7F") << QByteArray("V") << QByteArray("R\t1")
        << QByteArray("T\x1Bitel") << utf8("Netz?werke? (V)") << utf8("R\t1");
    // 60 times "ä" makes 120 octets in UTF-8, so the title, the room and the calendar name all
    // have to be folded. The folds must vanish on reading without leaving a blank or taking a
    // character with them.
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
                                                  {2027, 2, 5}, "Europe/Berlin", exportzeit, std::nullopt, {});
    const komponente kalender = lesen(datei.bytes);

    const QString erwarteterTitel = ohneSteuerzeichen(von1252(titel.toStdString()));
    // This takes the first X property of the calendar, so the calendar's name must stay ahead of
    // any other X property the export may write. The next check makes a mix-up visible by its
    // name.
    icalproperty* name = icalcomponent_get_first_property(kalender.get(), ICAL_X_PROPERTY);
    QVERIFY(name);
    QCOMPARE(QByteArray(icalproperty_get_x_name(name)), QByteArray("X-WR-CALNAME"));
    QCOMPARE(QString::fromUtf8(icalvalue_get_x(icalproperty_get_value(name))), erwarteterTitel);

    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(1));
    QCOMPARE(text(ev[0], ICAL_SUMMARY_PROPERTY), zusammenfassung);
    // Here an empty room would be expected as an empty text, while a LOCATION that is missing
    // altogether gives the marker of text().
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
    // A comma is written as backslash and comma, so 300 of them give 600 octets without a blank.
    // The fold will fall between the two at some line, and the reader has to join them before it
    // removes the escape.
    QTest::newRow("escapes across the fold") << QByteArray(300, ',');
    // libical's reader drops blanks at either end of a value; the writer
    // keeps them, and folds at blanks inside.
    QTest::newRow("words") << QByteArray("Einf\xFChrung in die ").repeated(20).chopped(1);
}

void TestKalender::zeilenHoechstens75OktettsMitCrLf()
{
    QFETCH(QByteArray, vorlesung);

    // The same text serves as lecture, room and calendar name, so it meets the fold behind
    // property names of different lengths within a single file.
    const plantabelle t = tabelle({eintrag("Mo", 495, 90, vorlesung, "V", vorlesung)});
    const kalenderdatei datei = kalender_dokument(t, vorlesung.toStdString(), {2026, 10, 14},
                                                  {2027, 2, 5}, "Europe/Berlin", exportzeit, std::nullopt, {});
    const QByteArray bytes = QByteArray::fromStdString(datei.bytes);
    QVERIFY(bytes.endsWith("\r\n"));
    // The two comparisons belong together: as many CR as LF, and as many pairs as LF. Only then
    // does neither of them occur on its own anywhere in the file.
    QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QByteArrayList zeilen = physischeZeilen(datei.bytes);
    // Nothing may follow the last line end. Taking the empty rest off also keeps it away from the
    // loop, where removing a CR that isn't there would make no sense.
    QVERIFY(zeilen.takeLast().isEmpty());
    // Makes sure that the loop has something to check; a file with hardly any lines would pass it
    // without being folded at all.
    QVERIFY(zeilen.size() > 10);
    for (const QByteArray& z : zeilen) {
        // The limit of 75 octets leaves out the line end. physischeZeilen() has already removed
        // the LF, so just the CR has to go.
        const QByteArray inhalt = z.chopped(1);  // without the CR
        QVERIFY2(inhalt.size() <= 75, inhalt.constData());
    }
    // The raw bytes are decoded with the folds still in them. If a fold had split a character, a
    // line end would stand between its octets and the decoder would report an error. decode()
    // works lazily, so the conversion to QString is needed to make it run before hasError() is
    // asked.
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
    // Each of the three makes a different number of octets: the bracket stays one, "a," becomes
    // three with its escape, and the umlaut two. The line length therefore grows in different
    // steps and meets the limit in different ways.
    QTest::newRow("escaped commas") << QByteArray("a,");
    QTest::newRow("umlauts") << QByteArray("\xE4");
}

void TestKalender::faltungAmZeilenende()
{
    QFETCH(QByteArray, baustein);
    // One loop instead of 300 rows, which is why the messages name the length. All lengths are
    // needed because the result depends on where the text ends relative to the fold.
    for (int laenge = 1; laenge <= 300; ++laenge) {
        // Repeating gives more than enough and left() cuts to exactly `laenge` bytes: with "a,"
        // and 3 the text is "a,a". Each byte is one character, as the input is Windows-1252.
        const QByteArray inhalt = baustein.repeated(laenge).left(laenge);
        const plantabelle t = tabelle({eintrag("Mo", 495, 90, inhalt, "V", inhalt)});
        const kalenderdatei datei = kalender_dokument(t, inhalt.toStdString(), {2026, 10, 14},
                                                      {2027, 2, 5}, "Europe/Berlin", exportzeit, std::nullopt, {});
        const QByteArray bytes = QByteArray::fromStdString(datei.bytes);
        QVERIFY2(bytes.count("\r\n") == bytes.count('\n') && bytes.count('\r') == bytes.count('\n'),
                 qPrintable(QStringLiteral("length %1").arg(laenge)));
        // 76 is 75 octets plus the CR that is still part of the line. The empty element after the
        // last LF passes as well.
        for (const QByteArray& z : physischeZeilen(datei.bytes))
            QVERIFY2(z.size() <= 76, qPrintable(QStringLiteral("length %1").arg(laenge)));
        const komponente kalender = lesen(datei.bytes);
        const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
        QCOMPARE(ev.size(), std::size_t(1));
        const QString erwartet = von1252(inhalt.toStdString());
        QCOMPARE(text(ev[0], ICAL_LOCATION_PROPERTY), erwartet);
        // The title ends in " (V)" and has another property name in front, so its line ends at a
        // different place than that of the room. One length thus tests several positions at once.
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

    // A begin is good from 0 to 1439 and a duration from 1 up. In rows whose entry is written the
    // reason is not looked at; the value there just fills the column.
    const auto beginn = weglassgrund::beginn_ausserhalb_des_tages;
    const auto dauer = weglassgrund::dauer_nicht_positiv;
    QTest::newRow("begins before midnight") << -1 << 90 << false << beginn;
    QTest::newRow("begins far before") << std::numeric_limits<int>::min() << 90 << false << beginn;
    QTest::newRow("begins at 24:00") << 1440 << 90 << false << beginn;
    QTest::newRow("begins far after") << std::numeric_limits<int>::max() << 90 << false << beginn;
    // 1500 is past the day and 0 is no duration, so both reasons apply. One entry gets one reason,
    // and the begin is checked first.
    QTest::newRow("bad begin and duration: the begin is named") << 1500 << 0 << false << beginn;
    QTest::newRow("no duration") << 600 << 0 << false << dauer;
    QTest::newRow("negative duration") << 600 << -30 << false << dauer;
    QTest::newRow("smallest duration") << 600 << 1 << true << dauer;
    QTest::newRow("last minute of the day") << 1439 << 90 << true << dauer;
    // 3000 minutes are 50 hours. There is no upper limit for the duration: the next row goes up to
    // the largest int, which no longer fits into 32 bits once it is turned into seconds.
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
    // The table is filled by hand and not with tabelle(), so the entry in question stays at index
    // 1 whatever its begin is. The number is set along with it because the export reads the first
    // `anzahl` entries.
    t.anzahl = 3;
    t.plan[0] = eintrag("Mo", 495, 90, "Erste");
    t.plan[1] = eintrag("Di", beginn, dauer, "Fragliche");
    t.plan[2] = eintrag("Mi", 600, 90, "Letzte");
    const kalenderdatei datei = kalender_dokument(t, "Plan", {2026, 10, 14}, {2027, 2, 5},
                                                  "Europe/Berlin", exportzeit, std::nullopt, {});
    const komponente kalender = lesen(datei.bytes);
    QStringList titel;
    for (icalcomponent* e : ereignisse(kalender.get()))
        titel << text(e, ICAL_SUMMARY_PROPERTY);
    if (geschrieben) {
        QCOMPARE(titel, QStringList({"Erste (V)", "Fragliche (V)", "Letzte (V)"}));
        QVERIFY(datei.weggelassen.empty());
        QCOMPARE(datei.termine, 3);
        const icaldurationtype d = icalcomponent_get_duration(ereignisse(kalender.get())[1]);
        // Compared in minutes and in 64 bits, as a total in seconds would overflow an int for the
        // largest duration: 35791394 hours and 7 minutes give 2147483647. Days are not added in,
        // so the length has to be written in hours and minutes.
        QCOMPARE(std::int64_t(d.hours) * 60 + d.minutes, std::int64_t(dauer));
    } else {
        QCOMPARE(titel, QStringList({"Erste (V)", "Letzte (V)"}));
        QCOMPARE(datei.termine, 2);
        QCOMPARE(datei.weggelassen.size(), std::size_t(1));
        // The index is the place in the table, not a running number of the left-out entries. Here
        // it is 1 although it is the first and sole element of the list.
        QCOMPARE(datei.weggelassen[0].index, 1);
        QCOMPARE(datei.weggelassen[0].grund, grund);
    }
}

void TestKalender::zeitraumLeerOderUngueltig_data()
{
    // `geschrieben` lists the titles in table order and `ohneTermin` the table indices of the
    // rest: 0 for Monday, 1 for Wednesday, 2 for Friday. Together they cover each of the three
    // entries once.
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
    // A period that runs backwards is treated as empty. Both ends are Mondays, so code that
    // swapped them or tested just the weekdays would write the Monday entry.
    QTest::newRow("last day before the first") << QDate(2026, 11, 9) << QDate(2026, 11, 2)
                                               << QStringList{} << QList<int>{0, 1, 2};
}

void TestKalender::zeitraumLeerOderUngueltig()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QStringList, geschrieben);
    QFETCH(QList<int>, ohneTermin);

    // The day doubles as the name of the lecture, which makes the list of titles show directly
    // which days were written.
    const plantabelle t = tabelle({eintrag("Mo", 495, 90, "Mo"), eintrag("Mi", 495, 90, "Mi"),
                                   eintrag("Fr", 495, 90, "Fr")});
    const kalenderdatei datei = kalender_dokument(t, "Plan", alsDatum(von), alsDatum(bis),
                                                  "Europe/Berlin", exportzeit, std::nullopt, {});
    const komponente kalender = lesen(datei.bytes);
    QStringList titel;
    for (icalcomponent* e : ereignisse(kalender.get()))
        titel << text(e, ICAL_SUMMARY_PROPERTY);
    // Even with no event at all the result is a complete calendar, since lesen() above has
    // accepted it.
    QCOMPARE(titel, geschrieben);
    QList<int> weg;
    for (const weggelassener_eintrag& w : datei.weggelassen) {
        weg << w.index;
        QCOMPARE(w.grund, weglassgrund::tag_nicht_im_zeitraum);
    }
    // Each left-out entry is listed once and in table order; the loop above has already compared
    // the reasons.
    QCOMPARE(weg, ohneTermin);
    QCOMPARE(datei.termine, int(geschrieben.size()));
}

void TestKalender::uidBleibtGleich()
{
    const auto uids = [](const plantabelle& t, std::int64_t zeit, datum bis = {2027, 2, 5}) {
        return uidsVon(t, zeit, bis);
    };

    const plantabelle t = tabelle({eintrag("Mo", 495, 90, "Analysis"), eintrag("Di", 600, 90, "Algebra")});
    // Exported again later, or for a corrected period: the same UIDs.
    QCOMPARE(uids(t, exportzeit + 86400 * 30), uids(t, exportzeit));
    // A calendar program recognises an event by its UID. If the export time or the last day went
    // into it, a second import would add all lectures again instead of updating them.
    QCOMPARE(uids(t, exportzeit, {2027, 1, 29}), uids(t, exportzeit));

    // An unrelated entry sorted in before them changes none of theirs.
    plantabelle mehr = t;
    // The new entry begins at 6:40 on Monday and moves the others one place down. UIDs built from
    // the table index would all change here, which is why the test looks for the old ones anywhere
    // in the new list.
    einfuegen(mehr, eintrag("Mo", 400, 60, "Vorkurs"));
    const QStringList vorher = uids(t, exportzeit);
    const QStringList nachher = uids(mehr, exportzeit);
    QCOMPARE(nachher.size(), 3);
    for (const QString& u : vorher)
        QVERIFY(nachher.contains(u));

    // Equal entries and a full table: every UID differs, and none moves from
    // field to field ("ab"+"c" is not "a"+"bc").
    plantabelle voll;
    // The pattern yields equal entries on purpose: numbers 1 and 11 are both Monday, 8:10, "ab"
    // and "c". The even numbers have "a" and "bc", which joined without a separator gives the same
    // "abc".
    for (int i = 0; i < plangroesse; ++i)
        einfuegen(voll, eintrag(i % 3 ? "Mo" : "Di", 480 + (i % 5) * 10, 90,
                                   i % 2 ? "ab" : "a", i % 2 ? "c" : "bc"));
    const QStringList alle = uids(voll, exportzeit);
    QCOMPARE(alle.size(), plangroesse);
    // The set drops duplicates, so it has the full size only if no two UIDs are equal. The last
    // check repeats the export one second later, so that the way equal entries are told apart is
    // stable too.
    QCOMPARE(QSet<QString>(alle.begin(), alle.end()).size(), plangroesse);
    QCOMPARE(uids(voll, exportzeit + 1), alle);
}

using aenderung = std::function<void(plantype&)>;

void TestKalender::uidNachAenderung_data()
{
    QTest::addColumn<aenderung>("aendern");
    QTest::addColumn<bool>("gleich");

    // What names the lecture keeps its event; everything else updates it.
    QTest::newRow("room") << aenderung([](plantype& e) { e.Hoersaal = "HS 2"; }) << true;
    QTest::newRow("begin") << aenderung([](plantype& e) { e.Beginn = 600; }) << true;
    QTest::newRow("duration") << aenderung([](plantype& e) { e.Dauer = 45; }) << true;
    QTest::newRow("colour") << aenderung([](plantype& e) { e.Farbe = 0xFF; }) << true;
    QTest::newRow("separator") << aenderung([](plantype& e) { e.Trennzeichen = "-"; }) << true;
    QTest::newRow("begin and room") << aenderung([](plantype& e) {
        e.Beginn = 840;
        e.Hoersaal = "Audimax";
    }) << true;
    QTest::newRow("day text that counts as Monday") << aenderung([](plantype& e) { e.Tag = "Sat"; })
                                                    << true;
    QTest::newRow("lecture") << aenderung([](plantype& e) { e.Vorlesung = "Analysis II"; }) << false;
    QTest::newRow("kind") << aenderung([](plantype& e) { e.Typ = "\xDC"; }) << false;
    QTest::newRow("day") << aenderung([](plantype& e) { e.Tag = "Mi"; }) << false;
    QTest::newRow("A-week") << aenderung([](plantype& e) { e.Woche = wochenart::A; }) << false;
    QTest::newRow("B-week") << aenderung([](plantype& e) { e.Woche = wochenart::B; }) << false;
}

void TestKalender::uidNachAenderung()
{
    QFETCH(aenderung, aendern);
    QFETCH(bool, gleich);

    // Two equal lectures (told apart by their place) and another one; the
    // second of the equal ones is edited in place, so its place stays.
    plantabelle t = tabelle({eintrag("Mo", 495, 90, "Analysis"), eintrag("Mo", 700, 90, "Analysis"),
                             eintrag("Di", 600, 90, "Algebra")});
    const QStringList vorher = uidsVon(t);
    // The entry is changed directly in the table, without a new sort. Taking it out and inserting
    // it again could exchange the places of the two equal lectures, and with them their UIDs.
    aendern(t.plan[1]);
    const QStringList nachher = uidsVon(t);
    QCOMPARE(nachher.size(), 3);
    // The neighbours are compared one by one: a change to the second lecture must not reach the
    // first, its twin, nor the one on Tuesday.
    QCOMPARE(nachher.at(0), vorher.at(0));
    QCOMPARE(nachher.at(2), vorher.at(2));
    QCOMPARE(nachher.at(1) == vorher.at(1), gleich);
    // Whatever was changed, the three UIDs still have to differ; a new UID may not collide with
    // one that was kept.
    QCOMPARE(QSet<QString>(nachher.begin(), nachher.end()).size(), 3);
}

void TestKalender::unbekannteZoneSchreibtOrtszeit_data()
{
    QTest::addColumn<QString>("zone");
    QTest::newRow("unknown name") << QStringLiteral("Mars/Olympus_Mons");
    QTest::newRow("empty") << QString();
    // A name with path parts goes the same way as any other name that is no zone: the export
    // reports it as unknown and writes local times.
    QTest::newRow("path outside the zone folder") << QStringLiteral("../../etc/passwd");
}

void TestKalender::unbekannteZoneSchreibtOrtszeit()
{
    QFETCH(QString, zone);
    const plantabelle t = tabelle({eintrag("Fr", 1410, 90)});
    const kalenderdatei datei = kalender_dokument(t, "Plan", {2026, 10, 14}, {2026, 11, 6},
                                                  zone.toStdString(), exportzeit, std::nullopt, {});
    // The unknown zone is no error. The file is still written, and this flag is how the caller
    // learns that its times have no zone.
    QVERIFY(!datei.zeitzone_bekannt);
    QCOMPARE(datei.termine, 1);
    const komponente kalender = lesen(datei.bytes);
    QVERIFY(!icalcomponent_get_first_component(kalender.get(), ICAL_VTIMEZONE_COMPONENT));
    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(ev.size(), std::size_t(1));
    QCOMPARE(tzidVon(ev[0]), QString());
    const icalrecurrencetype regel =
        icalproperty_get_rrule(icalcomponent_get_first_property(ev[0], ICAL_RRULE_PROPERTY));
    // UNTIL must be of the same kind as DTSTART. The start is a local time without a zone, so the
    // end is 23:59:59 local as well and not a UTC moment.
    QVERIFY(!icaltime_is_utc(regel.until));
    QCOMPARE(felder(regel.until), QDateTime(QDate(2026, 11, 6), QTime(23, 59, 59), Qt::UTC));
    QList<QDate> tage;
    for (const vorkommen& v : erweitern(ev[0])) {
        tage << v.lokal.date();
        QCOMPARE(v.lokal.time(), QTime(23, 30));
    }
    // Four Fridays from 16 October to 6 November, the last one on the last day at 23:30. The
    // change to winter time in between moves nothing, because the times have no zone.
    QCOMPARE(tage, QList<QDate>({QDate(2026, 10, 16), QDate(2026, 10, 23), QDate(2026, 10, 30),
                                 QDate(2026, 11, 6)}));
}

void TestKalender::ueblicheVorlesungszeit_data()
{
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");

    // Two periods are built in: 15 October to 7 February and 15 April to 15 July. A day inside one
    // gives that period, a day between them the next one. In January the winter began in the year
    // before, so `von` has to go back to 2026.
    QTest::newRow("new year's day: the winter running") << QDate(2027, 1, 1) << QDate(2026, 10, 15)
                                                        << QDate(2027, 2, 7);
    QTest::newRow("last day of winter") << QDate(2027, 2, 7) << QDate(2026, 10, 15) << QDate(2027, 2, 7);
    // One day after the end the answer jumps to the next period. Together with the row before it
    // this pins the border exactly, as do the two rows around 15 July.
    QTest::newRow("day after winter: next summer") << QDate(2027, 2, 8) << QDate(2027, 4, 15)
                                                   << QDate(2027, 7, 15);
    QTest::newRow("leap day") << QDate(2028, 2, 29) << QDate(2028, 4, 15) << QDate(2028, 7, 15);
    QTest::newRow("first day of summer") << QDate(2027, 4, 15) << QDate(2027, 4, 15)
                                         << QDate(2027, 7, 15);
    QTest::newRow("last day of summer") << QDate(2027, 7, 15) << QDate(2027, 4, 15)
                                        << QDate(2027, 7, 15);
    // The winter begins in the year of `heute` and ends in the one after. The January row is the
    // opposite case, so the year can't be taken from either end alone.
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
    // Around 74,000 days in a row, so leap years, century years and each month's end are all
    // covered without listing them.
    for (QDate d(1899, 1, 1); d <= QDate(2101, 12, 31); d = d.addDays(1))
        tage << d;
    tage << QDate(1, 1, 1) << QDate(1600, 2, 29) << QDate(1700, 3, 1) << QDate(9999, 12, 31);
    // QDate counts its days from another origin. Taking off the number of 1970-01-01 gives the
    // count that tagnummer() uses, with that day as 0 and earlier days negative.
    const std::int64_t epoche = QDate(1970, 1, 1).toJulianDay();
    for (const QDate& d : tage) {
        const datum x = alsDatum(d);
        const std::int64_t n = tagnummer(x);
        QCOMPARE(n, d.toJulianDay() - epoche);
        // The way back is compared with the QDate and not with `x`, so an error made in both
        // directions could not hide.
        const datum y = aus_tagnummer(n);
        QCOMPARE(QDate(y.jahr, y.monat, y.tag), d);
        QCOMPARE(wochentag(x), d.dayOfWeek() - 1);
        QVERIFY(gueltig(x));
        for (int tag = 0; tag < 7; ++tag) {
            const datum z = naechster_wochentag(x, tag);
            const QDate q(z.jahr, z.monat, z.tag);
            QCOMPARE(q.dayOfWeek(), tag + 1);
            // The day itself counts as the next one: for a Wednesday, asking for Wednesday gives
            // distance 0 and asking for Tuesday gives 6. For 31 December 9999 the result can lie
            // in the year 10000, which gueltig() no longer accepts.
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
    // A century year is a leap year only when 400 divides it: 1900 is none, 2000 in the next row
    // is one.
    QTest::newRow("29 February, 1900") << 1900 << 2 << 29 << false;
    QTest::newRow("29 February, 2000") << 2000 << 2 << 29 << true;
    QTest::newRow("31 April") << 2027 << 4 << 31 << false;
    QTest::newRow("day 0") << 2027 << 4 << 0 << false;
    QTest::newRow("month 13") << 2027 << 13 << 1 << false;
    QTest::newRow("month 0") << 2027 << 0 << 1 << false;
    // Valid years run from 1 to 9999; this row and the ones below stand directly on both borders.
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
    // An invalid first day makes the period empty. The entry then has to turn up among those left
    // out, and the export may neither stop nor move the day to a valid one, such as 30 February to
    // 2 March.
    if (!gut) {
        // A period with such a day has no events.
        const plantabelle t = tabelle({eintrag("Mo", 495, 90)});
        const kalenderdatei datei =
            kalender_dokument(t, "Plan", {jahr, monat, tag}, {jahr, 12, 31}, "Europe/Berlin", exportzeit, std::nullopt, {});
        QCOMPARE(datei.termine, 0);
        QCOMPARE(datei.weggelassen.size(), std::size_t(1));
    }
}

void TestKalender::ostern_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QDate>("ostersonntag");
    // The Sundays are written out, as Qt has no function for Easter to compare with. All movable
    // holidays in feiertage() depend on this date or on a weekday, so an error here would shift
    // several of them at once.
    QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
    QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
    QTest::newRow("2027") << 2027 << QDate(2027, 3, 28);
    QTest::newRow("2028") << 2028 << QDate(2028, 4, 16);
    QTest::newRow("2029") << 2029 << QDate(2029, 4, 1);
    QTest::newRow("2030") << 2030 << QDate(2030, 4, 21);
    // The computus' extremes and a century year.
    QTest::newRow("earliest possible, 1818") << 1818 << QDate(1818, 3, 22);
    QTest::newRow("latest possible, 2038") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
    QTest::newRow("1970") << 1970 << QDate(1970, 3, 29);
    QTest::newRow("2199") << 2199 << QDate(2199, 4, 14);
}

void TestKalender::ostern()
{
    QFETCH(int, jahr);
    QFETCH(QDate, ostersonntag);
    // The namespace has to be named: the variable fetched above has the same name as the function
    // and hides it.
    const datum d = horalo::ostersonntag(jahr);
    QCOMPARE(QDate(d.jahr, d.monat, d.tag), ostersonntag);
}

void TestKalender::feiertageDerLaender_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QStringList>("tage");

    // Easter 2025 is 20 April, 2026 is 5 April; Buss- und Bettag 19 and 18
    // November.
    struct jahr {
        int zahl;
        QStringList bund;
        QString fronleichnam;
        QString bettag;
        QStringList sonntage;  // Easter and Whit Sunday, Brandenburg's own
    };
    const jahr jahre[] = {
        {2025,
         {"01-01", "04-18", "04-21", "05-01", "05-29", "06-09", "10-03", "12-25", "12-26"},
         "06-19",
         "11-19",
         {"04-20", "06-08"}},
        {2026,
         {"01-01", "04-03", "04-06", "05-01", "05-14", "05-25", "10-03", "12-25", "12-26"},
         "06-04",
         "11-18",
         {"04-05", "05-24"}},
    };
    for (const jahr& j : jahre) {
        const QString fl = j.fronleichnam;
        const QList<std::pair<QString, QStringList>> laender = {
            {"", {}},
            {"BW", {"01-06", fl, "11-01"}},
            {"BY", {"01-06", fl, "11-01"}},
            {"BE", j.zahl == 2025 ? QStringList{"03-08", "05-08"} : QStringList{"03-08"}},
            {"BB", QStringList{"10-31"} + j.sonntage},
            {"HB", {"10-31"}},
            {"HH", {"10-31"}},
            {"HE", {fl}},
            {"MV", {"03-08", "10-31"}},
            {"NI", {"10-31"}},
            {"NW", {fl, "11-01"}},
            {"RP", {fl, "11-01"}},
            {"SL", {fl, "08-15", "11-01"}},
            {"SN", {"10-31", j.bettag}},
            {"ST", {"01-06", "10-31"}},
            {"SH", {"10-31"}},
            {"TH", {"09-20", "10-31"}},
        };
        for (const auto& [land, eigene] : laender) {
            QStringList tage = j.bund + eigene;
            tage.sort();
            const QString name = QStringLiteral("%1 %2").arg(land.isEmpty() ? "nationwide" : land).arg(j.zahl);
            QTest::newRow(qPrintable(name)) << j.zahl << land << tage;
        }
    }
}

void TestKalender::feiertageDerLaender()
{
    QFETCH(int, jahr);
    QFETCH(QString, land);
    QFETCH(QStringList, tage);
    QStringList gefunden;
    for (const feiertag& f : feiertage(jahr, landVon(land))) {
        // The year is checked apart because the text built below leaves it out; a day of a
        // neighbouring year would otherwise look right.
        QCOMPARE(f.tag.jahr, jahr);
        QVERIFY(!f.name.empty());
        gefunden << QStringLiteral("%1-%2").arg(f.tag.monat, 2, 10, QLatin1Char('0'))
                        .arg(f.tag.tag, 2, 10, QLatin1Char('0'));
    }
    QCOMPARE(gefunden, tage);
}

void TestKalender::feiertagsnamen()
{
    QStringList namen;
    // The names are stored as Windows-1252 bytes like the texts of the plan, so "Mariä" has to go
    // through von1252() before the comparison.
    for (const feiertag& f : feiertage(2026, bundesland::SL))
        namen << von1252(std::string(f.name));
    QCOMPARE(namen, QStringList({"Neujahr", "Karfreitag", "Ostermontag", "Tag der Arbeit",
                                 "Christi Himmelfahrt", "Pfingstmontag", "Fronleichnam",
                                 utf8("Mariä Himmelfahrt"), "Tag der Deutschen Einheit",
                                 "Allerheiligen", "1. Weihnachtstag", "2. Weihnachtstag"}));
    namen.clear();
    // Sachsen adds two names that Saarland doesn't have, Reformationstag and Buß- und Bettag. Both
    // lie in autumn, so the months before October are skipped as already covered above.
    for (const feiertag& f : feiertage(2026, bundesland::SN))
        if (f.tag.monat >= 10)
            namen << von1252(std::string(f.name));
    QCOMPARE(namen, QStringList({"Tag der Deutschen Einheit", "Reformationstag",
                                 utf8("Buß- und Bettag"), "1. Weihnachtstag", "2. Weihnachtstag"}));
}

void TestKalender::einfuehrungsjahre_data()
{
    QTest::addColumn<QString>("land");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<bool>("feiertag");

    // Rows mostly come in pairs, the last year without a holiday and the first with it, or the
    // reverse. That fixes the year of the change and not just the fact that there is one.
    QTest::newRow("Frauentag BE 2018") << "BE" << QDate(2018, 3, 8) << false;
    QTest::newRow("Frauentag BE 2019") << "BE" << QDate(2019, 3, 8) << true;
    QTest::newRow("Frauentag MV 2022") << "MV" << QDate(2022, 3, 8) << false;
    QTest::newRow("Frauentag MV 2023") << "MV" << QDate(2023, 3, 8) << true;
    QTest::newRow("Frauentag nowhere else") << "BB" << QDate(2026, 3, 8) << false;
    QTest::newRow("Weltkindertag TH 2018") << "TH" << QDate(2018, 9, 20) << false;
    QTest::newRow("Weltkindertag TH 2019") << "TH" << QDate(2019, 9, 20) << true;
    QTest::newRow("Reformationstag HB 2016") << "HB" << QDate(2016, 10, 31) << false;
    QTest::newRow("Reformationstag HB 2017") << "HB" << QDate(2017, 10, 31) << true;
    QTest::newRow("Reformationstag HB 2018") << "HB" << QDate(2018, 10, 31) << true;
    QTest::newRow("Reformationstag NI 2017") << "NI" << QDate(2017, 10, 31) << true;
    QTest::newRow("Reformationstag SH 2016") << "SH" << QDate(2016, 10, 31) << false;
    // In 2017 Reformationstag was a holiday in all of Germany, for that one year. Bayern has it in
    // 2017 and no longer in 2018, while Bremen keeps it.
    QTest::newRow("Reformationstag BY 2017") << "BY" << QDate(2017, 10, 31) << true;
    QTest::newRow("Reformationstag BY 2018") << "BY" << QDate(2018, 10, 31) << false;
    QTest::newRow("Reformationstag nationwide 2017") << "" << QDate(2017, 10, 31) << true;
    QTest::newRow("Reformationstag SN 1995") << "SN" << QDate(1995, 10, 31) << true;
    QTest::newRow("Reformationstag SN 1989") << "SN" << QDate(1989, 10, 31) << false;
    QTest::newRow("Tag der Befreiung BE 2020") << "BE" << QDate(2020, 5, 8) << true;
    QTest::newRow("Tag der Befreiung BE 2021") << "BE" << QDate(2021, 5, 8) << false;
    // Until 1994 this was a nationwide day, from 1995 on it remains in Sachsen alone.
    QTest::newRow("Bettag everywhere 1994") << "" << QDate(1994, 11, 16) << true;
    QTest::newRow("Bettag BY 1995") << "BY" << QDate(1995, 11, 22) << false;
    QTest::newRow("Bettag SN 1995") << "SN" << QDate(1995, 11, 22) << true;
    // The day is the Wednesday before 23 November, so 22 and 16 November are its latest and
    // earliest dates. A search that is one day off at either end fails in one of these two rows.
    QTest::newRow("Bettag SN on the 22nd, 2028") << "SN" << QDate(2028, 11, 22) << true;
    QTest::newRow("Bettag SN on the 16th, 2022") << "SN" << QDate(2022, 11, 16) << true;
    // The national day moved from 17 June to 3 October in 1990. The four rows check both dates on
    // both sides of the change.
    QTest::newRow("Einheit 3 October 1990") << "" << QDate(1990, 10, 3) << true;
    QTest::newRow("Einheit 3 October 1989") << "" << QDate(1989, 10, 3) << false;
    QTest::newRow("Einheit 17 June 1989") << "" << QDate(1989, 6, 17) << true;
    QTest::newRow("Einheit 17 June 1991") << "" << QDate(1991, 6, 17) << false;
    QTest::newRow("Neujahr 1970") << "" << QDate(1970, 1, 1) << true;
    // 50 days after Easter, 14 April 2199. Together with 1970 it marks the far ends of the years
    // looked at here.
    QTest::newRow("Pfingstmontag 2199") << "" << QDate(2199, 6, 3) << true;
    QTest::newRow("Fronleichnam not in SN") << "SN" << QDate(2026, 6, 4) << false;
    // This day and the one in the next row are holidays in parts of Bayern only. The table knows
    // states and no towns, so the answer for the state is no.
    QTest::newRow("Mariae Himmelfahrt not in BY") << "BY" << QDate(2026, 8, 15) << false;
    QTest::newRow("Augsburger Friedensfest not in BY") << "BY" << QDate(2026, 8, 8) << false;
}

void TestKalender::einfuehrungsjahre()
{
    QFETCH(QString, land);
    QFETCH(QDate, tag);
    QFETCH(bool, feiertag);
    const datum d = alsDatum(tag);
    bool gefunden = false;
    // `horalo::` is needed because the fetched flag `feiertag` hides the type of that name. The
    // loop goes over the whole year and does not stop at a match.
    for (const horalo::feiertag& f : feiertage(tag.year(), landVon(land)))
        gefunden = gefunden || f.tag == d;
    QCOMPARE(gefunden, feiertag);
}

void TestKalender::laender()
{
    // The order is part of the check: the states are sorted by name, and the abbreviations follow
    // that order, which is why BY stands before BE.
    const QStringList kuerzel = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                 "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};
    const QStringList namen = {utf8("Baden-Württemberg"), "Bayern", "Berlin", "Brandenburg",
                               "Bremen", "Hamburg", "Hessen", "Mecklenburg-Vorpommern",
                               "Niedersachsen", "Nordrhein-Westfalen", "Rheinland-Pfalz",
                               "Saarland", "Sachsen", "Sachsen-Anhalt", "Schleswig-Holstein",
                               utf8("Thüringen")};
    QStringList k, n;
    for (const landeseintrag& l : bundeslaender()) {
        k << QString::fromStdString(std::string(l.kuerzel));
        n << von1252(std::string(l.name));
        // Each abbreviation has to lead back to the state it was listed with, which also rules out
        // that two states share one.
        QCOMPARE(land_aus_kuerzel(l.kuerzel), std::optional<bundesland>(l.land));
    }
    QCOMPARE(k, kuerzel);
    QCOMPARE(n, namen);
    // The lookup is exact: no lower case, no full name, no longer text that merely begins with an
    // abbreviation, no blank in front. "DE" is no state, and neither is the empty text, which
    // landVon() therefore handles before it asks.
    for (const char* falsch : {"", "by", "Bayern", "BYX", "DE", " BY"})
        QVERIFY2(!land_aus_kuerzel(falsch), falsch);
}

void TestKalender::farbname_data()
{
    QTest::addColumn<int>("farbe");
    QTest::addColumn<QString>("name");

    // 0x00BBGGRR: red in the lowest byte.
    QTest::newRow("black") << 0x000000 << "black";
    QTest::newRow("red") << 0x0000FF << "red";
    QTest::newRow("pure green is lime") << 0x00FF00 << "lime";
    QTest::newRow("blue") << 0xFF0000 << "blue";
    QTest::newRow("white") << 0xFFFFFF << "white";
    QTest::newRow("CSS green") << 0x008000 << "green";
    QTest::newRow("cornflowerblue exactly") << 0xED9564 << "cornflowerblue";
    // Colours without a name of their own get the nearest one: 253, 2, 2 is two steps from red in
    // each channel. In the next row, 100, 100, 100 is five steps from dimgray with 105 each.
    QTest::newRow("nearly red") << 0x0202FD << "red";
    QTest::newRow("dark grey 100 is dimgray") << 0x646464 << "dimgray";
    // Some values have two names in CSS. The export settles on one of them, here aqua and below
    // fuchsia and gray, so that its output doesn't depend on the order of a search.
    QTest::newRow("cyan's value is aqua") << 0xFFFF00 << "aqua";
    QTest::newRow("magenta's value is fuchsia") << 0xFF00FF << "fuchsia";
    QTest::newRow("grey 128 is gray") << 0x808080 << "gray";
    // Worked out with squared distances: the colour is 0, 0, 64. To midnightblue (25, 25, 112) it
    // is 625 + 625 + 2304 = 3554, to black and to navy (0, 0, 128) it is 4096 each.
    QTest::newRow("dark navy is midnightblue, not black or navy") << 0x400000 << "midnightblue";
    QTest::newRow("orange-brown") << 0x1060C0 << "chocolate";
    // Just the low 24 bits make up the colour. With the top byte left in, this value would be a
    // negative number far from red; -1 in the next row has all bits set and becomes white.
    QTest::newRow("top byte ignored") << int(0xFF0000FFu) << "red";
    QTest::newRow("negative") << -1 << "white";
    QTest::newRow("rebeccapurple's value: CSS4's name is not written")
        << 0x993366 << "darkslateblue";
}

// The import reads the names the export writes, their other spellings, and
// CSS4's one addition.
void TestKalender::farbeAusNamen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("farbe");  // 0x00BBGGRR, -1 for no colour
    QTest::addColumn<bool>("css3");  // the export writes a name of the same colour

    // The bytes are the reverse of the usual CSS notation: darkblue is #00008B there and 0x8B0000
    // here.
    QTest::newRow("darkblue") << "darkblue" << 0x8B0000 << true;
    QTest::newRow("any case") << "DarkBlue" << 0x8B0000 << true;
    // The first and the last name of the table catch a search that misses one of its ends.
    QTest::newRow("first name of the table") << "aliceblue" << 0xFFF8F0 << true;
    QTest::newRow("last name of the table") << "yellowgreen" << 0x32CD9A << true;
    QTest::newRow("grey as gray") << "grey" << 0x808080 << true;
    QTest::newRow("cyan as aqua") << "cyan" << 0xFFFF00 << true;
    QTest::newRow("magenta as fuchsia") << "Magenta" << 0xFF00FF << true;
    // Its value is read, but the export has no name for it and writes the nearest one, so the
    // colour changes on the way out and back. That is why `css3` is false.
    QTest::newRow("CSS4's rebeccapurple, exported as a CSS3 name") << "rebeccapurple" << 0x993366 << false;
    QTest::newRow("no name") << "" << -1 << false;
    QTest::newRow("unknown") << "keinefarbe" << -1 << false;
    QTest::newRow("hex is no name") << "#FF0000" << -1 << false;
    QTest::newRow("blank around") << " red" << -1 << false;
}

void TestKalender::farbeAusNamen()
{
    QFETCH(QString, name);
    QFETCH(int, farbe);
    // The result is empty for an unknown name. -1 can stand for that in the table of rows, because
    // real colours lie between 0 and 0xFFFFFF.
    const std::optional<std::int32_t> gelesen = farbe_aus_css_namen(name.toStdString());
    QFETCH(bool, css3);
    QCOMPARE(gelesen.value_or(-1), farbe);
    // What the export writes for that colour reads back as it.
    if (gelesen)
        QCOMPARE(farbe_aus_css_namen(css_farbname(*gelesen)) == gelesen, css3);
}

void TestKalender::farbname()
{
    QFETCH(int, farbe);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(std::string(css_farbname(farbe))), name);

    // And the event carries it as COLOR.
    plantype e = eintrag("Mo", 495, 90);
    // The colour is set on the entry as it is, including the row with the top byte set and the
    // negative one, so the export has to cut it down by itself.
    e.Farbe = farbe;
    const kalenderdatei datei = kalender_dokument(tabelle({e}), "Plan", {2026, 10, 14}, {2026, 11, 6},
                                                  "Europe/Berlin", exportzeit, std::nullopt, {});
    const komponente kalender = lesen(datei.bytes);
    QCOMPARE(eigenschaft(ereignisse(kalender.get()).at(0), ICAL_COLOR_PROPERTY), name);
}

// One free period in the notation of the rows, both days included. The tests turn it into
// `freie_tage` before they call the export.
struct frei_zeile {
    QDate von;
    QDate bis;
};
using freie_liste = QList<frei_zeile>;
// The alias gives the list a plain name for use as a column type. The macro has to come before the
// first addColumn() that uses it.
Q_DECLARE_METATYPE(freie_liste)

void TestKalender::freieTage_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("land");
    QTest::addColumn<freie_liste>("frei");
    QTest::addColumn<QList<QDate>>("feiertage");  // those of the period, written out

    const QString berlin = QStringLiteral("Europe/Berlin");
    QTest::newRow("across Christmas, no state")
        << berlin << QDate(2026, 12, 1) << QDate(2027, 1, 31) << "" << freie_liste{}
        << QList<QDate>{{2026, 12, 25}, {2026, 12, 26}, {2027, 1, 1}};
    QTest::newRow("across Christmas, Bayern")
        << berlin << QDate(2026, 12, 1) << QDate(2027, 1, 31) << "BY" << freie_liste{}
        << QList<QDate>{{2026, 12, 25}, {2026, 12, 26}, {2027, 1, 1}, {2027, 1, 6}};
    QTest::newRow("winter in Sachsen, Christmas break and two more")
        << berlin << QDate(2026, 10, 12) << QDate(2027, 2, 5) << "SN"
        << freie_liste{{{2026, 12, 21}, {2027, 1, 3}},
                       {{2026, 11, 2}, {2026, 11, 6}},
                       {{2027, 2, 1}, {2027, 2, 1}}}
        << QList<QDate>{{2026, 10, 31}, {2026, 11, 18}, {2026, 12, 25}, {2026, 12, 26},
                        {2027, 1, 1}};
    QTest::newRow("summer in Nordrhein-Westfalen, Whitsun week free")
        << berlin << QDate(2027, 4, 12) << QDate(2027, 7, 16) << "NW"
        << freie_liste{{{2027, 5, 18}, {2027, 5, 21}}}
        << QList<QDate>{{2027, 5, 1}, {2027, 5, 6}, {2027, 5, 17}, {2027, 5, 27}};
    QTest::newRow("Berlin 2025, Easter and the 8th of May")
        << berlin << QDate(2025, 3, 3) << QDate(2025, 5, 30) << "BE" << freie_liste{}
        << QList<QDate>{{2025, 3, 8}, {2025, 4, 18}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 8},
                        {2025, 5, 29}};
    QTest::newRow("overlapping free periods, one reaching outside")
        << berlin << QDate(2026, 10, 12) << QDate(2026, 12, 4) << ""
        << freie_liste{{{2026, 9, 1}, {2026, 10, 20}},
                       {{2026, 11, 9}, {2026, 11, 18}},
                       {{2026, 11, 16}, {2026, 11, 24}},
                       {{2026, 12, 4}, {2026, 12, 31}}}
        << QList<QDate>{};
    QTest::newRow("a free period backwards is none")
        << berlin << QDate(2026, 10, 12) << QDate(2026, 11, 6) << ""
        << freie_liste{{{2026, 10, 30}, {2026, 10, 19}}} << QList<QDate>{};
    // The week of Sunday 18 October is an A-week with one lecture day, so
    // Monday 19 October begins a B-week (its ISO week 43 is odd all the same).
    QTest::newRow("starts on a Sunday") << berlin << QDate(2026, 10, 18) << QDate(2026, 12, 4)
                                        << "" << freie_liste{} << QList<QDate>{};
    QTest::newRow("New York, across Christmas, Hessen's holidays")
        << QStringLiteral("America/New_York") << QDate(2026, 12, 1) << QDate(2027, 1, 31) << "HE"
        << freie_liste{{{2026, 12, 21}, {2026, 12, 23}}}
        << QList<QDate>{{2026, 12, 25}, {2026, 12, 26}, {2027, 1, 1}};
    // Brandenburg's Easter and Whit Sunday fall out of a Sunday series.
    QTest::newRow("Brandenburg, Easter to Whitsun") << berlin << QDate(2027, 3, 22) << QDate(2027, 5, 23)
                                                    << "BB" << freie_liste{}
                                                    << QList<QDate>{{2027, 3, 26}, {2027, 3, 28},
                                                                    {2027, 3, 29}, {2027, 5, 1},
                                                                    {2027, 5, 6}, {2027, 5, 16},
                                                                    {2027, 5, 17}};
    QTest::newRow("UTC, across Christmas") << QStringLiteral("UTC") << QDate(2026, 12, 1)
                                           << QDate(2027, 1, 31) << "" << freie_liste{}
                                           << QList<QDate>{{2026, 12, 25}, {2026, 12, 26},
                                                           {2027, 1, 1}};
    QTest::newRow("unknown zone, floating times") << QStringLiteral("Mars/Olympus_Mons")
                                                  << QDate(2026, 12, 1) << QDate(2027, 1, 31) << "ST"
                                                  << freie_liste{}
                                                  << QList<QDate>{{2026, 12, 25}, {2026, 12, 26},
                                                                  {2027, 1, 1}, {2027, 1, 6}};
}

void TestKalender::freieTage()
{
    QFETCH(QString, zone);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, land);
    QFETCH(freie_liste, frei);
    QFETCH(QList<QDate>, feiertage);

    // Every weekday, every week and in A- and B-weeks, one running past midnight.
    struct zeile {
        plantype e;
        int wochentag;  // 1 = Monday, as QDate counts
    };
    const auto mit = [](plantype e, wochenart w) {
        e.Woche = w;
        return e;
    };
    const QList<zeile> zeilen = {
        {eintrag("Mo", 495, 90, "Montag"), 1},
        {mit(eintrag("Mo", 600, 90, "Montag A"), wochenart::A), 1},
        {mit(eintrag("Di", 495, 90, "Dienstag B"), wochenart::B), 2},
        {eintrag("Mi", 840, 90, "Mittwoch"), 3},
        {mit(eintrag("Do", 1380, 120, "Donnerstag A"), wochenart::A), 4},
        {eintrag("Fr", 495, 90, "Freitag"), 5},
        {mit(eintrag("Fr", 600, 90, "Freitag B"), wochenart::B), 5},
        {eintrag("Sa", 600, 90, "Samstag"), 6},
        {mit(eintrag("So", 840, 90, "Sonntag A"), wochenart::A), 7},
    };
    plantabelle t;
    for (const zeile& z : zeilen)
        einfuegen(t, z.e);
    std::vector<freie_tage> freie;
    for (const frei_zeile& f : frei)
        freie.push_back({alsDatum(f.von), alsDatum(f.bis)});
    const kalenderdatei datei = kalender_dokument(t, "Plan", alsDatum(von), alsDatum(bis),
                                                  zone.toStdString(), exportzeit, landVon(land), freie);
    const bool schwebend = !datei.zeitzone_bekannt;
    QCOMPARE(schwebend, zone.startsWith(QLatin1String("Mars")));
    const QTimeZone qzone(schwebend ? QByteArray("UTC") : zone.toUtf8());

    // What must come out, counted with QDate: A-weeks are the even weeks
    // from the Monday of the first lecture day's week.
    const QDate ersterMontag = von.addDays(1 - von.dayOfWeek());
    const auto frei_am = [&](QDate d) {
        if (feiertage.contains(d))
            return true;
        for (const frei_zeile& f : frei)
            if (f.von <= d && d <= f.bis)
                return true;
        return false;
    };
    QList<QStringList> erwartetLokal;
    QList<QList<QDateTime>> erwartetUtc;
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[i];
        QStringList lokal;
        QList<QDateTime> utc;
        for (QDate d = von; d <= bis; d = d.addDays(1)) {
            if (d.dayOfWeek() != tagindex(e.Tag) + 1 || frei_am(d))
                continue;
            const bool bWoche = ersterMontag.daysTo(d) / 7 % 2 == 1;
            if ((e.Woche == wochenart::A && bWoche) || (e.Woche == wochenart::B && !bWoche))
                continue;
            const QTime zeit(e.Beginn / 60, e.Beginn % 60);
            lokal << QDateTime(d, zeit, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
            utc << QDateTime(d, zeit, qzone).toUTC();
        }
        erwartetLokal << lokal;
        erwartetUtc << utc;
    }

    // libical, EXDATEs applied by its own recurrence expansion.
    const komponente kalender = lesen(datei.bytes);
    const std::vector<icalcomponent*> ev = ereignisse(kalender.get());
    QCOMPARE(int(ev.size()), t.anzahl);
    // The independent reader.
    const QJsonArray gelesen = unabhaengigGelesen(datei.bytes);
    QCOMPARE(gelesen.size(), t.anzahl);

    for (int i = 0; i < t.anzahl; ++i) {
        const QString was = von1252(t.plan[i].Vorlesung);
        QCOMPARE(text(ev[std::size_t(i)], ICAL_SUMMARY_PROPERTY), was + QStringLiteral(" (V)"));
        QVERIFY2(!erwartetLokal[i].isEmpty(), qPrintable(was));
        QCOMPARE(libicalTermine(ev[std::size_t(i)]), erwartetUtc[i]);

        const QJsonObject o = gelesen[i].toObject();
        QCOMPARE(o[QStringLiteral("summary")].toString(), was + QStringLiteral(" (V)"));
        QCOMPARE(alsTexte(o[QStringLiteral("fehler")]), QStringList());
        QCOMPARE(alsTexte(o[QStringLiteral("termine")]), erwartetLokal[i]);
        if (!schwebend) {
            QStringList utc;
            for (const QDateTime& d : erwartetUtc[i])
                utc << d.toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
            QCOMPARE(alsTexte(o[QStringLiteral("utc")]), utc);
        }
        // None on a holiday of the state, as the export computes them too.
        for (const QString& termin : alsTexte(o[QStringLiteral("termine")])) {
            const QDate d = QDate::fromString(termin.left(10), Qt::ISODate);
            for (const feiertag& f : horalo::feiertage(d.year(), landVon(land)))
                QVERIFY2(alsDatum(d) != f.tag, qPrintable(was + QLatin1Char(' ') + termin));
        }
        // Every other week exactly for A and B: INTERVAL=2.
        const icalrecurrencetype regel = icalproperty_get_rrule(
            icalcomponent_get_first_property(ev[std::size_t(i)], ICAL_RRULE_PROPERTY));
        QCOMPARE(regel.interval, t.plan[i].Woche == wochenart::jede ? 1 : 2);
        // Weekend series spell their day out (BYDAY=SA, BYDAY=SU), weekday
        // ones are written as before.
        const int tag = tagindex(t.plan[i].Tag);
        if (tag >= 5) {
            QCOMPARE(int(icalrecurrencetype_day_day_of_week(regel.by_day[0])),
                     tag == 5 ? int(ICAL_SATURDAY_WEEKDAY) : int(ICAL_SUNDAY_WEEKDAY));
            QCOMPARE(regel.by_day[1], short(ICAL_RECURRENCE_ARRAY_MAX));
        } else {
            QCOMPARE(regel.by_day[0], short(ICAL_RECURRENCE_ARRAY_MAX));
        }
    }
}

void TestKalender::ohneGehaltenenTermin_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("woche");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("land");
    QTest::addColumn<freie_liste>("frei");
    QTest::addColumn<int>("grund");  // -1: it gets an event

    // The two enums are passed as plain numbers. That leaves room for -1 in the column of the
    // reason, which says that the entry gets an event.
    const int jede = int(wochenart::jede), A = int(wochenart::A), B = int(wochenart::B);
    const int frei = int(weglassgrund::jeder_termin_frei);
    const int woche = int(weglassgrund::woche_nicht_im_zeitraum);
    const int tag = int(weglassgrund::tag_nicht_im_zeitraum);
    // The period of one week has a single Friday, 25 December. The day does occur, so the reason
    // is that all its dates are free, not that the weekday is missing.
    QTest::newRow("one Friday, Christmas")
        << QByteArray("Fr") << jede << QDate(2026, 12, 21) << QDate(2026, 12, 27) << "" << freie_liste{}
        << frei;
    QTest::newRow("one Wednesday, 6 January in BY")
        << QByteArray("Mi") << jede << QDate(2027, 1, 4) << QDate(2027, 1, 8) << "BY" << freie_liste{}
        << frei;
    QTest::newRow("one Wednesday, 6 January without a state")
        << QByteArray("Mi") << jede << QDate(2027, 1, 4) << QDate(2027, 1, 8) << "" << freie_liste{} << -1;
    QTest::newRow("the whole period free")
        << QByteArray("Di") << jede << QDate(2026, 10, 12) << QDate(2026, 11, 6) << ""
        << freie_liste{{{2026, 10, 1}, {2026, 11, 30}}} << frei;
    // The weeks begin on 12, 19 and 26 October and are A, B, A. The one B-Tuesday, the 20th, is
    // free, so nothing is left. The A-entry in the next row keeps the 13th and the 27th.
    QTest::newRow("every B-week free, A-weeks held")
        << QByteArray("Di") << B << QDate(2026, 10, 12) << QDate(2026, 10, 30) << ""
        << freie_liste{{{2026, 10, 19}, {2026, 10, 25}}} << frei;
    QTest::newRow("A-entry, the free week is a B-week")
        << QByteArray("Di") << A << QDate(2026, 10, 12) << QDate(2026, 10, 30) << ""
        << freie_liste{{{2026, 10, 19}, {2026, 10, 25}}} << -1;
    QTest::newRow("B-entry, one-week period") << QByteArray("Mo") << B << QDate(2026, 10, 12)
                                              << QDate(2026, 10, 16) << "" << freie_liste{} << woche;
    // The week of the first day is an A-week even though it is cut off at its start. Its Monday,
    // the 12th, lies before the period, and the next one, the 19th, is in a B-week, so the A-entry
    // has no date and the B-entry below has one.
    QTest::newRow("A-entry, Monday before the first day")
        << QByteArray("Mo") << A << QDate(2026, 10, 14) << QDate(2026, 10, 23) << "" << freie_liste{}
        << woche;
    QTest::newRow("B-entry, Monday before the first day")
        << QByteArray("Mo") << B << QDate(2026, 10, 14) << QDate(2026, 10, 23) << "" << freie_liste{} << -1;
    // The period ends on a Thursday, and its one week is an A-week besides. Two reasons would fit;
    // the missing weekday is the one reported.
    QTest::newRow("weekday not in the period, B-entry")
        << QByteArray("Fr") << B << QDate(2026, 10, 12) << QDate(2026, 10, 15) << "" << freie_liste{} << tag;
}

void TestKalender::ohneGehaltenenTermin()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, woche);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, land);
    QFETCH(freie_liste, frei);
    QFETCH(int, grund);

    plantype e = eintrag(tag, 600, 90, "Fragliche");
    e.Woche = static_cast<wochenart>(woche);
    const plantabelle t = tabelle({e, eintrag("Sat", 495, 90, "Andere")});
    std::vector<freie_tage> freie;
    for (const frei_zeile& f : frei)
        freie.push_back({alsDatum(f.von), alsDatum(f.bis)});
    // "Sat" counts as Monday: a period without a Monday leaves it out too.
    const kalenderdatei datei = kalender_dokument(t, "Plan", alsDatum(von), alsDatum(bis),
                                                  "Europe/Berlin", exportzeit, landVon(land), freie);
    const int fraglich = t.plan[0].Vorlesung == "Fragliche" ? 0 : 1;
    const auto w = std::find_if(datei.weggelassen.begin(), datei.weggelassen.end(),
                                [&](const weggelassener_eintrag& x) { return x.index == fraglich; });
    const komponente kalender = lesen(datei.bytes);
    QStringList titel;
    for (icalcomponent* ev : ereignisse(kalender.get()))
        titel << text(ev, ICAL_SUMMARY_PROPERTY);
    QCOMPARE(datei.termine + int(datei.weggelassen.size()), 2);
    if (grund < 0) {
        QVERIFY(w == datei.weggelassen.end());
        QVERIFY(titel.contains(QStringLiteral("Fragliche (V)")));
    } else {
        QVERIFY(w != datei.weggelassen.end());
        QCOMPARE(int(w->grund), grund);
        QVERIFY(!titel.contains(QStringLiteral("Fragliche (V)")));
    }
}

void TestKalender::neuerExportAktualisiert()
{
    // Export, change the room and the begin, export again: each file read
    // on its own has one event per entry, and the second has the same UIDs
    // with the new values.
    plantabelle t = tabelle({eintrag("Mo", 495, 90, "Analysis"), eintrag("Mo", 600, 90, "Analysis"),
                             eintrag("Di", 600, 90, "Algebra", "\xDC")});
    t.plan[2].Farbe = 0xFF;
    // Free from Christmas Eve to 6 January, which covers the holidays of Bayern in that time. Both
    // exports use the same list, so the dates differ in nothing but the time of day.
    const std::vector<freie_tage> frei = {{{2026, 12, 24}, {2027, 1, 6}}};
    const auto exportieren = [&](const plantabelle& tab, std::int64_t zeit) {
        return kalender_dokument(tab, "Plan", {2026, 10, 12}, {2027, 2, 5}, "Europe/Berlin", zeit,
                                 bundesland::BY, frei);
    };
    const kalenderdatei erste = exportieren(t, exportzeit);
    // A copy that is changed in place keeps the order of the entries. The third one gets a new
    // room, begin and colour; the two equal lectures before it stay as they are.
    plantabelle geaendert = t;
    geaendert.plan[2].Hoersaal = "Audimax";
    // 855 minutes, which is 14:15.
    geaendert.plan[2].Beginn = 14 * 60 + 15;
    geaendert.plan[2].Farbe = 0xFF0000;
    const kalenderdatei zweite = exportieren(geaendert, exportzeit + 7 * 86400);

    const QJsonArray vorher = unabhaengigGelesen(erste.bytes);
    const QJsonArray nachher = unabhaengigGelesen(zweite.bytes);
    QCOMPARE(vorher.size(), 3);
    QCOMPARE(nachher.size(), 3);
    QSet<QString> uids;
    for (int i = 0; i < 3; ++i) {
        const QJsonObject a = vorher[i].toObject();
        const QJsonObject b = nachher[i].toObject();
        // Compared by position, which works because both tables have the same order. The first two
        // are equal lectures apart from the begin, so their UIDs must stay with the right one.
        QCOMPARE(b[QStringLiteral("uid")], a[QStringLiteral("uid")]);
        uids << b[QStringLiteral("uid")].toString();
    }
    QCOMPARE(uids.size(), 3);
    // The old values are checked as well as the new ones; otherwise a fixed value written by the
    // export could pass.
    const QJsonObject alt = vorher[2].toObject();
    const QJsonObject neu = nachher[2].toObject();
    QCOMPARE(alt[QStringLiteral("location")].toString(), QStringLiteral("HS 1"));
    QCOMPARE(neu[QStringLiteral("location")].toString(), QStringLiteral("Audimax"));
    QCOMPARE(alt[QStringLiteral("color")].toString(), QStringLiteral("red"));
    QCOMPARE(neu[QStringLiteral("color")].toString(), QStringLiteral("blue"));
    const QStringList altTermine = alsTexte(alt[QStringLiteral("termine")]);
    const QStringList neuTermine = alsTexte(neu[QStringLiteral("termine")]);
    // The change of the begin must move all dates without adding or losing one, so the EXDATEs
    // have to follow the new time. An EXDATE still at 10:00 would match no date at 14:15, and the
    // free days would come back.
    QCOMPARE(neuTermine.size(), altTermine.size());
    QCOMPARE(neuTermine.first(), QStringLiteral("2026-10-13T14:15"));
    for (int i = 0; i < neuTermine.size(); ++i)
        QCOMPARE(neuTermine[i], altTermine[i].left(11) + QStringLiteral("14:15"));
    // 29 December 2026 is a Tuesday within the free period. Its absence shows that the exceptions
    // work at the new time.
    QVERIFY(!neuTermine.contains(QStringLiteral("2026-12-29T14:15")));
    QCOMPARE(alsTexte(neu[QStringLiteral("fehler")]), QStringList());

    // libical reads the same: same UIDs, the new room and begin, and a
    // DTSTAMP of the second export, the later revision.
    const komponente k1 = lesen(erste.bytes);
    const komponente k2 = lesen(zweite.bytes);
    const std::vector<icalcomponent*> e1 = ereignisse(k1.get());
    const std::vector<icalcomponent*> e2 = ereignisse(k2.get());
    QCOMPARE(e2.size(), e1.size());
    for (std::size_t i = 0; i < e1.size(); ++i) {
        QCOMPARE(eigenschaft(e2[i], ICAL_UID_PROPERTY), eigenschaft(e1[i], ICAL_UID_PROPERTY));
        QCOMPARE(eigenschaft(e2[i], ICAL_UID_PROPERTY), nachher[int(i)].toObject()[QStringLiteral("uid")].toString());
        // The UID says that it is the same event, and the later stamp says which version is the
        // newer one. The second export is a week later, so the stamp has to be greater for each
        // event, including the two that were not changed.
        QVERIFY(icaltime_compare(icalcomponent_get_dtstamp(e2[i]), icalcomponent_get_dtstamp(e1[i])) > 0);
    }
    QCOMPARE(text(e2[2], ICAL_LOCATION_PROPERTY), QStringLiteral("Audimax"));
    // The period begins on Monday 12 October, so the first Tuesday is the 13th; the new begin has
    // to be in DTSTART itself, from which all further dates follow.
    const icaltimetype start = icalcomponent_get_dtstart(e2[2]);
    QCOMPARE(felder(start), QDateTime(QDate(2026, 10, 13), QTime(14, 15), Qt::UTC));
}

void TestKalender::dateiWieZuvor_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("mitZone");
    QTest::newRow("named zone") << "Europe/Berlin" << true;
    QTest::newRow("UTC") << "UTC" << false;
    QTest::newRow("unknown zone, floating") << "Mars/Olympus" << false;
}

// The file stays byte for byte the golden one, the calendar and its events
// as one text (the VTIMEZONE comes from the system's zone data).
void TestKalender::dateiWieZuvor()
{
    QFETCH(QString, zone);
    QFETCH(bool, mitZone);
    const kalenderdatei datei = beispieldatei(zone.toStdString());
    QFile gold(QStringLiteral(HORALO_TESTDATA "/kalender/") + QString(zone).replace(u'/', u'-') +
               QStringLiteral(".ics"));
    QVERIFY(gold.open(QIODevice::ReadOnly));
    QCOMPARE(ohneZonendaten(datei.bytes), gold.readAll());
    QCOMPARE(QByteArray::fromStdString(datei.bytes).count("BEGIN:VTIMEZONE\r\n"), mitZone ? 1 : 0);
    QCOMPARE(datei.vtimezone.empty(), !mitZone);
}

void TestKalender::ereignisseEinzeln_data()
{
    dateiWieZuvor_data();
}

// Each event alone is a calendar a server accepts as one resource: one
// VEVENT with its UID, the zone it refers to, no calendar name; and the same
// event the file holds, in the file's order.
void TestKalender::ereignisseEinzeln()
{
    QFETCH(QString, zone);
    QFETCH(bool, mitZone);
    const kalenderdatei datei = beispieldatei(zone.toStdString());
    QCOMPARE(datei.ereignisse.size(), std::size_t(6));
    QCOMPARE(datei.termine, 6);
    const komponente ganz = lesen(datei.bytes);
    const std::vector<icalcomponent*> imGanzen = ereignisse(ganz.get());
    QCOMPARE(imGanzen.size(), datei.ereignisse.size());
    const std::vector<int> eintraege = {0, 1, 2, 3, 4, 5};  // the entry from 24:00 has none
    QSet<QString> uids;
    for (std::size_t i = 0; i < datei.ereignisse.size(); ++i) {
        const kalenderereignis& ev = datei.ereignisse[i];
        QCOMPARE(ev.index, eintraege[i]);
        const QString uid = QString::fromStdString(ev.uid);
        QCOMPARE(eigenschaft(imGanzen[i], ICAL_UID_PROPERTY), uid);
        uids << uid;

        const std::string einzeln = kalender_einzeln(datei, ev);
        const komponente k = lesen(einzeln);
        const std::vector<icalcomponent*> drin = ereignisse(k.get());
        QCOMPARE(drin.size(), std::size_t(1));
        QCOMPARE(eigenschaft(drin[0], ICAL_UID_PROPERTY), uid);
        char* a = icalcomponent_as_ical_string_r(drin[0]);
        char* b = icalcomponent_as_ical_string_r(imGanzen[i]);
        QCOMPARE(QByteArray(a), QByteArray(b));
        icalmemory_free_buffer(a);
        icalmemory_free_buffer(b);
        QCOMPARE(icalcomponent_count_components(k.get(), ICAL_VTIMEZONE_COMPONENT), mitZone ? 1 : 0);
        if (mitZone)
            QVERIFY(icalcomponent_get_timezone(k.get(), "Europe/Berlin"));
        QCOMPARE(eigenschaft(k.get(), ICAL_PRODID_PROPERTY), eigenschaft(ganz.get(), ICAL_PRODID_PROPERTY));
        QVERIFY(!QByteArray::fromStdString(einzeln).contains("X-WR-CALNAME"));
        QVERIFY(QByteArray::fromStdString(einzeln).endsWith("END:VEVENT\r\nEND:VCALENDAR\r\n"));
        QVERIFY(unabhaengigGelesen(einzeln).size() == 1);
    }
    QCOMPARE(uids.size(), 6);
}

void TestKalender::erinnerung_data()
{
    QTest::addColumn<int>("minuten");
    QTest::addColumn<QString>("ausloeser");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("5 minutes") << 5 << "-PT5M";
    QTest::newRow("15 minutes") << 15 << "-PT15M";
    QTest::newRow("an hour") << 60 << "-PT1H";
    QTest::newRow("90 minutes") << 90 << "-PT1H30M";
}

// A DISPLAY alarm before every begin, telling the lecture and its room
// (and no room where the entry has none); without a choice the file has no
// alarm at all.
void TestKalender::erinnerung()
{
    QFETCH(int, minuten);
    QFETCH(QString, ausloeser);
    const kalenderdatei datei = beispieldatei("Europe/Berlin", minuten);
    const komponente k = lesen(datei.bytes);
    const std::vector<icalcomponent*> ev = ereignisse(k.get());
    QCOMPARE(ev.size(), std::size_t(6));
    const QStringList texte = {utf8("Analysis I (V), HS 1"), utf8("Analysis I (V), HS 1"), utf8("Lineare Algebra (\u00dc), S\u00e4l 2"),
                               utf8("Numerik (V)"),
                               utf8("Einf\u00fchrung in die theoretische Informatik und formale Sprachen "
                                    "(Vorlesung mit \u00dcbung), Geb\u00e4ude 50.34, Raum -101 (Untergeschoss)"),
                               utf8("Seminar, HS 1")};
    for (std::size_t i = 0; i < ev.size(); ++i) {
        const int alarme = icalcomponent_count_components(ev[i], ICAL_VALARM_COMPONENT);
        if (minuten == 0) {
            QCOMPARE(alarme, 0);
            continue;
        }
        QCOMPARE(alarme, 1);
        icalcomponent* a = icalcomponent_get_first_component(ev[i], ICAL_VALARM_COMPONENT);
        QCOMPARE(eigenschaft(a, ICAL_ACTION_PROPERTY), QStringLiteral("DISPLAY"));
        QCOMPARE(eigenschaft(a, ICAL_TRIGGER_PROPERTY), ausloeser);
        QCOMPARE(text(a, ICAL_DESCRIPTION_PROPERTY), texte[static_cast<qsizetype>(i)]);
        const icaltriggertype tr = icalproperty_get_trigger(icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY));
        QCOMPARE(icaldurationtype_as_int(tr.duration), -minuten * 60);
    }
    if (minuten == 0)
        QVERIFY(!QByteArray::fromStdString(datei.bytes).contains("VALARM"));
    // The independent reader sees the alarm too.
    const QJsonArray gelesen = unabhaengigGelesen(datei.bytes);
    QCOMPARE(gelesen.size(), 6);
    for (qsizetype i = 0; i < gelesen.size(); ++i) {
        const QJsonArray alarme = gelesen[i].toObject()[QStringLiteral("alarme")].toArray();
        QCOMPARE(alarme.size(), minuten == 0 ? 0 : 1);
        if (minuten == 0)
            continue;
        const QJsonObject a = alarme[0].toObject();
        QCOMPARE(a[QStringLiteral("action")].toString(), QStringLiteral("DISPLAY"));
        QCOMPARE(a[QStringLiteral("trigger")].toInt(), -minuten * 60);
        QCOMPARE(a[QStringLiteral("description")].toString(), texte[i]);
    }
}

// Runs the tests with a QCoreApplication and without a window system. The moc file has to be
// included below because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestKalender)
#include "test_kalender.moc"
