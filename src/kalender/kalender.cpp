#include "kalender/kalender.h"

#include "kalender/farbnamen.h"
#include "kalender/vorkommen.h"
#include "model/zeile.h"
#include "storage/utf8.h"

#include <horalo/version.h>

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace horalo {

namespace {

struct komponente_frei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using komponente = std::unique_ptr<icalcomponent, komponente_frei>;

constexpr int minuten_am_tag = 24 * 60;

// Control characters are no text of an iCalendar value (a tab is); a file
// edited by hand may still carry them, and libical would write them raw.
std::string kalendertext(std::string_view text1252)
{
    std::string sauber(text1252);
    for (char& c : sauber) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F)
            c = '?';
    }
    return utf8_aus1252(sauber);
}

bool nur_leerzeichen(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// "Analysis I (V)"; no parentheses when the entry has no type.
std::string zusammenfassung(const plantype& e)
{
    std::string s = e.Vorlesung;
    if (!nur_leerzeichen(e.Typ)) {
        if (!s.empty())
            s += ' ';
        s += '(' + e.Typ + ')';
    }
    return kalendertext(s);
}

// FNV-1a over what names the lecture: its title, kind, weekday and week
// kind, not its time, duration, room or colour, so that a re-import of an
// edited entry updates its event. Each field is preceded by its length, so
// that moving text from one field to the next changes it.
std::uint64_t namensschluessel(const plantype& e)
{
    std::uint64_t h = 14695981039346656037ull;
    const auto byte = [&h](unsigned char b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    const auto feld = [&byte](std::string_view text) {
        const std::uint64_t laenge = text.size();
        for (int i = 0; i < 8; ++i)
            byte(static_cast<unsigned char>(laenge >> (8 * i)));
        for (const char c : text)
            byte(static_cast<unsigned char>(c));
    };
    feld(e.Vorlesung);
    feld(e.Typ);
    feld(tagname(e.Tag));
    byte(static_cast<unsigned char>(e.Woche));
    return h;
}

// The same for a dated sitting: its title, kind and date, so that a sitting
// moved to another time or room keeps its event.
std::uint64_t terminschluessel(const termintype& s)
{
    std::uint64_t h = namensschluessel(s);
    for (const char c : "Termin " + datum_text(s.Datum)) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string termin_uid(std::uint64_t schluessel, int gleiche_davor)
{
    char text[80];
    std::snprintf(text, sizeof text, "horalo-termin-%016llx-%d",
                  static_cast<unsigned long long>(schluessel), gleiche_davor + 1);
    return text;
}

// Stays the same for the same lecture (a re-import updates the event instead
// of doubling it); equal ones are told apart by their place in table order.
std::string uid(std::uint64_t schluessel, int gleiche_davor)
{
    char text[64];
    std::snprintf(text, sizeof text, "horalo-%016llx-%d",
                  static_cast<unsigned long long>(schluessel), gleiche_davor + 1);
    return text;
}

icaltimetype ortszeit(const datum& d, int stunde, int minute, int sekunde)
{
    icaltimetype t = icaltime_null_time();
    t.year = d.jahr;
    t.month = d.monat;
    t.day = d.tag;
    t.hour = stunde;
    t.minute = minute;
    t.second = sekunde;
    t.is_date = 0;
    return t;
}

// How the times are written: in a named zone (with its VTIMEZONE), in UTC, or
// floating when the zone is unknown.
struct zeitzone {
    icaltimezone* zone = nullptr;  // libical's zone for conversions
    bool utc = false;
    std::string tzid;  // the IANA name, written without libical's prefix

    bool bekannt() const { return zone != nullptr; }

    // DTSTART and EXDATE alike: the local time with its TZID, in UTC, or
    // floating.
    icalproperty* zeitpunkt(icalproperty* (*neu)(icaltimetype), icaltimetype lokal) const
    {
        if (utc) {
            lokal.zone = icaltimezone_get_utc_timezone();
            return neu(lokal);
        }
        icalproperty* p = neu(lokal);
        if (bekannt())
            icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.c_str()));
        return p;
    }

    // RFC 5545: with a TZID start, UNTIL is in UTC; with a floating one, floating.
    icaltimetype bis(icaltimetype lokal) const
    {
        if (!bekannt())
            return lokal;
        if (!utc)
            icaltimezone_convert_time(&lokal, zone, icaltimezone_get_utc_timezone());
        lokal.zone = icaltimezone_get_utc_timezone();
        return lokal;
    }

    // The zone's full VTIMEZONE under the plain IANA name; libical's own
    // built-in zones carry a "/freeassociation.sourceforge.net/" prefix.
    komponente vtimezone() const
    {
        if (!bekannt() || utc)
            return nullptr;
        icalcomponent* original = icaltimezone_get_component(zone);
        if (!original)
            return nullptr;
        komponente kopie(icalcomponent_new_clone(original));
        icalproperty* p = icalcomponent_get_first_property(kopie.get(), ICAL_TZID_PROPERTY);
        if (p)
            icalproperty_set_tzid(p, tzid.c_str());
        else
            icalcomponent_add_property(kopie.get(), icalproperty_new_tzid(tzid.c_str()));
        return kopie;
    }
};

zeitzone zone_finden(std::string_view name)
{
    zeitzone z;
    z.tzid = std::string(name);
    if (name.empty())
        return z;
    z.zone = icaltimezone_get_builtin_timezone(z.tzid.c_str());
    z.utc = z.zone == icaltimezone_get_utc_timezone();
    if (z.zone && !z.utc && !icaltimezone_get_component(z.zone))
        z.zone = nullptr;
    return z;
}

icalproperty* x_eigenschaft(const char* name, const std::string& wert)
{
    icalproperty* p = icalproperty_new_x(wert.c_str());
    icalproperty_set_x_name(p, name);
    return p;
}

// The dates of one entry's series: where it starts and which of its later
// dates are not held.
struct terminfolge {
    datum erster;
    std::vector<datum> ausfall;
};

// RFC 5545 asks a DISPLAY alarm for a DESCRIPTION: the lecture and its room,
// what one wants to read on the way there.
icalcomponent* erinnerung(const plantype& e, int minuten)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaldurationtype vorher = icaldurationtype_null_duration();
    vorher.is_neg = 1;
    vorher.hours = static_cast<unsigned>(minuten / 60);
    vorher.minutes = static_cast<unsigned>(minuten % 60);
    icaltriggertype ausloeser;
    ausloeser.time = icaltime_null_time();
    ausloeser.duration = vorher;
    icalcomponent_add_property(alarm, icalproperty_new_trigger(ausloeser));
    std::string text = zusammenfassung(e);
    if (!nur_leerzeichen(e.Hoersaal))
        text += ", " + kalendertext(e.Hoersaal);
    icalcomponent_add_property(alarm, icalproperty_new_description(text.c_str()));
    return alarm;
}

