#include "kalender/icszeilen.h"

#include "storage/ini.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>

namespace horalo {

namespace {

// How the import reads a property: not at all, the first of a component
// only (libical's getters take the first), or each of them.
enum class lesart { keine, erste, jede_regel, jedes_datum };

constexpr int einmal_namen = 20;
constexpr std::string_view erste_namen[einmal_namen] = {
    "UID", "DTSTART", "DTEND", "DURATION", "RECURRENCE-ID", "STATUS", "SUMMARY", "LOCATION",
    "COLOR", "TZID", "TZOFFSETFROM", "TZOFFSETTO", "X-WR-TIMEZONE",
    // What Horalo's own export carries for its import.
    "PRODID", "NAME", "X-WR-CALNAME", "CATEGORIES", "X-HORALO-TRENNZEICHEN", "X-HORALO-FARBE",
    "X-HORALO-A-WOCHE",
};

// An event has one rule, seldom two; its single dates and exceptions are
// bounded by the dates a file may expand to.
constexpr int hoechstens_regeln = 100;
constexpr int hoechstens_daten = 20000;

lesart lesart_von(std::string_view name, int& nummer)
{
    if (gleich_ohne_gross(name, "RRULE"))
        return lesart::jede_regel;
    if (gleich_ohne_gross(name, "RDATE") || gleich_ohne_gross(name, "EXDATE"))
        return lesart::jedes_datum;
    for (nummer = 0; nummer < einmal_namen; ++nummer)
        if (gleich_ohne_gross(name, erste_namen[nummer]))
            return lesart::erste;
    return lesart::keine;
}

std::string gross(std::string_view text)
{
    std::string aus(text);
    for (char& c : aus)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return aus;
}

// Keeps at most zeilengrenze bytes of a line, never half a UTF-8 sequence
// or the backslash of an escape.
void kuerzen(std::string& zeile)
{
    if (zeile.size() <= zeilengrenze)
        return;
    std::size_t n = zeilengrenze;
    while (n > 0 && (static_cast<unsigned char>(zeile[n]) & 0xC0) == 0x80)
        --n;
    std::size_t striche = 0;
    while (striche < n && zeile[n - 1 - striche] == '\\')
        ++striche;
    zeile.resize(n - striche % 2);
}

// The components the import reads: the calendar, its events and zones, and
// the zones' observances. libical builds an object for everything it is
// given, so what nobody reads (alarms, tasks, components of other
// programs) is not given.
bool gelesene_komponente(std::string_view eltern, std::string_view name, bool eltern_gelesen,
                         bool oben)
{
    if (oben)
        return name == "VCALENDAR";
    if (!eltern_gelesen)
        return false;
    if (eltern == "VCALENDAR")
        return name == "VEVENT" || name == "VTIMEZONE";
    if (eltern == "VTIMEZONE")
        return name == "STANDARD" || name == "DAYLIGHT";
    return false;
}

class zeilenfilter {
public:
    explicit zeilenfilter(std::size_t groesse) { aus_.reserve(groesse); }

    // One logical line; false when it nests too deep.
    bool zeile(std::string& zeile)
    {
        const std::size_t ende_name = zeile.find_first_of(";:");
        const std::string_view name = std::string_view(zeile).substr(0, ende_name);
        std::string_view wert;
        if (const std::size_t doppelpunkt = zeile.find(':'); doppelpunkt != std::string::npos)
            wert = std::string_view(zeile).substr(doppelpunkt + 1);
        if (gleich_ohne_gross(name, "BEGIN"))
            return anfangen(gross(wert));
        if (gleich_ohne_gross(name, "END")) {
            // libical ignores an END before any BEGIN, but writes a warning
            // of its own to standard error, where the import's messages go.
            if (!offen_.empty()) {
                if (offen_.back().gelesen)
                    (aus_ += "END:") += offen_.back().name + "\r\n";
                offen_.pop_back();
            }
            return true;
        }
        if (offen_.empty() || !offen_.back().gelesen)
            return true;
        komponente& k = offen_.back();
        int nummer = 0;
        switch (lesart_von(name, nummer)) {
        case lesart::keine:
            return true;
        case lesart::erste:
            if (k.gesehen & (1u << nummer))
                return true;
            k.gesehen |= 1u << nummer;
            break;
        case lesart::jede_regel:
            if (k.regeln >= hoechstens_regeln || !k.texte.insert(std::hash<std::string>{}(zeile)).second)
                return true;
            ++k.regeln;
            break;
        case lesart::jedes_datum: {
            const int werte = 1 + static_cast<int>(std::count(wert.begin(), wert.end(), ','));
            if (k.daten + werte > hoechstens_daten ||
                !k.texte.insert(std::hash<std::string>{}(zeile)).second)
                return true;
            k.daten += werte;
            break;
        }
        }
        kuerzen(zeile);
        (aus_ += zeile) += "\r\n";
        return true;
    }

