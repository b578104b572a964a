#include "kalender/icsleser.h"

#include "kalender/datum.h"
#include "kalender/farbnamen.h"
#include "kalender/feldtext.h"
#include "kalender/icszeilen.h"
#include "kalender/kalender.h"
#include "model/zeile.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

namespace horalo {

namespace {

constexpr int hoechstens_je_regel = 1000;  // occurrences of one RRULE
// Dates expanded from the rules and single dates of a whole file: a feed
// of a hundred series of a semester needs a few thousand.
constexpr std::int64_t termine_je_datei = 200000;
// What a rule takes from them before it brings any date: the walk through
// its days costs time even when none of them comes out.
constexpr std::int64_t regelkosten = 20;
constexpr int erstes_jahr = 1970;
constexpr int letztes_jahr = 2100;

struct komponente_frei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using komponente = std::unique_ptr<icalcomponent, komponente_frei>;

struct iterator_frei {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// How many values a BY list of a rule holds.
template <std::size_t N>
int anzahl(const short (&liste)[N])
{
    int n = 0;
    while (n < static_cast<int>(N) && liste[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return n;
}

// A rule of an observance in the forms real zones use: yearly, in one month,
// on one weekday of it or a weekday within a week of days ("BYDAY=-1SU",
// "BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU"). Anything else (lists of
// hours, minutes or seconds, days of the year) would have libical expand a
// change of offset for every one of them, for every year up to the one
// asked for.
bool zonenregel_brauchbar(const icalrecurrencetype& regel)
{
    return regel.freq == ICAL_YEARLY_RECURRENCE && regel.interval >= 1 &&
           anzahl(regel.by_second) == 0 && anzahl(regel.by_minute) == 0 &&
           anzahl(regel.by_hour) == 0 && anzahl(regel.by_year_day) == 0 &&
           anzahl(regel.by_week_no) == 0 && anzahl(regel.by_set_pos) == 0 &&
           anzahl(regel.by_month) <= 1 && anzahl(regel.by_day) <= 1 &&
           anzahl(regel.by_month_day) <= 7;
}

// A VTIMEZONE that libical can expand without running away: observances
// with an offset, rules as real zones have them, and no more of them or of
// single dates than the longest history of a real zone needs. Else the zone
// counts as unknown and its events are named.
bool zone_brauchbar(icaltimezone* zone)
{
    constexpr int hoechstens_beobachtungen = 1000;
    constexpr int hoechstens_regeln = 50;
    constexpr int hoechstens_einzeldaten = 2000;
    icalcomponent* vtz = icaltimezone_get_component(zone);
    if (!vtz)
        return false;
    int beobachtungen = 0, regeln = 0, einzeldaten = 0;
    for (icalcomponent* b = icalcomponent_get_first_component(vtz, ICAL_ANY_COMPONENT); b;
         b = icalcomponent_get_next_component(vtz, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind art = icalcomponent_isa(b);
        if (art != ICAL_XSTANDARD_COMPONENT && art != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        if (!icalcomponent_get_first_property(b, ICAL_TZOFFSETTO_PROPERTY) ||
            !icalcomponent_get_first_property(b, ICAL_DTSTART_PROPERTY))
            return false;
        const icaltimetype start = icalcomponent_get_dtstart(b);
        if (start.year < 1 || start.year > letztes_jahr)
            return false;
        for (icalproperty* r = icalcomponent_get_first_property(b, ICAL_RRULE_PROPERTY); r;
             r = icalcomponent_get_next_property(b, ICAL_RRULE_PROPERTY)) {
            if (++regeln > hoechstens_regeln || !zonenregel_brauchbar(icalproperty_get_rrule(r)))
                return false;
        }
        for (icalproperty* r = icalcomponent_get_first_property(b, ICAL_RDATE_PROPERTY); r;
             r = icalcomponent_get_next_property(b, ICAL_RDATE_PROPERTY))
            if (++einzeldaten > hoechstens_einzeldaten)
                return false;
        if (++beobachtungen > hoechstens_beobachtungen)
            return false;
    }
    return beobachtungen > 0;
}

// The zone a name of the zone database stands for: "right/" and "posix/"
// name the same zone, with leap seconds counted or not, and libical would
// read the leap seconds as changes of offset.
std::string ohne_schaltsekunden(std::string name)
{
    for (const std::string_view vorsatz : {std::string_view("right/"), std::string_view("posix/")})
        if (name.size() > vorsatz.size() && name.compare(0, vorsatz.size(), vorsatz) == 0)
            return name.substr(vorsatz.size());
    return name;
}

// The zones one VCALENDAR names, looked up once each.
class zonen {
public:
    zonen(icalcomponent* kalender, icaltimezone* lokal) : kalender_(kalender), lokal_(lokal)
    {
        schwebend_ = lokal;
        // Feeds of Google and Apple name the zone they mean for floating
        // times; a name nobody knows leaves them local.
        for (icalproperty* p = icalcomponent_get_first_property(kalender, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(kalender, ICAL_X_PROPERTY)) {
            const char* name = icalproperty_get_x_name(p);
            const char* wert = icalproperty_get_x(p);
            if (name && wert && std::string_view(name) == "X-WR-TIMEZONE") {
                if (icaltimezone* z = finden(wert))
                    schwebend_ = z;
                break;
            }
        }
    }

    // The zone of a TZID: the file's own VTIMEZONE, else a known IANA name
    // (with or without libical's prefix); nullptr when neither.
    icaltimezone* finden(const char* tzid)
    {
        const std::string name(tzid);
        const auto gefunden = cache_.find(name);
        if (gefunden != cache_.end())
            return gefunden->second;
        icaltimezone* z = icalcomponent_get_timezone(kalender_, tzid);
        if (z && !zone_brauchbar(z))
            z = nullptr;
        const std::string gemeint = ohne_schaltsekunden(name);
        if (!z)
            z = icaltimezone_get_builtin_timezone(gemeint.c_str());
        if (!z)
            z = icaltimezone_get_builtin_timezone_from_tzid(gemeint.c_str());
        cache_.emplace(name, z);
        return z;
    }

    icaltimezone* schwebend() const { return schwebend_; }
    icaltimezone* lokal() const { return lokal_; }

private:
    icalcomponent* kalender_;
    icaltimezone* lokal_;
    icaltimezone* schwebend_;
    std::map<std::string, icaltimezone*> cache_;
};

// A time of the file with the zone it is meant in.
struct zeitpunkt {
    icaltimetype t = icaltime_null_time();
    icaltimezone* zone = nullptr;
    bool bekannt = true;  // false: a TZID nobody knows
    std::string tzid;

    std::int64_t sekunden() const
    {
        return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, zone));
    }
};

zeitpunkt zeit_mit_zone(icalproperty* p, icaltimetype t, zonen& z)
{
    zeitpunkt zp;
    zp.t = t;
    if (icaltime_is_utc(t)) {
        zp.zone = icaltimezone_get_utc_timezone();
    } else if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER)) {
        const char* name = icalparameter_get_tzid(tzid);
        zp.tzid = name ? name : "";
        zp.zone = z.finden(zp.tzid.c_str());
        zp.bekannt = zp.zone != nullptr;
    } else {
        zp.zone = z.schwebend();
    }
    zp.t.zone = zp.zone;
    return zp;
}

zeitpunkt zeit_lesen(icalproperty* p, zonen& z)
{
    icalvalue* v = icalproperty_get_value(p);
    if (!v)
        return {};
    const icalvalue_kind art = icalvalue_isa(v);
    if (art != ICAL_DATETIME_VALUE && art != ICAL_DATE_VALUE)
        return {};
    return zeit_mit_zone(p, icalvalue_get_datetime(v), z);
}

bool im_bereich(const icaltimetype& t)
{
    return t.year >= erstes_jahr && t.year <= letztes_jahr && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= 31;
}

class leser {
public:
    explicit leser(icaltimezone* lokal) : lokal_(lokal) {}

    // Every VEVENT of a calendar libical has read whole.
    void kalender_lesen(icalcomponent* kalender)
    {
        zonen z(kalender, lokal_);
        aenderungen geaendert;
        for (icalcomponent* ev = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT);
             ev; ev = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT))
            aenderung_merken(ev, z, geaendert);
        for (icalcomponent* ev = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT);
             ev; ev = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT))
            ereignis(ev, z, geaendert);
    }