// What the standard properties cannot hold exactly, for Horalo's own import:
// the separator, the colour as stored (COLOR is only the nearest CSS name),
// and for an A- or B-week entry the Monday its weeks are counted from.
void eigene_felder(icalcomponent* ev, const plantype& e, const datum& a_woche)
{
    // CATEGORIES is RFC 5545's kind of an event; an entry without a kind
    // has none, which tells it from one with "V".
    if (!e.Typ.empty())
        icalcomponent_add_property(ev, icalproperty_new_categories(kalendertext(e.Typ).c_str()));
    // A property without a value is no property to libical: an empty
    // separator has none.
    if (!e.Trennzeichen.empty())
        icalcomponent_add_property(ev, x_eigenschaft(eigenschaft_trennzeichen, kalendertext(e.Trennzeichen)));
    icalcomponent_add_property(ev, x_eigenschaft(eigenschaft_farbe, std::to_string(e.Farbe)));
    if (e.Woche != wochenart::jede) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", a_woche.jahr, a_woche.monat, a_woche.tag);
        icalcomponent_add_property(ev, x_eigenschaft(eigenschaft_a_woche, text));
    }
}

icalcomponent* termin(const plantype& e, const terminfolge& folge, const zeitzone& zone,
                      icaltimetype ende_utc, icaltimetype stempel, const std::string& kennung,
                      const kalenderwahl& wahl, const datum& a_woche)
{
    const int stunde = e.Beginn / 60;
    const int minute = e.Beginn % 60;
    icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(ev, icalproperty_new_uid(kennung.c_str()));
    icalcomponent_add_property(ev, icalproperty_new_dtstamp(stempel));
    icalcomponent_add_property(
        ev, zone.zeitpunkt(icalproperty_new_dtstart, ortszeit(folge.erster, stunde, minute, 0)));

    // Exact hours and minutes, not days: "P1D" would be a calendar day, which
    // the change to summer time makes 23 hours long.
    icaldurationtype dauer = icaldurationtype_null_duration();
    dauer.hours = static_cast<unsigned>(e.Dauer / 60);
    dauer.minutes = static_cast<unsigned>(e.Dauer % 60);
    icalcomponent_add_property(ev, icalproperty_new_duration(dauer));

    icalrecurrencetype regel;
    icalrecurrencetype_clear(&regel);
    regel.freq = ICAL_WEEKLY_RECURRENCE;
    if (e.Woche != wochenart::jede)
        regel.interval = 2;
    regel.until = ende_utc;
    // A weekend series spells its day out, for calendars that look for
    // weekend lectures by BYDAY; it is DTSTART's own, so the dates stay the
    // same. A weekday series has no BYDAY, so files of weekday timetables
    // keep their bytes.
    if (const int tag = wochentag(folge.erster); tag >= 5)
        regel.by_day[0] = static_cast<short>(tag == 5 ? ICAL_SATURDAY_WEEKDAY : ICAL_SUNDAY_WEEKDAY);
    icalcomponent_add_property(ev, icalproperty_new_rrule(regel));
    for (const datum& d : folge.ausfall)
        icalcomponent_add_property(
            ev, zone.zeitpunkt(icalproperty_new_exdate, ortszeit(d, stunde, minute, 0)));

    icalcomponent_add_property(ev, icalproperty_new_summary(zusammenfassung(e).c_str()));
    if (!e.Hoersaal.empty())
        icalcomponent_add_property(ev,
                                   icalproperty_new_location(kalendertext(e.Hoersaal).c_str()));
    icalcomponent_add_property(ev, icalproperty_new_description(kalendertext(zeile(e)).c_str()));
    icalcomponent_add_property(ev, icalproperty_new_color(std::string(css_farbname(e.Farbe)).c_str()));
    eigene_felder(ev, e, a_woche);
    if (wahl.erinnerung > 0)
        icalcomponent_add_component(ev, erinnerung(e, wahl.erinnerung));
    return ev;
}

