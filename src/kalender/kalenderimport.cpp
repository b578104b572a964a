/*
 * Turns the text of an iCalendar file into timetable entries. kalender_importieren splits the text
 * into a calendar head and single event texts, lets libical parse them, and has leser expand the
 * events into occurrences in the local time of the wanted zone. Occurrences refer to shared,
 * numbered contents and are grouped by content, weekday and start minute; a group from Monday to
 * Friday that touches at least two weeks becomes one entry. The changed dates of series have to be
 * gathered before the first event is expanded. Rejected events and groups are returned with a
 * reason, while cancelled events vanish silently.
 */
#include "kalender/kalenderimport.h"

#include "kalender/datum.h"
#include "kalender/farbnamen.h"
#include "model/zeile.h"
#include "storage/ini.h"
#include "storage/utf8.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace horalo {

namespace {

constexpr std::size_t feldgrenze = 2047;        // what a field of the window holds
constexpr int hoechstens_je_regel = 1000;       // occurrences of one RRULE
// The range is checked before dates are turned into day numbers or seconds. letztes_jahr also
// bounds the rules of a series and the starts of a VTIMEZONE. The message for
// importgrund::ausserhalb spells both years out as text.
constexpr int erstes_jahr = 1970;
constexpr int letztes_jahr = 2100;

// ---- Texts -----------------------------------------------------------------

// Latin Extended-A, U+0100 .. U+017F, as plain letters; '?' where the plain
// form has two letters (see zwei_buchstaben) or Windows-1252 has the letter.
constexpr char latein_a[] =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii??JjKkkLlLlLlL"
    "lLlNnNnNn?NnOoOo"
    "Oo??RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

// These have to be asked before ersatz, which returns a single char and has a '?' for the
// two-letter forms of Latin Extended-A.
const char* zwei_buchstaben(char32_t z)
{
    switch (z) {
    case 0x0132: return "IJ";
    case 0x0133: return "ij";
    case 0x0149: return "'n";
    case 0x2025: return "..";
    case 0x2190: return "<-";
    case 0x2192: return "->";
    case 0x2264: return "<=";
    case 0x2265: return ">=";
    default: return nullptr;
    }
}

// The nearest plain character of one Windows-1252 has not, 0 to drop the
// character, '?' when there is none.
char ersatz(char32_t z)
{
    // The table holds one char per code point from U+0100 on: U+010D has index 13 and gives 'c'.
    if (z >= 0x0100 && z <= 0x017F)
        return latein_a[z - 0x0100];
    if (z >= 0x0300 && z <= 0x036F)
        return 0;  // a combining mark: the letter before it stays
    switch (z) {
    case 0x0218: return 'S';
    case 0x0219: return 's';
    case 0x021A: return 'T';
    case 0x021B: return 't';
    case 0x02B9: case 0x02BC: case 0x201B: case 0x2032: return '\'';
    case 0x201F: case 0x2033: return '"';
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2043: case 0x2212: return '-';
    case 0x2017: return '_';
    case 0x2024: return '.';
    case 0x2044: case 0x2215: return '/';
    case 0x2217: return '*';
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: return ' ';
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: return 0;
    default: break;
    }
    if (z >= 0x2000 && z <= 0x200A)
        return ' ';
    return '?';
}

// A code point as field text: control characters are no text of a field.
void anhaengen(std::string& aus, char32_t z)
{
    // Tabs and line breaks part words, so they become a blank and "Analysis\nI" does not run
    // together as "AnalysisI". The other control characters become '?' below.
    if (z == '\t' || z == '\n' || z == '\r' || z == 0x0B || z == 0x0C || z == 0x85) {
        aus += ' ';
        return;
    }
    if (z < 0x20 || (z >= 0x7F && z < 0xA0)) {
        aus += '?';
        return;
    }
    const char c = unicode_nach1252(z);
    // unicode_nach1252 answers '?' for what it cannot map, so a '?' counts as a result only when
    // the code point itself is a question mark. Otherwise the two-letter forms are tried, then the
    // single replacements.
    if (c != '?' || z == '?') {
        aus += c;
        return;
    }
    if (const char* zwei = zwei_buchstaben(z)) {
        aus += zwei;
        return;
    }
    // A 0 from ersatz adds nothing: "e" followed by the combining accent U+0301 stays a plain "e".
    if (const char e = ersatz(z))
        aus += e;
}

std::string ohne_rand(std::string s)
{
    // Only blanks are cut, which is enough after anhaengen has turned tabs and line breaks into
    // blanks. A text of blanks alone becomes empty; past that check find_last_not_of finds
    // something, so the length is at least 1.
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// "Ü" is 0xDC and "ü" 0xFC in Windows-1252; the rest folds as ASCII.
const char* typ_von_art(std::string_view art)
{
    static constexpr std::pair<std::string_view, const char*> arten[] = {
        {"V", "V"},  {"VO", "V"},        {"VL", "V"},        {"Vorlesung", "V"},
        {"UE", "\xDC"}, {"UEB", "\xDC"}, {"\xDC", "\xDC"},   {"\xDC" "bung", "\xDC"},
        {"\xFC", "\xDC"}, {"\xFC" "bung", "\xDC"},
        {"S", "S"},  {"SE", "S"},        {"Seminar", "S"},
        {"P", "P"},  {"PR", "P"},        {"Praktikum", "P"},
        {"T", "T"},  {"TU", "T"},        {"Tutorium", "T"},
    };
    for (const auto& [name, typ] : arten)
        if (gleich_ohne_gross(art, name))
            return typ;
    // nullptr means that the word is no known kind, and typ_abtrennen then leaves it in the title.
    return nullptr;
}

// ---- Times -----------------------------------------------------------------

struct komponente_frei {
    // Freeing a component also frees the properties and components attached to it, so a pointer
    // taken from inside a tree must not be used after its owner is gone.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using komponente = std::unique_ptr<icalcomponent, komponente_frei>;

struct iterator_frei {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// A VTIMEZONE that libical can expand without running away: observances
// with an offset, rules at most yearly-with-a-day (real zones use nothing
// else), so a hostile file cannot make it walk second by second.
bool zone_brauchbar(icaltimezone* zone)
{
    icalcomponent* vtz = icaltimezone_get_component(zone);
    if (!vtz)
        return false;
    int beobachtungen = 0;
    for (icalcomponent* b = icalcomponent_get_first_component(vtz, ICAL_ANY_COMPONENT); b;
         b = icalcomponent_get_next_component(vtz, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind art = icalcomponent_isa(b);
        if (art != ICAL_XSTANDARD_COMPONENT && art != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        if (!icalcomponent_get_first_property(b, ICAL_TZOFFSETTO_PROPERTY) ||
            !icalcomponent_get_first_property(b, ICAL_DTSTART_PROPERTY))
            return false;
        // The start year is bounded at both ends because an observance is expanded from its start
        // onwards; a start far outside would make that walk long or meaningless.
        const icaltimetype start = icalcomponent_get_dtstart(b);
        if (start.year < 1 || start.year > letztes_jahr)
            return false;
        for (icalproperty* r = icalcomponent_get_first_property(b, ICAL_RRULE_PROPERTY); r;
             r = icalcomponent_get_next_property(b, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype regel = icalproperty_get_rrule(r);
            if (regel.freq != ICAL_YEARLY_RECURRENCE && regel.freq != ICAL_MONTHLY_RECURRENCE)
                return false;
        }
        ++beobachtungen;
    }
    // A VTIMEZONE without a single STANDARD or DAYLIGHT part has no offset to convert with, so it
    // counts as unusable.
    return beobachtungen > 0;
}

// The zones one VCALENDAR names, looked up once each.
class zonen {
public:
    zonen(icalcomponent* kalender, icaltimezone* lokal) : kalender_(kalender), lokal_(lokal)
    {
        // The local zone is the fallback for floating times, set before the properties are
        // searched so that it stays when none of them names a known zone.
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
                // The first X-WR-TIMEZONE decides, even when its zone is unknown; a later one is
                // not looked at.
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
        // The cached value may be nullptr: a name nobody knows is remembered too, so a file with
        // thousands of events in an unknown zone does not search for it each time.
        if (gefunden != cache_.end())
            return gefunden->second;
        icaltimezone* z = icalcomponent_get_timezone(kalender_, tzid);
        // The file's own definition comes first because a TZID may be any name the file chose. An
        // unusable one is treated as absent, so a well-known name still finds libical's built-in
        // zone.
        if (z && !zone_brauchbar(z))
            z = nullptr;
        if (!z)
            z = icaltimezone_get_builtin_timezone(tzid);
        if (!z)
            z = icaltimezone_get_builtin_timezone_from_tzid(tzid);
        cache_.emplace(name, z);
        return z;
    }

    icaltimezone* schwebend() const { return schwebend_; }
    icaltimezone* lokal() const { return lokal_; }

private:
    // Borrowed, not owned. Zones found in the file belong to this component, so the calendar has
    // to live as long as this object and the times that point to its zones.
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

    // Absolute seconds since 1970, which makes times of different zones comparable. With an
    // unknown zone the pointer is null and the result would not mean the intended moment, so
    // callers test bekannt first.
    std::int64_t sekunden() const
    {
        return static_cast<std::int64_t>(icaltime_as_timet_with_zone(t, zone));
    }
};

zeitpunkt zeit_mit_zone(icalproperty* p, icaltimetype t, zonen& z)
{
    zeitpunkt zp;
    zp.t = t;
    // A time written with a trailing Z is UTC whatever TZID stands beside it; then the TZID
    // counts, and a time with neither is floating and takes the calendar's zone for those.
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
    // libical functions that get only an icaltimetype use the zone inside it, so it has to agree
    // with the zone kept next to it.
    zp.t.zone = zp.zone;
    return zp;
}

zeitpunkt zeit_lesen(icalproperty* p, zonen& z)
{
    icalvalue* v = icalproperty_get_value(p);
    // A missing value or one of another type gives a null time with bekannt still true. Callers
    // therefore have to test for the null time as well; bekannt alone does not tell that there is
    // a time.
    if (!v)
        return {};
    const icalvalue_kind art = icalvalue_isa(v);
    if (art != ICAL_DATETIME_VALUE && art != ICAL_DATE_VALUE)
        return {};
    return zeit_mit_zone(p, icalvalue_get_datetime(v), z);
}

bool im_bereich(const icaltimetype& t)
{
    // A coarse check of the fields; it does not compare the day with the length of the month.
    return t.year >= erstes_jahr && t.year <= letztes_jahr && t.month >= 1 && t.month <= 12 &&
           t.day >= 1 && t.day <= 31;
}

std::string_view tagkuerzel(int wochentag)
{
    static constexpr std::string_view tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // Expects 0 for Monday to 6 for Sunday, as wochentag gives it; the index is not checked.
    return tage[wochentag];
}

// ---- Events and their occurrences -------------------------------------------

// What an occurrence shows, shared by all occurrences of one kind.
struct inhalt {
    std::string summary;  // UTF-8, as the file has it
    std::string ort;      // the first line of LOCATION
    std::int32_t dauer = 0;
    std::optional<std::int32_t> farbe;
};

struct vorkommen {
    // A number rather than a pointer, because inhalte_ grows while occurrences are collected and
    // may move its elements.
    int art = 0;              // index of its inhalt
    std::int64_t tag = 0;     // local day number
    std::int32_t beginn = 0;  // local minutes since midnight
};

// Occurrences with the same content, weekday and start minute. tage is filled in reading order and
// may hold a day twice until kalender_importieren sorts it and removes duplicates.
struct gruppe {
    int art = 0;
    int wochentag = 0;
    std::int32_t beginn = 0;
    std::vector<std::int64_t> tage;
};

// The lines the import reads, with the VEVENTs of a plain file (one
// VCALENDAR, every BEGIN and END on a line of its own) cut out as texts of
// their own. A file of any other shape is read by libical whole.
struct zerlegung {
    // A piece is given by its position in ereignisse, not by a pointer, so it stays valid when
    // that string grows or is moved.
    struct stueck {
        std::size_t anfang = 0;
        std::size_t laenge = 0;
        bool mit_recurrence_id = false;
    };
    // Once this is false the other members are incomplete, and the caller replaces the head and
    // empties the rest.
    bool einfach = true;
    std::string kopf;        // the calendar without its VEVENTs
    std::string ereignisse;  // the VEVENTs, one after the other
    std::vector<stueck> stuecke;
};

bool gelesen(std::string_view name);

zerlegung zerlegen(std::string_view ics)
{
    zerlegung d;
    d.kopf.reserve(4096);
    d.ereignisse.reserve(ics.size());
    // The views point into the caller's text, not into the strings being built, so they stay valid
    // while those grow.
    std::vector<std::string_view> offen;  // components begun and not ended
    int kalender = 0;
    bool behalten = true;
    bool im_ereignis = false;
    bool gliederung = false;  // the line before was BEGIN or END
    while (!ics.empty()) {
        const std::size_t ende = ics.find('\n');
        const std::string_view zeile = ics.substr(0, ende == std::string_view::npos ? ics.size() : ende + 1);
        ics.remove_prefix(zeile.size());
        if (zeile.front() == ' ' || zeile.front() == '\t') {
            // A continuation line shares the fate of the line it continues, so behalten is left
            // alone. After BEGIN or END it would mean that the component's name is split over two
            // lines, which the comparisons below could not see.
            d.einfach = d.einfach && !gliederung;
        } else {
            const std::string_view name = zeile.substr(0, zeile.find_first_of(";:\r\n"));
            behalten = gelesen(name);
            gliederung = name == "BEGIN" || name == "END";
            // "begin:vevent", or a property outside the calendar: libical
            // shall judge those.
            if (!gliederung && (gleich_ohne_gross(name, "BEGIN") || gleich_ohne_gross(name, "END") ||
                                (behalten && offen.empty())))
                d.einfach = false;
            // im_ereignis implies that a piece was pushed, so back() exists. The mark lets
            // stuecke_lesen parse just these events in its first pass.
            if (im_ereignis && gleich_ohne_gross(name, "RECURRENCE-ID"))
                d.stuecke.back().mit_recurrence_id = true;
            if (gliederung) {
                std::string_view wert = zeile.substr(name.size());
                while (!wert.empty() && (wert.back() == '\n' || wert.back() == '\r'))
                    wert.remove_suffix(1);
                // The value still begins with its separator here. "BEGIN;X=1:VEVENT" has a ';' in
                // front, and an END without a colon leaves nothing, so both go the way of libical
                // reading the whole file.
                if (wert.empty() || wert.front() != ':') {
                    d.einfach = false;
                } else if (name == "BEGIN") {
                    wert.remove_prefix(1);
                    // At the top level only one VCALENDAR is allowed. The counter rises to 1 for
                    // the first; a second one makes it 2 and the file is no longer plain.
                    if (offen.empty())
                        d.einfach = d.einfach && wert == "VCALENDAR" && ++kalender == 1;
                    // The size is tested before the push, so 1 means directly inside the calendar.
                    // A component within the event, such as a VALARM, makes the depth 3 and stays
                    // part of the event's text.
                    if (offen.size() == 1 && wert == "VEVENT") {
                        im_ereignis = true;
                        d.stuecke.push_back({d.ereignisse.size(), 0, false});
                    }
                    offen.push_back(wert);
                } else {
                    wert.remove_prefix(1);
                    // An END has to close the component opened last; crossed or surplus ends are
                    // left to libical.
                    if (offen.empty() || offen.back() != wert) {
                        d.einfach = false;
                    } else {
                        offen.pop_back();
                    }
                }
            }
        }
        // This comes after BEGIN has set im_ereignis and before END clears it below, so both lines
        // land in the event's own text and each piece can be parsed alone.
        if (behalten)
            (im_ereignis ? d.ereignisse : d.kopf) += zeile;
        // Depth 2 is the event itself. When its END has reduced the depth to 1, the piece is
        // complete and its length is known.
        if (im_ereignis && offen.size() < 2) {
            im_ereignis = false;
            d.stuecke.back().laenge = d.ereignisse.size() - d.stuecke.back().anfang;
        }
        if (!d.einfach)
            break;
    }
    // A file that breaks off inside a component, or holds no calendar at all, is not plain either.
    d.einfach = d.einfach && offen.empty() && kalender == 1;
    return d;
}

class leser {
public:
    explicit leser(icaltimezone* lokal) : lokal_(lokal) {}

    // Every VEVENT of a calendar libical has read whole.
    void kalender_lesen(icalcomponent* kalender)
    {
        zonen z(kalender, lokal_);
        // Two passes are needed because a changed date may stand before or after its series in the
        // file. Expanding on the first pass could keep a date that a later event replaces.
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
        // The zones come from the head, which still has the VTIMEZONEs. An event parsed alone has
        // none around it, so its TZIDs have to be resolved by name through z.
        zonen z(kalender, lokal_);
        aenderungen geaendert;
        std::string text;
        const auto lesen = [&](const zerlegung::stueck& s, auto&& tun) {
            text.assign(d.ereignisse, s.anfang, s.laenge);
            komponente ev(icalparser_parse_string(text.c_str()));
            // A text that libical does not turn into a VEVENT is passed over. The tree is freed
            // when the lambda ends, so tun must not keep pointers into it.
            if (ev && icalcomponent_isa(ev.get()) == ICAL_VEVENT_COMPONENT)
                tun(ev.get());
        };
        // Only events with a RECURRENCE-ID are parsed twice; for the others the second pass is the
        // first time libical sees them.
        for (const zerlegung::stueck& s : d.stuecke)
            if (s.mit_recurrence_id)
                lesen(s, [&](icalcomponent* ev) { aenderung_merken(ev, z, geaendert); });
        for (const zerlegung::stueck& s : d.stuecke)
            lesen(s, [&](icalcomponent* ev) { ereignis(ev, z, geaendert); });
    }

    // Results of all calendars gather here, so equal lectures from two calendars in one file can
    // fall into the same group.
    std::vector<vorkommen> vorkommen_;
    std::vector<inhalt> inhalte_;
    std::vector<ausgelassenes> ausgelassen_;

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
        // The key is the original time in absolute seconds, so it matches the series even when the
        // two are written in different zones. An unusable time is not noted, and the series then
        // keeps its date.
        if (zp.bekannt && !icaltime_is_null_time(zp.t) && im_bereich(zp.t))
            geaendert[uid].insert(zp.sekunden());
    }

    void ereignis(icalcomponent* ev, zonen& z, const aenderungen& geaendert)
    {
        // Points into geaendert, which no longer changes in the second pass. It stays null for a
        // changed date itself, which must not be removed by its own entry.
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
        ausgelassen_.push_back({grund, std::move(was), std::move(text)});
    }

    // "Analysis I, 14.10.2026 10:15" in the event's own time.
    static std::string benennen(icalcomponent* ev, const icaltimetype& start)
    {
        const char* s = icalcomponent_get_summary(ev);
        std::string was = feldtext_aus_utf8(s ? s : "");
        // A title that is empty after conversion, or was only blanks, still needs something the
        // user can recognise in the list.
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
        // A cancelled single date was already noted by aenderung_merken, which does not look at
        // the status. The series loses that date and nothing takes its place here.
        if (icalcomponent_get_status(ev) == ICAL_STATUS_CANCELLED)
            return;
        icalproperty* dtstart = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
        const zeitpunkt start = dtstart ? zeit_lesen(dtstart, z) : zeitpunkt{};
        // This comes before the zone test because a missing or unreadable DTSTART gives a null
        // time with bekannt true.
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
            // DTEND may be in another zone than DTSTART, so the length is the difference of
            // absolute seconds. If DTEND is unusable the length stays 0 and the event is reported
            // below; DURATION is read only when there is no DTEND.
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
        // Entries count whole minutes, so 59 seconds would become 0 after the division below. An
        // end before the start gives a negative number and is caught here too.
        if (sekunden < 60) {
            weglassen(importgrund::ohne_dauer, benennen(ev, start.t), "ohne Dauer");
            return;
        }
        // Exactly 24 hours still passes.
        if (sekunden > 24 * 3600) {
            weglassen(importgrund::laenger_als_ein_tag, benennen(ev, start.t),
                      "l\xE4nger als ein Tag");
            return;
        }

        std::vector<zeitpunkt> termine;
        // The start is put in by hand because an event without a rule has no other date. A rule
        // usually yields it again, and the set gesehen removes the double. EXDATE can still take
        // it out.
        termine.push_back(start);
        // A changed date stands for one occurrence, so rules and exceptions are not applied to it.
        if (!einzeln && !wiederholen(ev, start, z, termine))
            return;
        if (!einzeln && !ausnahmen_nehmen(ev, start, z, termine, ersetzt))
            return;

        const int art = inhalt_von(ev, static_cast<std::int32_t>(sekunden / 60));
        std::set<std::int64_t> gesehen;
        for (const zeitpunkt& zp : termine) {
            // Equality is by moment, not by written time: the same instant from RRULE and from an
            // RDATE in another zone counts once.
            const std::int64_t s = zp.sekunden();
            if (!gesehen.insert(s).second)
                continue;
            // Day, weekday and minute are taken after the conversion, since they can differ:
            // Monday 23:30 UTC is Tuesday 00:30 in Berlin in winter.
            const icaltimetype l =
                icaltime_from_timet_with_zone(static_cast<time_t>(s), 0, lokal_);
            // The conversion can carry a time over the edge of the range, and rule dates have not
            // been checked before.
            if (!im_bereich(l))
                continue;
            vorkommen_.push_back({art, tagnummer({l.year, l.month, l.day}),
                                  static_cast<std::int32_t>(l.hour * 60 + l.minute)});
        }
    }

    void unbekannt(icalcomponent* ev, const zeitpunkt& start, const std::string& tzid)
    {
        // Leaving the event out is preferred to guessing a zone, which could put it at a wrong
        // hour. The bytes 0x84 and 0x93 are the German quotation marks of Windows-1252.
        weglassen(importgrund::unbekannte_zeitzone, benennen(ev, start.t),
                  "unbekannte Zeitzone \x84" + feldtext_aus_utf8(tzid) + "\x93");
    }

    // RRULE and RDATE; false when the event is left out.
    bool wiederholen(icalcomponent* ev, const zeitpunkt& start, zonen& z,
                     std::vector<zeitpunkt>& termine)
    {
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_RRULE_PROPERTY)) {
            icalrecurrencetype regel = icalproperty_get_rrule(p);
            // An unreadable rule is passed over, and the event keeps its other dates.
            if (regel.freq == ICAL_NO_RECURRENCE)
                continue;
            if (regel.freq == ICAL_SECONDLY_RECURRENCE || regel.freq == ICAL_MINUTELY_RECURRENCE ||
                regel.freq == ICAL_HOURLY_RECURRENCE) {
                weglassen(importgrund::zu_oft, benennen(ev, start.t),
                          "wiederholt sich \xF6" "fter als t\xE4glich");
                // Dates added by an earlier rule do no harm: termine belongs to the caller, which
                // gives up the whole event on false.
                return false;
            }
            if (regel.freq != ICAL_DAILY_RECURRENCE && regel.freq != ICAL_WEEKLY_RECURRENCE) {
                weglassen(importgrund::seltener_als_woechentlich, benennen(ev, start.t),
                          "wiederholt sich seltener als w\xF6" "chentlich");
                return false;
            }
            // libical steps day by day through a rule none of whose days
            // exists (BYMONTH=2;BYMONTHDAY=30) and stops only at UNTIL, so
            // every rule gets one: without an end one year from the start, and
            // no rule runs longer than four. COUNT is counted here instead.
            const int anzahl = regel.count;
            // COUNT is taken out because every rule gets an UNTIL below, and RFC 5545 does not
            // allow both in one rule.
            regel.count = 0;
            icaltimetype grenze = start.t;
            // A rule starting on 12.10.2026 with neither COUNT nor UNTIL ends on 12.10.2027; with
            // either of them the limit is 12.10.2030. An UNTIL before the limit is kept.
            grenze.year += anzahl == 0 && icaltime_is_null_time(regel.until) ? 1 : 4;
            grenze.year = std::min(grenze.year, letztes_jahr);
            if (icaltime_is_null_time(regel.until) || icaltime_compare(regel.until, grenze) > 0)
                regel.until = grenze;
            std::unique_ptr<icalrecur_iterator, iterator_frei> it(
                icalrecur_iterator_new(regel, start.t));
            if (!it)
                continue;
            // COUNT=15 stops after 15 dates, while COUNT=5000 and a rule without COUNT stop at
            // 1000 at the latest.
            const int hoechstens = anzahl > 0 ? std::min(anzahl, hoechstens_je_regel) : hoechstens_je_regel;
            for (int n = 0; n < hoechstens; ++n) {
                const icaltimetype t = icalrecur_iterator_next(it.get());
                if (icaltime_is_null_time(t))
                    break;
                // The copy keeps the start's zone and the iterator supplies the local time. A
                // lecture at 10:15 therefore stays at 10:15 across the change to summer time,
                // although its distance in seconds changes.
                zeitpunkt zp = start;
                zp.t = t;
                zp.t.zone = start.zone;
                termine.push_back(zp);
            }
        }
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rd = icalproperty_get_rdate(p);
            // An RDATE may be a period; only its start is used, and the occurrence gets the
            // event's own length.
            const icaltimetype t = icaltime_is_null_time(rd.time) ? rd.period.start : rd.time;
            if (icaltime_is_null_time(t) || t.is_date || !im_bereich(t))
                continue;
            const zeitpunkt zp = zeit_mit_zone(p, t, z);
            // One date in an unknown zone drops the whole event, as with EXDATE, rather than
            // importing a series with a date missing.
            if (!zp.bekannt) {
                unbekannt(ev, start, zp.tzid);
                return false;
            }
            termine.push_back(zp);
        }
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
            // A plain date has no moment to compare, so it goes into a set of its own as a day
            // number.
            if (zp.t.is_date)
                tage.insert(tagnummer({zp.t.year, zp.t.month, zp.t.day}));
            else
                zeiten.insert(zp.sekunden());
        }
        if (zeiten.empty() && tage.empty() && !ersetzt)
            return true;
        termine.erase(std::remove_if(termine.begin(), termine.end(),
                                     [&](const zeitpunkt& zp) {
                                         // Times match by absolute second, so an EXDATE of 08:15Z
                                         // removes a 10:15 Berlin date in summer. Days are
                                         // compared in the zone the occurrence is written in, not
                                         // in the local one, because that is the calendar day the
                                         // EXDATE means.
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
        // The place is cut at its first line break before it enters the key, so events differing
        // only in later lines, such as an address, share one content.
        ort = ort.substr(0, ort.find_first_of("\r\n"));
        // The parts can be told apart: the length is digits, the place has no line break left, and
        // the title, which may have one, comes last.
        std::string schluessel = std::to_string(dauer) + '\n' + ort + '\n' + (s ? s : "");
        const auto [it, neu] = inhalt_nummer_.emplace(std::move(schluessel),
                                                      static_cast<int>(inhalte_.size()));
        if (neu)
            inhalte_.push_back({s ? s : "", std::move(ort), dauer, std::nullopt});
        // The reference is taken after the push_back, which can move the elements of inhalte_.
        inhalt& i = inhalte_[static_cast<std::size_t>(it->second)];
        // The colour is not part of the key. The first event of this content with a colour name
        // that is known sets it; an unknown name leaves the field open for the next event.
        if (!i.farbe)
            if (icalproperty* f = icalcomponent_get_first_property(ev, ICAL_COLOR_PROPERTY))
                if (const char* name = icalproperty_get_color(f))
                    i.farbe = farbe_aus_css_namen(name);
        return it->second;
    }

    icaltimezone* lokal_;
    std::unordered_map<std::string, int> inhalt_nummer_;
};

// Dark enough to read on white and apart from each other in print, 0x00BBGGRR.
constexpr std::int32_t palette[] = {
    0x009C4E1F,  // blue
    0x002222B2,  // red
    0x00327D2E,  // green
    0x00AA248E,  // purple
    0x000054D3,  // orange
    0x008F8300,  // teal
    0x00414C6D,  // brown
    0x005B18C2,  // magenta
};

// Expects g.tage sorted and without duplicates. One date gives "Analysis I, Mo 12.10.2026 10:15",
// several give "Analysis I, Sa 10:15 (12 Termine)".
std::string gruppe_benennen(const inhalt& i, const gruppe& g)
{
    std::string was = feldtext_aus_utf8(i.summary);
    if (was.empty())
        was = "(ohne Titel)";
    was += ", ";
    was += tagkuerzel(g.wochentag);
    if (g.tage.size() == 1) {
        const datum d = aus_tagnummer(g.tage.front());
        char text[32];
        std::snprintf(text, sizeof text, " %02d.%02d.%04d", d.tag, d.monat, d.jahr);
        was += text;
    }
    was += ' ' + zweistellig(g.beginn / 60) + ':' + zweistellig(g.beginn % 60);
    if (g.tage.size() > 1)
        was += " (" + std::to_string(g.tage.size()) + " Termine)";
    return was;
}

// The properties the import reads (and BEGIN and END that hold them together).
bool gelesen(std::string_view name)
{
    // Lines with other names are dropped before libical sees them. Code that reads a further
    // property finds nothing until its name is added here.
    static constexpr std::string_view namen[] = {
        "BEGIN", "END", "UID", "DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE",
        "RECURRENCE-ID", "STATUS", "SUMMARY", "LOCATION", "COLOR", "TZID", "TZOFFSETFROM",
        "TZOFFSETTO", "X-WR-TIMEZONE",
    };
    for (const std::string_view n : namen)
        if (gleich_ohne_gross(name, n))
            return true;
    return false;
}

// The file without the lines the import never reads (DESCRIPTION, DTSTAMP,
// ATTENDEE, …, each with its folded continuation lines): libical builds an
// object for every property, which costs more than everything else together.
std::string nur_gelesene_zeilen(std::string_view ics)
{
    std::string aus;
    aus.reserve(ics.size());
    bool behalten = true;
    int offen = 0;
    while (!ics.empty()) {
        const std::size_t ende = ics.find('\n');
        const std::string_view zeile = ics.substr(0, ende == std::string_view::npos ? ics.size() : ende + 1);
        ics.remove_prefix(zeile.size());
        if (zeile.front() != ' ' && zeile.front() != '\t') {
            const std::string_view name = zeile.substr(0, zeile.find_first_of(";:\r\n"));
            // The decision also holds for the folded lines that follow, since those do not enter
            // this branch.
            behalten = gelesen(name);
            // libical ignores an END before any BEGIN, but writes a warning
            // of its own to standard error, where the import's messages go.
            if (gleich_ohne_gross(name, "BEGIN") && zeile.substr(name.size(), 1) == ":")
                ++offen;
            else if (gleich_ohne_gross(name, "END") && (behalten = offen > 0))
                --offen;
        }
        if (behalten)
            aus += zeile;
    }
    return aus;
}

}  // namespace

std::string feldtext_aus_utf8(std::string_view utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int folge = 0;
        char32_t z = b;
        unsigned char unten = 0x80, oben = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            z = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            z = b & 0x0Fu;
            // The narrowed range for the second byte refuses overlong forms after 0xE0 and
            // surrogates after 0xED; the four-byte case does the same for overlong forms after
            // 0xF0 and for values above U+10FFFF after 0xF4.
            unten = b == 0xE0 ? 0xA0 : 0x80;
            oben = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            z = b & 0x07u;
            unten = b == 0xF0 ? 0x90 : 0x80;
            oben = b == 0xF4 ? 0x8F : 0xBF;
        } else if (b >= 0x80) {
            // A stray continuation byte, or a lead byte that UTF-8 does not use, costs one '?' and
            // one byte.
            aus += '?';
            ++i;
            continue;
        }
        ++i;
        bool ganz = true;
        for (int k = 0; k < folge; ++k, ++i) {
            // Past the end of the text 0 stands in, which is below the lower bound, so a sequence
            // cut off at the end counts as broken.
            const unsigned char f = i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0;
            if (f < unten || f > oben) {
                ganz = false;
                // The offending byte is not consumed and is read again as a new start: E2 82 41
                // gives "?A", so the letter survives.
                break;
            }
            // Each continuation byte adds six bits: C3 9C starts with 3 and becomes 3 * 64 + 28 =
            // 0xDC, "Ü". The special bounds apply to the second byte alone and are widened
            // afterwards.
            z = (z << 6) | (f & 0x3Fu);
            unten = 0x80;
            oben = 0xBF;
        }
        if (ganz)
            anhaengen(aus, z);
        else
            aus += '?';
    }
    aus = ohne_rand(std::move(aus));
    // The cut is made on Windows-1252 text, where one byte is one character, so it cannot split a
    // character.
    if (aus.size() > feldgrenze)
        aus.resize(feldgrenze);
    return aus;
}

// Expects Windows-1252. The kind is taken from a closing parenthesis or, without one, from the
// last word: "Analysis I (V)" gives "Analysis I" and "V". If nothing fits, the whole title stays
// and the kind is "V".
vorlesung_und_typ typ_abtrennen(std::string_view titel)
{
    const std::string ganz = ohne_rand(std::string(titel));
    std::string_view t = ganz;
    std::size_t schnitt = std::string_view::npos;
    std::string_view art;
    if (!t.empty() && t.back() == ')') {
        const std::size_t auf = t.rfind('(');
        if (auf != std::string_view::npos) {
            // The 2 takes off both parentheses: in "Analysis I (V)" with 14 characters and '(' at
            // 11, the length is 14 - 11 - 2 = 1.
            art = t.substr(auf + 1, t.size() - auf - 2);
            schnitt = auf;
        }
    } else {
        const std::size_t trenner = t.find_last_of(" ,");
        if (trenner != std::string_view::npos) {
            art = t.substr(trenner + 1);
            schnitt = trenner;
        }
    }
    while (!art.empty() && art.front() == ' ')
        art.remove_prefix(1);
    while (!art.empty() && art.back() == ' ')
        art.remove_suffix(1);
    const char* typ = schnitt == std::string_view::npos ? nullptr : typ_von_art(art);
    if (typ) {
        std::string_view rest = t.substr(0, schnitt);
        // "Analysis I - VL", "Analysis I, Übung": the separator goes too.
        while (!rest.empty() && std::string_view(" ,-:/\x96").find(rest.back()) != std::string_view::npos)
            rest.remove_suffix(1);
        // A title that is nothing but a kind, such as "(V)", would be left empty, so it is kept
        // whole.
        if (!rest.empty())
            return {std::string(rest), typ};
    }
    return {ganz, "V"};
}

importergebnis kalender_importieren(std::string_view ics, std::string_view zeitzone)
{
    importergebnis ergebnis;
    icaltimezone* lokal = nullptr;
    if (!zeitzone.empty())
        lokal = icaltimezone_get_builtin_timezone(std::string(zeitzone).c_str());
    // Without a usable zone the times are given in UTC, and the flag tells the caller so.
    if (!lokal) {
        lokal = icaltimezone_get_utc_timezone();
        ergebnis.zeitzone_bekannt = false;
    }

    ics = ics.substr(0, ics.find('\0'));  // libical reads up to a NUL
    zerlegung d = zerlegen(ics);
    // The text is filtered again as a whole, because zerlegen stops at the first irregular line
    // and its head may be incomplete.
    if (!d.einfach) {
        d.kopf = nur_gelesene_zeilen(ics);
        d.stuecke.clear();
        d.ereignisse.clear();
    }
    komponente wurzel(icalparser_parse_string(d.kopf.c_str()));
    std::vector<icalcomponent*> kalender;
    if (wurzel && icalcomponent_isa(wurzel.get()) == ICAL_VCALENDAR_COMPONENT) {
        // libical returns a lone component as it is, and wraps several at the top level in an
        // XROOT. The pointers collected here are borrowed from wurzel, which therefore has to stay
        // alive until the events are read.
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
    ergebnis.ausgelassen = std::move(l.ausgelassen_);
    // A calendar without usable dates is no error; the list of what was left out explains the
    // empty result. The code below relies on at least one occurrence.
    if (l.vorkommen_.empty())
        return ergebnis;

    // Weeks are counted from the Monday of the first one with an event.
    std::int64_t erster_tag = l.vorkommen_.front().tag;
    for (const vorkommen& v : l.vorkommen_)
        erster_tag = std::min(erster_tag, v.tag);
    // If the first occurrence is on Wednesday 14.10.2026, wochentag gives 2 and week 0 begins on
    // Monday 12.10. Occurrences whose group is left out later count here too, so they can shift
    // which week is the even one.
    const std::int64_t erster_montag = erster_tag - wochentag(aus_tagnummer(erster_tag));

    std::vector<gruppe> gruppen;
    std::unordered_map<std::uint64_t, std::size_t> gruppe_nummer;
    for (const vorkommen& v : l.vorkommen_) {
        const int wt = wochentag(aus_tagnummer(v.tag));
        // The weekday and minute reach at most 6 * 1440 + 1439 = 10079, which fits in the low 16
        // bits and leaves the content number untouched. Wednesday 10:15 gives 2 * 1440 + 615 =
        // 3495.
        const std::uint64_t schluessel = static_cast<std::uint64_t>(v.art) << 16 |
                                         static_cast<std::uint64_t>(wt * 1440 + v.beginn);
        const auto [it, neu] = gruppe_nummer.emplace(schluessel, gruppen.size());
        if (neu)
            gruppen.push_back({v.art, wt, v.beginn, {}});
        gruppen[it->second].tage.push_back(v.tag);
    }

    std::vector<importeintrag> eintraege;
    for (gruppe& g : gruppen) {
        // Separate events with the same content can fall on the same day and time. Without the
        // duplicates the number of dates is right, and gruppe_benennen can rely on the order.
        std::sort(g.tage.begin(), g.tage.end());
        g.tage.erase(std::unique(g.tage.begin(), g.tage.end()), g.tage.end());
        const inhalt& i = l.inhalte_[static_cast<std::size_t>(g.art)];
        if (g.wochentag >= 5) {
            ergebnis.ausgelassen.push_back({importgrund::wochenende, gruppe_benennen(i, g),
                                            g.wochentag == 5 ? "am Samstag" : "am Sonntag"});
            continue;
        }
        std::set<std::int64_t> wochen;
        for (const std::int64_t tag : g.tage)
            wochen.insert((tag - erster_montag) / 7);
        // The days of a group share one weekday, so a single week means a single date.
        if (wochen.size() < 2) {
            ergebnis.ausgelassen.push_back(
                {importgrund::einzeltermin, gruppe_benennen(i, g), "einzelner Termin"});
            continue;
        }
        // Weeks 0, 2, 4 make an A-week entry, 1, 3, 5 a B-week entry, and 0, 1, 2 or 0, 3 a weekly
        // one. Only parity counts, so gaps from holidays do not disturb it; dates every four weeks
        // also become A or B.
        bool gerade = true, ungerade = true;
        for (const std::int64_t w : wochen) {
            gerade = gerade && w % 2 == 0;
            ungerade = ungerade && w % 2 == 1;
        }
        importeintrag e;
        plantype& p = e.eintrag;
        p.Tag = std::string(tagkuerzel(g.wochentag));
        p.Beginn = g.beginn;
        p.Dauer = i.dauer;
        // The title is converted first, because typ_abtrennen compares with Windows-1252 bytes.
        vorlesung_und_typ vt = typ_abtrennen(feldtext_aus_utf8(i.summary));
        p.Vorlesung = std::move(vt.vorlesung);
        p.Typ = std::move(vt.typ);
        p.Hoersaal = feldtext_aus_utf8(i.ort);
        p.Trennzeichen = "/";
        p.Farbe = i.farbe.value_or(-1);  // -1: from the palette below
        p.Woche = gerade ? wochenart::A : ungerade ? wochenart::B : wochenart::jede;
        e.termine = static_cast<int>(g.tage.size());
        eintraege.push_back(std::move(e));
    }

    // Sorting comes before the colours and the cut, so that the palette is handed out in timetable
    // order and the entries beyond the limit are the last ones of the week.
    std::sort(eintraege.begin(), eintraege.end(), [](const importeintrag& a, const importeintrag& b) {
        const plantype& x = a.eintrag;
        const plantype& y = b.eintrag;
        const std::int32_t sx = sortwert(x.Tag, x.Beginn), sy = sortwert(y.Tag, y.Beginn);
        return std::tie(sx, x.Dauer, x.Vorlesung, x.Hoersaal, x.Woche) <
               std::tie(sy, y.Dauer, y.Vorlesung, y.Hoersaal, y.Woche);
    });
    std::map<std::string, std::int32_t> farben;
    for (importeintrag& e : eintraege) {
        plantype& p = e.eintrag;
        if (p.Farbe != -1)
            continue;
        // The size before the insertion picks the colour, so the ninth new title starts again with
        // the first of the eight. emplace changes nothing for a known title, which gives a lecture
        // and its exercise of the same name one colour.
        const auto [it, neu] = farben.emplace(
            p.Vorlesung, palette[farben.size() % (sizeof palette / sizeof palette[0])]);
        p.Farbe = it->second;
    }
    // The surplus is reported before the resize below discards it. The message states the limit as
    // fixed text, so it has to be kept in step with plangroesse.
    for (std::size_t n = plangroesse; n < eintraege.size(); ++n) {
        const plantype& p = eintraege[n].eintrag;
        ergebnis.ausgelassen.push_back(
            {importgrund::zu_viele,
             p.Vorlesung + ", " + p.Tag + ' ' + zweistellig(p.Beginn / 60) + ':' +
                 zweistellig(p.Beginn % 60),
             "mehr als 101 Eintr\xE4ge"});
    }
    if (eintraege.size() > plangroesse)
        eintraege.resize(plangroesse);
    ergebnis.eintraege = std::move(eintraege);
    return ergebnis;
}

}  // namespace horalo