    // The same for a calendar read without its VEVENTs, which come as texts
    // of their own: read one by one, each is freed while it is still in the
    // cache, instead of a tree of a million properties at the end.
    void stuecke_lesen(icalcomponent* kalender, const zerlegung& d)
    {
        zonen z(kalender, lokal_);
        aenderungen geaendert;
        std::string text;
        const auto lesen = [&](const zerlegung::stueck& s, auto&& tun) {
            text.assign(d.zeilen, s.anfang, s.laenge);
            komponente ev(icalparser_parse_string(text.c_str()));
            if (ev && icalcomponent_isa(ev.get()) == ICAL_VEVENT_COMPONENT)
                tun(ev.get());
        };
        for (const zerlegung::stueck& s : d.stuecke)
            if (s.mit_recurrence_id)
                lesen(s, [&](icalcomponent* ev) { aenderung_merken(ev, z, geaendert); });
        for (const zerlegung::stueck& s : d.stuecke)
            lesen(s, [&](icalcomponent* ev) { ereignis(ev, z, geaendert); });
    }

    std::vector<vorkommen> vorkommen_;
    std::vector<inhalt> inhalte_;
    std::vector<ausgelassenes> ausgelassen_;
    std::size_t ungenannt_ = 0;
    std::optional<std::int64_t> a_woche_;  // of the first own A- or B-week event

private:
    // Changed and cancelled dates of a series, by UID and original time.
    using aenderungen = std::map<std::string, std::set<std::int64_t>>;