// A dated sitting: one event on its date, no rule.
icalcomponent* einzeltermin(const termintype& s, const zeitzone& zone, icaltimetype stempel,
                            const std::string& kennung, const kalenderwahl& wahl)
{
    icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(ev, icalproperty_new_uid(kennung.c_str()));
    icalcomponent_add_property(ev, icalproperty_new_dtstamp(stempel));
    icalcomponent_add_property(
        ev, zone.zeitpunkt(icalproperty_new_dtstart, ortszeit(s.Datum, s.Beginn / 60, s.Beginn % 60, 0)));
    icaldurationtype dauer = icaldurationtype_null_duration();
    dauer.hours = static_cast<unsigned>(s.Dauer / 60);
    dauer.minutes = static_cast<unsigned>(s.Dauer % 60);
    icalcomponent_add_property(ev, icalproperty_new_duration(dauer));
    icalcomponent_add_property(ev, icalproperty_new_summary(zusammenfassung(s).c_str()));
    if (!s.Hoersaal.empty())
        icalcomponent_add_property(ev, icalproperty_new_location(kalendertext(s.Hoersaal).c_str()));
    icalcomponent_add_property(ev, icalproperty_new_description(kalendertext(terminzeile(s)).c_str()));
    icalcomponent_add_property(ev, icalproperty_new_color(std::string(css_farbname(s.Farbe)).c_str()));
    eigene_felder(ev, s, datum{});
    if (wahl.erinnerung > 0)
        icalcomponent_add_component(ev, erinnerung(s, wahl.erinnerung));
    return ev;
}

