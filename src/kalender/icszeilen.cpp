#include "kalender/icszeilen.h"

#include "storage/ini.h"

namespace horalo {

namespace {

// The properties the import reads (and BEGIN and END that hold them together).
bool gelesen(std::string_view name)
{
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

}  // namespace

zerlegung zerlegen(std::string_view ics)
{
    zerlegung d;
    d.kopf.reserve(4096);
    d.ereignisse.reserve(ics.size());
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
            if (im_ereignis && gleich_ohne_gross(name, "RECURRENCE-ID"))
                d.stuecke.back().mit_recurrence_id = true;
            if (gliederung) {
                std::string_view wert = zeile.substr(name.size());
                while (!wert.empty() && (wert.back() == '\n' || wert.back() == '\r'))
                    wert.remove_suffix(1);
                if (wert.empty() || wert.front() != ':') {
                    d.einfach = false;
                } else if (name == "BEGIN") {
                    wert.remove_prefix(1);
                    if (offen.empty())
                        d.einfach = d.einfach && wert == "VCALENDAR" && ++kalender == 1;
                    if (offen.size() == 1 && wert == "VEVENT") {
                        im_ereignis = true;
                        d.stuecke.push_back({d.ereignisse.size(), 0, false});
                    }
                    offen.push_back(wert);
                } else {
                    wert.remove_prefix(1);
                    if (offen.empty() || offen.back() != wert) {
                        d.einfach = false;
                    } else {
                        offen.pop_back();
                    }
                }
            }
        }
        if (behalten)
            (im_ereignis ? d.ereignisse : d.kopf) += zeile;
        if (im_ereignis && offen.size() < 2) {
            im_ereignis = false;
            d.stuecke.back().laenge = d.ereignisse.size() - d.stuecke.back().anfang;
        }
        if (!d.einfach)
            break;
    }
    d.einfach = d.einfach && offen.empty() && kalender == 1;
    return d;
}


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

}  // namespace horalo