    static void aenderung_merken(icalcomponent* ev, zonen& z, aenderungen& geaendert)
    {
        icalproperty* rid = icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY);
        const char* uid = icalcomponent_get_uid(ev);
        if (!rid || !uid)
            return;
        const zeitpunkt zp = zeit_lesen(rid, z);
        if (zp.bekannt && !icaltime_is_null_time(zp.t) && im_bereich(zp.t))
            geaendert[uid].insert(zp.sekunden());
    }

    void ereignis(icalcomponent* ev, zonen& z, const aenderungen& geaendert)
    {
        const std::set<std::int64_t>* ersetzt = nullptr;
        const bool einzeln = icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY);
        if (!einzeln && !geaendert.empty()) {
            const char* uid = icalcomponent_get_uid(ev);
            const auto it = uid ? geaendert.find(uid) : geaendert.end();
            if (it != geaendert.end())
                ersetzt = &it->second;
        }
        ereignis_lesen(ev, z, einzeln, ersetzt);
    }

    void weglassen(importgrund grund, std::string was, std::string text)
    {
        if (ausgelassen_.size() < hoechstens_genannt)
            ausgelassen_.push_back({grund, std::move(was), std::move(text)});
        else
            ++ungenannt_;
    }

    // "Analysis I, 14.10.2026 10:15" in the event's own time.
    static std::string benennen(icalcomponent* ev, const icaltimetype& start)
    {
        const char* s = icalcomponent_get_summary(ev);
        std::string was = feldtext_aus_utf8(s ? s : "");
        if (was.empty())
            was = "(ohne Titel)";
        if (!icaltime_is_null_time(start)) {
            char text[64];
            std::snprintf(text, sizeof text, ", %02d.%02d.%04d", start.day, start.month,
                          start.year);
            was += text;
            if (!start.is_date)
                was += ' ' + zweistellig(start.hour) + ':' + zweistellig(start.minute);
        }
        return was;
    }

    void ereignis_lesen(icalcomponent* ev, zonen& z, bool einzeln,
                        const std::set<std::int64_t>* ersetzt)
    {
        if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED)
            return;
        icalproperty* dtstart = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
        const zeitpunkt start = dtstart ? zeit_lesen(dtstart, z) : zeitpunkt{};
        if (icaltime_is_null_time(start.t)) {
            weglassen(importgrund::ohne_beginn, benennen(ev, start.t), "ohne Beginn");
            return;
        }
        if (!start.bekannt) {
            unbekannt(ev, start, start.tzid);
            return;
        }
        if (start.t.is_date) {
            weglassen(importgrund::ganztaegig, benennen(ev, start.t), "ganzt\xE4giger Termin");
            return;
        }
        if (!im_bereich(start.t)) {
            weglassen(importgrund::ausserhalb, benennen(ev, start.t),
                      "Datum au\xDF" "erhalb der Jahre 1970 bis 2100");
            return;
        }

        std::int64_t sekunden = 0;
        if (icalproperty* dtend = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY)) {
            const zeitpunkt ende = zeit_lesen(dtend, z);
            if (!ende.bekannt) {
                unbekannt(ev, start, ende.tzid);
                return;
            }
            if (!icaltime_is_null_time(ende.t) && !ende.t.is_date && im_bereich(ende.t))
                sekunden = ende.sekunden() - start.sekunden();
        } else if (icalproperty* d = icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype dauer = icalproperty_get_duration(d);
            if (!icaldurationtype_is_bad_duration(dauer))
                sekunden = icaldurationtype_as_int(dauer);
        }
        if (sekunden < 60) {
            weglassen(importgrund::ohne_dauer, benennen(ev, start.t), "ohne Dauer");
            return;
        }
        if (sekunden > 24 * 3600) {
            weglassen(importgrund::laenger_als_ein_tag, benennen(ev, start.t),
                      "l\xE4nger als ein Tag");
            return;
        }

        std::vector<zeitpunkt> termine;
        termine.push_back(start);
        if (!einzeln && !wiederholen(ev, start, z, termine))
            return;
        if (!einzeln && !ausnahmen_nehmen(ev, start, z, termine, ersetzt))
            return;

        const int art = inhalt_von(ev, static_cast<std::int32_t>(sekunden / 60));
        std::set<std::int64_t> gesehen;
        for (const zeitpunkt& zp : termine) {
            const std::int64_t s = zp.sekunden();
            if (!gesehen.insert(s).second)
                continue;
            const icaltimetype l =
                icaltime_from_timet_with_zone(static_cast<time_t>(s), 0, lokal_);
            if (!im_bereich(l))
                continue;
            vorkommen_.push_back({art, tagnummer({l.year, l.month, l.day}),
                                  static_cast<std::int32_t>(l.hour * 60 + l.minute)});
        }
    }

    void unbekannt(icalcomponent* ev, const zeitpunkt& start, const std::string& tzid)
    {
        weglassen(importgrund::unbekannte_zeitzone, benennen(ev, start.t),
                  "unbekannte Zeitzone \x84" + feldtext_aus_utf8(tzid) + "\x93");
    }

    // RRULE and RDATE; false when the event is left out. The same rule or
    // date twice counts once, and is expanded once.
    bool wiederholen(icalcomponent* ev, const zeitpunkt& start, zonen& z,
                     std::vector<zeitpunkt>& termine)
    {
        std::set<std::string> regeln;
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype regel = icalproperty_get_rrule(p);
            if (regel.freq == ICAL_NO_RECURRENCE)
                continue;
            if (regel.freq == ICAL_SECONDLY_RECURRENCE || regel.freq == ICAL_MINUTELY_RECURRENCE ||
                regel.freq == ICAL_HOURLY_RECURRENCE || anzahl(regel.by_hour) > 1 ||
                anzahl(regel.by_minute) > 1 || anzahl(regel.by_second) > 1) {
                weglassen(importgrund::zu_oft, benennen(ev, start.t),
                          "wiederholt sich \xF6" "fter als t\xE4glich");
                return false;
            }
            if (regel.freq != ICAL_DAILY_RECURRENCE && regel.freq != ICAL_WEEKLY_RECURRENCE) {
                weglassen(importgrund::seltener_als_woechentlich, benennen(ev, start.t),
                          "wiederholt sich seltener als w\xF6" "chentlich");
                return false;
            }
            if (!regeln.insert(regeltext(regel)).second)
                continue;
            // libical steps day by day through a rule none of whose days
            // exists (BYMONTH=2;BYMONTHDAY=30) and stops only at UNTIL, so
            // every rule gets one: without an end one year from the start, and
            // no rule runs longer than four. COUNT is counted here instead.
            const int anzahl_regel = regel.count;
            regel.count = 0;
            icaltimetype grenze = start.t;
            grenze.year += anzahl_regel == 0 && icaltime_is_null_time(regel.until) ? 1 : 4;
            grenze.year = std::min(grenze.year, letztes_jahr);
            if (icaltime_is_null_time(regel.until) || icaltime_compare(regel.until, grenze) > 0)
                regel.until = grenze;
            // Each rule costs a walk through its days, whether it brings
            // dates or not.
            if (!abbuchen(ev, start, regelkosten))
                return false;
            std::unique_ptr<icalrecur_iterator, iterator_frei> it(
                icalrecur_iterator_new(regel, start.t));
            if (!it)
                continue;
            const int hoechstens = anzahl_regel > 0 ? std::min(anzahl_regel, hoechstens_je_regel)
                                                    : hoechstens_je_regel;
            for (int n = 0; n < hoechstens; ++n) {
                const icaltimetype t = icalrecur_iterator_next(it.get());
                if (icaltime_is_null_time(t))
                    break;
                if (!abbuchen(ev, start, 1))
                    return false;
                zeitpunkt zp = start;
                zp.t = t;
                zp.t.zone = start.zone;
                termine.push_back(std::move(zp));
            }
        }
        std::set<std::int64_t> daten;
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rd = icalproperty_get_rdate(p);
            const icaltimetype t = icaltime_is_null_time(rd.time) ? rd.period.start : rd.time;
            if (icaltime_is_null_time(t) || t.is_date || !im_bereich(t))
                continue;
            zeitpunkt zp = zeit_mit_zone(p, t, z);
            if (!zp.bekannt) {
                unbekannt(ev, start, zp.tzid);
                return false;
            }
            if (!daten.insert(zp.sekunden()).second)
                continue;
            if (!abbuchen(ev, start, 1))
                return false;
            termine.push_back(std::move(zp));
        }
        return true;
    }

    // A rule as libical writes it: two rules of the same text are one.
    static std::string regeltext(icalrecurrencetype& regel)
    {
        char* text = icalrecurrencetype_as_string_r(&regel);
        std::string aus = text ? text : "";
        icalmemory_free_buffer(text);
        return aus;
    }

    // Takes `n` from the file's budget of expanded dates; false, and the
    // event left out, once it is spent.
    bool abbuchen(icalcomponent* ev, const zeitpunkt& start, std::int64_t n)
    {
        if (budget_ < n) {
            budget_ = 0;
            weglassen(importgrund::zu_viele_termine, benennen(ev, start.t),
                      "mehr als 200.000 Termine in der Datei");
            return false;
        }
        budget_ -= n;
        return true;
    }

    // EXDATE, and the dates a RECURRENCE-ID of the same UID replaces.
    bool ausnahmen_nehmen(icalcomponent* ev, const zeitpunkt& start, zonen& z,
                          std::vector<zeitpunkt>& termine, const std::set<std::int64_t>* ersetzt)
    {
        std::set<std::int64_t> zeiten;
        std::set<std::int64_t> tage;  // EXDATE as a date: every time of that day
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY)) {
            const zeitpunkt zp = zeit_lesen(p, z);
            if (icaltime_is_null_time(zp.t) || !im_bereich(zp.t))
                continue;
            if (!zp.bekannt) {
                unbekannt(ev, start, zp.tzid);
                return false;
            }
            if (zp.t.is_date)
                tage.insert(tagnummer({zp.t.year, zp.t.month, zp.t.day}));
            else
                zeiten.insert(zp.sekunden());
        }
        if (zeiten.empty() && tage.empty() && !ersetzt)
            return true;
        termine.erase(std::remove_if(termine.begin(), termine.end(),
                                     [&](const zeitpunkt& zp) {
                                         const std::int64_t s = zp.sekunden();
                                         return zeiten.count(s) || (ersetzt && ersetzt->count(s)) ||
                                                tage.count(tagnummer(
                                                    {zp.t.year, zp.t.month, zp.t.day}));
                                     }),
                      termine.end());
        return true;
    }

    int inhalt_von(icalcomponent* ev, std::int32_t dauer)
    {
        const char* s = icalcomponent_get_summary(ev);
        const char* o = icalcomponent_get_location(ev);
        std::string ort = o ? o : "";
        ort = ort.substr(0, ort.find_first_of("\r\n"));
        std::string schluessel = std::to_string(dauer) + '\n' + ort + '\n' + (s ? s : "");
        const eigenes eigen = eigenes_lesen(ev);
        // Two equal entries of a timetable are two events of its export,
        // told apart by their UIDs: they stay two.
        if (eigen.ist) {
            const char* uid = icalcomponent_get_uid(ev);
            schluessel += "\n" + eigen.typ + '\n' + eigen.trennzeichen + '\n' +
                          std::to_string(eigen.farbe.value_or(-1)) + '\n' + (uid ? uid : "");
        }
        const auto [it, neu] = inhalt_nummer_.emplace(std::move(schluessel),
                                                      static_cast<int>(inhalte_.size()));
        if (neu) {
            inhalt& i = inhalte_.emplace_back();
            i.summary = s ? s : "";
            i.ort = std::move(ort);
            i.dauer = dauer;
            if (eigen.ist) {
                i.eigen = eigene_++;
                i.typ = eigen.typ;
                i.trennzeichen = eigen.trennzeichen;
                i.farbe = eigen.farbe;
            }
            if (eigen.a_woche && !a_woche_)
                a_woche_ = eigen.a_woche;
        }
        inhalt& i = inhalte_[static_cast<std::size_t>(it->second)];
        if (!i.farbe)
            if (icalproperty* f = icalcomponent_get_first_property(ev, ICAL_COLOR_PROPERTY))
                if (const char* name = icalproperty_get_color(f))
                    i.farbe = farbe_aus_css_namen(name);
        return it->second;
    }

    // The fields of Horalo's own export; `ist` when the event is one.
    struct eigenes {
        bool ist = false;
        std::string typ;
        std::string trennzeichen;
        std::optional<std::int32_t> farbe;
        std::optional<std::int64_t> a_woche;
    };

    static eigenes eigenes_lesen(icalcomponent* ev)
    {
        eigenes e;
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_X_PROPERTY)) {
            const char* name = icalproperty_get_x_name(p);
            const char* wert = icalproperty_get_x(p);
            if (!name)
                continue;
            const std::string_view n(name);
            const std::string_view w(wert ? wert : "");
            if (n == eigenschaft_trennzeichen) {
                e.trennzeichen = std::string(w);
            } else if (n == eigenschaft_farbe) {
                // Every own event has it; libical drops an empty value, so
                // an empty separator is written as none.
                e.ist = true;
                e.farbe = ganze_zahl(w);
            } else if (n == eigenschaft_a_woche) {
                e.a_woche = tag_aus_text(w);
            }
        }
        if (!e.ist)
            return {};
        // libical reads "a,b" as two categories; the kind was one text.
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_CATEGORIES_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_CATEGORIES_PROPERTY)) {
            const char* wert = icalproperty_get_categories(p);
            if (!e.typ.empty())
                e.typ += ',';
            e.typ += wert ? wert : "";
        }
        return e;
    }

    static std::optional<std::int32_t> ganze_zahl(std::string_view w)
    {
        std::int64_t n = 0;
        bool minus = !w.empty() && w.front() == '-';
        if (minus)
            w.remove_prefix(1);
        if (w.empty() || w.size() > 10)
            return std::nullopt;
        for (const char c : w) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        n = minus ? -n : n;
        if (n < INT32_MIN || n > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(n);
    }

    // YYYYMMDD, a Monday of the years the import reads.
    static std::optional<std::int64_t> tag_aus_text(std::string_view w)
    {
        if (w.size() != 8)
            return std::nullopt;
        int z[8];
        for (std::size_t k = 0; k < 8; ++k) {
            if (w[k] < '0' || w[k] > '9')
                return std::nullopt;
            z[k] = w[k] - '0';
        }
        const datum d{z[0] * 1000 + z[1] * 100 + z[2] * 10 + z[3], z[4] * 10 + z[5], z[6] * 10 + z[7]};
        if (!gueltig(d) || d.jahr < erstes_jahr || d.jahr > letztes_jahr || wochentag(d) != 0)
            return std::nullopt;
        return tagnummer(d);
    }

    icaltimezone* lokal_;
    std::unordered_map<std::string, int> inhalt_nummer_;
    std::int64_t budget_ = termine_je_datei;
    int eigene_ = 0;
};