// libical 3.0 folds a line whose last piece is exactly 74 octets between
// the CR and the LF that end it, writing CR, CR LF, blank, LF. It happens
// with texts that have no blank to fold at ("]]]…", "a,a,…"). Unfolded it
// reads as one CR LF, but the lines end in a bare CR and a bare LF, which a
// strict reader refuses. No text of ours holds a CR or an LF, so the
// sequence is always this fault.
void zeilenenden_heilen(std::string& bytes)
{
    static constexpr std::string_view falsch = "\r\r\n \n";
    std::size_t stelle = 0;
    while ((stelle = bytes.find(falsch, stelle)) != std::string::npos) {
        bytes.replace(stelle, falsch.size(), "\r\n");
        stelle += 2;
    }
}

// A component as the file writes it.
std::string als_text(icalcomponent* c)
{
    std::string bytes;
    char* text = icalcomponent_as_ical_string_r(c);
    if (text) {
        bytes = text;
        icalmemory_free_buffer(text);
    }
    zeilenenden_heilen(bytes);
    return bytes;
}

// A property alone, folded as inside a component.
std::string als_text(icalproperty* p)
{
    std::string bytes;
    char* text = icalproperty_as_ical_string_r(p);
    if (text) {
        bytes = text;
        icalmemory_free_buffer(text);
    }
    icalproperty_free(p);
    zeilenenden_heilen(bytes);
    return bytes;
}

constexpr std::string_view kalenderende = "END:VCALENDAR\r\n";

}  // namespace

