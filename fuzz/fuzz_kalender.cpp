// The calendar export of whatever Open made of any bytes: the file must be
// lines of at most 75 octets ending in CR LF, valid UTF-8, read back by
// libical with one event for every entry not left out, and every text must
// come back as the entry holds it.
#include "pruefen.h"

#include "kalender/kalender.h"
#include "model/plan.h"
#include "model/zeile.h"
#include "storage/plandatei.h"
#include "storage/utf8.h"

#include <libical/ical.h>

#include <cstdint>
#include <string>
#include <string_view>

using namespace horalo;

namespace {

void zeilen_pruefen(std::string_view doc)
{
    fuzz::pruefen(doc.size() >= 2 && doc.substr(doc.size() - 2) == "\r\n",
                  "file does not end in CR LF");
    while (!doc.empty()) {
        const std::size_t ende = doc.find("\r\n");
        const std::string_view z = doc.substr(0, ende);
        fuzz::pruefen(z.find_first_of("\r\n") == std::string_view::npos, "line end other than CR LF",
                      std::string(z));
        fuzz::pruefen(z.size() <= 75, "line longer than 75 octets", std::string(z));
        doc.remove_prefix(ende + 2);
    }
}

// The decoder gives a '?' for every malformed sequence; the file's own
// characters all have a Windows-1252 code, so any '?' beyond its own is one.
void utf8_pruefen(std::string_view doc)
{
    utf8_nach1252 d;
    std::size_t aus = 0;
    const auto zaehlen = [&aus](char c) { aus += c == '?'; };
    d.lesen(doc, zaehlen);
    d.fertig(zaehlen);
    std::size_t ein = 0;
    for (const char c : doc)
        ein += c == '?';
    fuzz::pruefen(aus == ein, "not UTF-8");
}

std::string ohne_rand(std::string s)
{
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// What an entry's text becomes: control characters other than tab as '?';
// libical's reader drops blanks and tabs at either end of a value.
std::string erwartet(std::string_view text1252)
{
    std::string s(text1252);
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t') || b == 0x7F)
            c = '?';
    }
    return ohne_rand(utf8_aus1252(s));
}

std::string gelesen(icalcomponent* ev, icalproperty_kind art)
{
    icalproperty* p = icalcomponent_get_first_property(ev, art);
    fuzz::pruefen(p != nullptr, "property missing");
    const char* t = icalvalue_get_text(icalproperty_get_value(p));
    return ohne_rand(t ? t : "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string ganz = fuzz::entfalten(daten, n);
    const geladener_plan g = plan_lesen(ganz);
    const plantabelle& t = g.tabelle;
    static const char* const zonen[] = {"Europe/Berlin", "America/New_York", "UTC", "Mars/Olymp"};
    const char* zone = zonen[n % 4];
    // A state (or none) and the Christmas break, so that EXDATEs are written.
    const std::size_t l = n % 17;
    const std::optional<bundesland> land =
        l < 16 ? std::optional<bundesland>(bundeslaender()[l].land) : std::nullopt;
    const std::vector<freie_tage> frei = {{{2026, 12, 24}, {2027, 1, 6}}};
    const kalenderdatei datei =
        kalender_dokument(t, g.titel, {2026, 10, 14}, {2027, 2, 5}, zone, 1766400000, land, frei);

    zeilen_pruefen(datei.bytes);
    utf8_pruefen(datei.bytes);
    fuzz::pruefen(datei.termine + static_cast<int>(datei.weggelassen.size() + datei.weggelassene_termine.size())
                      == t.anzahl + static_cast<int>(t.termine.size()),
                  "events and entries left out do not add up");

    icalcomponent* kalender = icalparser_parse_string(datei.bytes.c_str());
    fuzz::pruefen(kalender && icalcomponent_isa(kalender) == ICAL_VCALENDAR_COMPONENT,
                  "no VCALENDAR read back");
    std::size_t w = 0;
    int ereignisse = 0;
    icalcomponent* ev = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT);
    for (int i = 0; i < t.anzahl; ++i) {
        if (w < datei.weggelassen.size() && datei.weggelassen[w].index == i) {
            ++w;
            continue;
        }
        fuzz::pruefen(ev != nullptr, "event missing");
        ++ereignisse;
        const plantype& e = t.plan[i];
        fuzz::pruefen(gelesen(ev, ICAL_DESCRIPTION_PROPERTY) == erwartet(zeile(e)), "description");
        if (!e.Hoersaal.empty())
            fuzz::pruefen(gelesen(ev, ICAL_LOCATION_PROPERTY) == erwartet(e.Hoersaal), "location");
        fuzz::pruefen(e.Beginn >= 0 && e.Beginn < 1440 && e.Dauer > 0, "bad entry written");
        ev = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT);
    }
    // The dated sittings behind the weekly entries, each once, no rule.
    w = 0;
    for (std::size_t i = 0; i < t.termine.size(); ++i) {
        if (w < datei.weggelassene_termine.size() && datei.weggelassene_termine[w].index == static_cast<int>(i)) {
            ++w;
            continue;
        }
        fuzz::pruefen(ev != nullptr, "sitting's event missing");
        ++ereignisse;
        const termintype& s = t.termine[i];
        fuzz::pruefen(gelesen(ev, ICAL_DESCRIPTION_PROPERTY) == erwartet(terminzeile(s)), "sitting's description");
        fuzz::pruefen(!icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY), "sitting with a rule");
        fuzz::pruefen(s.Beginn >= 0 && s.Beginn < 1440 && s.Dauer > 0, "bad sitting written");
        ev = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT);
    }
    fuzz::pruefen(ev == nullptr && ereignisse == datei.termine, "more events than entries");
    icalcomponent_free(kalender);
    return 0;
}