    std::string fertig() { return std::move(aus_); }

private:
    struct komponente {
        std::string name;
        bool gelesen = false;
        std::uint32_t gesehen = 0;  // erste_namen met, one bit each
        int regeln = 0;
        int daten = 0;
        std::unordered_set<std::size_t> texte;  // rules and dates met, as hashes
    };

    bool anfangen(std::string name)
    {
        if (offen_.size() >= static_cast<std::size_t>(hoechste_tiefe))
            return false;
        const bool oben = offen_.empty();
        const bool gelesen = gelesene_komponente(oben ? std::string_view() : offen_.back().name,
                                                 name, !oben && offen_.back().gelesen, oben);
        if (gelesen)
            (aus_ += "BEGIN:") += name + "\r\n";
        komponente k;
        k.name = std::move(name);
        k.gelesen = gelesen;
        offen_.push_back(std::move(k));
        return true;
    }

    std::string aus_;
    std::vector<komponente> offen_;
};

// The lines of `ics` libical shall read, one logical line each, unfolded.
std::string gelesene_zeilen(std::string_view ics, std::string& fehler)
{
    zeilenfilter filter(ics.size());
    std::string zeile;
    bool angefangen = false;
    const auto abschliessen = [&] {
        if (!angefangen)
            return true;
        angefangen = false;
        if (filter.zeile(zeile))
            return true;
        fehler = "Die Datei ist kein Kalender im iCalendar-Format: ihre Teile sind tiefer als " +
                 std::to_string(hoechste_tiefe) + " Ebenen ineinander geschachtelt.";
        return false;
    };
    while (!ics.empty()) {
        const std::size_t ende = ics.find('\n');
        std::string_view physisch = ics.substr(0, ende);
        ics.remove_prefix(ende == std::string_view::npos ? ics.size() : ende + 1);
        if (!physisch.empty() && physisch.back() == '\r')
            physisch.remove_suffix(1);
        if (angefangen && !physisch.empty() && (physisch.front() == ' ' || physisch.front() == '\t')) {
            // A folded line goes on; beyond the bound it is read no further.
            physisch.remove_prefix(1);
            if (zeile.size() <= zeilengrenze)
                zeile.append(physisch.substr(0, zeilengrenze + 1 - zeile.size()));
            continue;
        }
        if (!abschliessen())
            return {};
        zeile.assign(physisch.substr(0, zeilengrenze + 1));
        angefangen = true;
    }
    if (!abschliessen())
        return {};
    return filter.fertig();
}

}  // namespace

zerlegung zerlegen(std::string_view ics)
{
    zerlegung d;
    d.zeilen = gelesene_zeilen(ics, d.fehler);
    if (!d.fehler.empty()) {
        d.einfach = false;
        return d;
    }
    d.kopf.reserve(4096);
    std::vector<std::string_view> offen;  // components begun and not ended
    int kalender = 0;
    bool im_ereignis = false;
    std::string_view rest = d.zeilen;
    std::size_t stelle = 0;
    while (!rest.empty() && d.einfach) {
        const std::string_view zeile = rest.substr(0, rest.find('\n') + 1);
        rest.remove_prefix(zeile.size());
        const std::string_view name = zeile.substr(0, zeile.find_first_of(";:\r"));
        const bool gliederung = name == "BEGIN" || name == "END";
        // "begin:vevent", or a property outside the calendar: libical shall
        // judge those.
        if (!gliederung && (gleich_ohne_gross(name, "BEGIN") || gleich_ohne_gross(name, "END") ||
                            offen.empty()))
            d.einfach = false;
        if (im_ereignis && gleich_ohne_gross(name, "RECURRENCE-ID"))
            d.stuecke.back().mit_recurrence_id = true;
        if (gliederung) {
            std::string_view wert = zeile.substr(name.size());
            wert.remove_suffix(2);  // CRLF
            if (wert.empty() || wert.front() != ':') {
                d.einfach = false;
            } else if (name == "BEGIN") {
                wert.remove_prefix(1);
                if (offen.empty())
                    d.einfach = d.einfach && wert == "VCALENDAR" && ++kalender == 1;
                if (offen.size() == 1 && wert == "VEVENT") {
                    im_ereignis = true;
                    d.stuecke.push_back({stelle, 0, false});
                }
                offen.push_back(wert);
            } else {
                wert.remove_prefix(1);
                if (offen.empty() || offen.back() != wert)
                    d.einfach = false;
                else
                    offen.pop_back();
            }
        }
        if (!im_ereignis)
            d.kopf += zeile;
        stelle += zeile.size();
        if (im_ereignis && offen.size() < 2) {
            im_ereignis = false;
            d.stuecke.back().laenge = stelle - d.stuecke.back().anfang;
        }
    }
    d.einfach = d.einfach && offen.empty() && kalender == 1;
    if (!d.einfach) {
        d.kopf = std::move(d.zeilen);
        d.zeilen.clear();
        d.stuecke.clear();
    }
    return d;
}

}  // namespace horalo