// The title of Horalo's own export: NAME (RFC 7986), else X-WR-CALNAME.
std::optional<std::string> eigener_titel(icalcomponent* kalender)
{
    const char* produkt = nullptr;
    if (icalproperty* p = icalcomponent_get_first_property(kalender, ICAL_PRODID_PROPERTY))
        produkt = icalproperty_get_prodid(p);
    if (!produkt || std::string_view(produkt).rfind("-//Horalo//", 0) != 0)
        return std::nullopt;
    if (icalproperty* p = icalcomponent_get_first_property(kalender, ICAL_NAME_PROPERTY))
        if (const char* name = icalproperty_get_name(p))
            return std::string(name);
    for (icalproperty* p = icalcomponent_get_first_property(kalender, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(kalender, ICAL_X_PROPERTY)) {
        const char* name = icalproperty_get_x_name(p);
        const char* wert = icalproperty_get_x(p);
        if (name && wert && std::string_view(name) == "X-WR-CALNAME")
            return std::string(wert);
    }
    return std::nullopt;
}

}  // namespace

gelesene_termine termine_lesen(std::string_view ics, std::string_view zeitzone)
{
    gelesene_termine ergebnis;
    icaltimezone* lokal = nullptr;
    if (!zeitzone.empty())
        lokal = icaltimezone_get_builtin_timezone(
            ohne_schaltsekunden(std::string(zeitzone)).c_str());
    if (!lokal) {
        lokal = icaltimezone_get_utc_timezone();
        ergebnis.zeitzone_bekannt = false;
    }

    ics = ics.substr(0, ics.find('\0'));  // libical reads up to a NUL
    zerlegung d = zerlegen(ics);
    if (!d.fehler.empty()) {
        ergebnis.fehler = std::move(d.fehler);
        return ergebnis;
    }
    komponente wurzel(icalparser_parse_string(d.kopf.c_str()));
    std::vector<icalcomponent*> kalender;
    if (wurzel && icalcomponent_isa(wurzel.get()) == ICAL_VCALENDAR_COMPONENT) {
        kalender.push_back(wurzel.get());
    } else if (wurzel && icalcomponent_isa(wurzel.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c =
                 icalcomponent_get_first_component(wurzel.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(wurzel.get(), ICAL_VCALENDAR_COMPONENT))
            kalender.push_back(c);
    }
    if (kalender.empty()) {
        ergebnis.fehler = "Die Datei ist kein Kalender im iCalendar-Format.";
        return ergebnis;
    }

    leser l(lokal);
    if (d.einfach && kalender.size() == 1)
        l.stuecke_lesen(kalender.front(), d);
    else
        for (icalcomponent* k : kalender)
            l.kalender_lesen(k);
    for (icalcomponent* k : kalender)
        if (!ergebnis.titel)
            ergebnis.titel = eigener_titel(k);
    ergebnis.a_woche = l.a_woche_;
    ergebnis.termine = std::move(l.vorkommen_);
    ergebnis.inhalte = std::move(l.inhalte_);
    ergebnis.ausgelassen = std::move(l.ausgelassen_);
    ergebnis.ungenannt = l.ungenannt_;
    return ergebnis;
}

}  // namespace horalo