kalenderdatei kalender_dokument(const plantabelle& t, std::string_view titel, const datum& von,
                                const datum& bis, std::string_view zeitzone_name,
                                std::int64_t jetzt, std::optional<bundesland> land,
                                const std::vector<freie_tage>& frei, const kalenderwahl& wahl)
{
    kalenderdatei ergebnis;
    const zeitzone zone = zone_finden(zeitzone_name);
    ergebnis.zeitzone_bekannt = zone.bekannt();
    ergebnis.zeitzone = zone.tzid;
    const bool zeitraum = gueltig(von) && gueltig(bis) && von <= bis;

    // The head alone: libical writes a component's properties before its
    // components, so the file is the head followed by the parts.
    {
        komponente kalender(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        const std::string produkt = std::string("-//Horalo//Horalo ") + horalo_version + "//DE";
        icalcomponent_add_property(kalender.get(), icalproperty_new_prodid(produkt.c_str()));
        icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
        ergebnis.kopf = als_text(kalender.get());
        ergebnis.kopf.resize(ergebnis.kopf.size() - kalenderende.size());
    }
    // NAME is RFC 7986's, X-WR-CALNAME what most calendar programs read.
    if (!titel.empty())
        ergebnis.name = als_text(x_eigenschaft("X-WR-CALNAME", kalendertext(titel))) +
                        als_text(icalproperty_new_name(kalendertext(titel).c_str()));

    // Every occurrence begins on or before the last lecture day; one that
    // runs past midnight still belongs to the day it begins on.
    const icaltimetype ende = zone.bis(ortszeit(bis, 23, 59, 59));
    const icaltimetype stempel =
        icaltime_from_timet_with_zone(static_cast<time_t>(jetzt), 0, icaltimezone_get_utc_timezone());

    // First, as importers that read in one pass expect it.
    if (komponente vtz = zone.vtimezone())
        ergebnis.vtimezone = als_text(vtz.get());

    const semesterlage semester{von, bis, land, frei};
    // The Monday of the period's first week, which is an A-week.
    const datum a_woche = zeitraum ? wochenmontag(von) : datum{};
    std::map<std::uint64_t, int> gleiche;
    const int anzahl = std::max(0, std::min(t.anzahl, plangroesse));
    for (int i = 0; i < anzahl; ++i) {
        const plantype& e = t.plan[i];
        // Every entry counts for its place, also one without an event, so
        // that an equal one's UID does not change with it.
        const std::uint64_t schluessel = namensschluessel(e);
        const int davor = gleiche[schluessel]++;
        if (e.Beginn < 0 || e.Beginn >= minuten_am_tag) {
            ergebnis.weggelassen.push_back({i, weglassgrund::beginn_ausserhalb_des_tages});
            continue;
        }
        if (e.Dauer <= 0) {
            ergebnis.weggelassen.push_back({i, weglassgrund::dauer_nicht_positiv});
            continue;
        }
        if (!zeitraum) {
            ergebnis.weggelassen.push_back({i, weglassgrund::tag_nicht_im_zeitraum});
            continue;
        }
        const serie folge = serie_bilden(e, semester);
        if (folge.ohne) {
            ergebnis.weggelassen.push_back({i, *folge.ohne == serienlos::tag_nicht_im_zeitraum
                                                   ? weglassgrund::tag_nicht_im_zeitraum
                                               : *folge.ohne == serienlos::woche_nicht_im_zeitraum
                                                   ? weglassgrund::woche_nicht_im_zeitraum
                                                   : weglassgrund::jeder_termin_frei});
            continue;
        }
        // An entry that ends before the period ends has its own UNTIL.
        const icaltimetype bis_eintrag =
            e.Bis && gueltig(*e.Bis) && *e.Bis < bis ? zone.bis(ortszeit(*e.Bis, 23, 59, 59)) : ende;
        const std::string kennung = uid(schluessel, davor);
        const komponente ev(termin(e, {folge.gehalten.front(), folge.ausfall}, zone, bis_eintrag, stempel,
                                   kennung, wahl, a_woche));
        ergebnis.ereignisse.push_back({kennung, als_text(ev.get()), i});
    }

    // Each dated sitting once, on its date, whether or not it lies in the
    // period (an exam after the last lecture day); holidays do not cancel it.
    std::map<std::uint64_t, int> gleiche_termine;
    for (std::size_t k = 0; k < t.termine.size(); ++k) {
        const termintype& s = t.termine[k];
        const std::uint64_t schluessel = terminschluessel(s);
        const int davor = gleiche_termine[schluessel]++;
        const int index = static_cast<int>(k);
        if (s.Beginn < 0 || s.Beginn >= minuten_am_tag) {
            ergebnis.weggelassene_termine.push_back({index, weglassgrund::beginn_ausserhalb_des_tages});
            continue;
        }
        if (s.Dauer <= 0) {
            ergebnis.weggelassene_termine.push_back({index, weglassgrund::dauer_nicht_positiv});
            continue;
        }
        const std::string kennung = termin_uid(schluessel, davor);
        const komponente ev(einzeltermin(s, zone, stempel, kennung, wahl));
        kalenderereignis ereignis{kennung, als_text(ev.get()), -1};
        ereignis.termin = index;
        ergebnis.ereignisse.push_back(std::move(ereignis));
    }

    ergebnis.termine = static_cast<int>(ergebnis.ereignisse.size());
    ergebnis.bytes = ergebnis.kopf + ergebnis.name + ergebnis.vtimezone;
    for (const kalenderereignis& ev : ergebnis.ereignisse)
        ergebnis.bytes += ev.vevent;
    ergebnis.bytes += kalenderende;
    return ergebnis;
}

std::string kalender_einzeln(const kalenderdatei& datei, const kalenderereignis& ereignis)
{
    std::string bytes = datei.kopf + datei.vtimezone + ereignis.vevent;
    bytes += kalenderende;
    return bytes;
}

}  // namespace horalo
