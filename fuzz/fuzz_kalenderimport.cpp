// The calendar import of any bytes, as the reader process runs it for the
// window: it ends within the reader's CPU time, gives at most 101 entries,
// each a lecture of one weekday, writes nothing but Windows-1252 characters a
// field may hold, in its entries and in its messages alike, and its answer
// is one the window takes. A mutator of its own builds what takes readers
// down: deep nesting, a line repeated, zone rules of long lists, long lines.
#include "pruefen.h"

#include "dokument/leserantwort.h"
#include "kalender/kalenderimport.h"
#include "model/plan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* daten, std::size_t n, std::size_t hoechstens);

using namespace horalo;

namespace {

// Control characters and the five codes Windows-1252 leaves unassigned are no
// characters of a field.
// A field holds 2047 bytes; a message names one field and a date beside it,
// and the reader's answer takes up to 4096 bytes of it.
void text_pruefen(std::string_view text, const char* was, std::size_t laenge = 2047)
{
    fuzz::pruefen(text.size() <= laenge, "text longer than it may be:", was);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        fuzz::pruefen(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 &&
                          b != 0x9D,
                      "byte outside Windows-1252's characters in", was);
    }
}

// The CPU time of this process in milliseconds, as RLIMIT_CPU counts it.
double rechenzeit_ms()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The reader's limit (leserschranken::rechenzeit): an input that takes
// longer here would end the reader instead of giving its answer.
constexpr double rechenzeit_grenze_ms = 10000;

// Pieces a structural change puts in.
constexpr std::string_view zonenregeln[] = {
    "RRULE:FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;BYMONTHDAY=1,2,3,4,5,6,7,8,9,10,11,12,13,"
    "14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,"
    "14,15,16,17,18,19,20,21,22,23;BYMINUTE=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n",
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n",
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU\r\n",
    "RRULE:FREQ=MONTHLY;BYDAY=1SU;BYSETPOS=1,2,3\r\n",
    "RRULE:FREQ=DAILY;BYHOUR=0,1,2;BYMINUTE=0,30;BYSECOND=0,1,2,3\r\n",
    "RDATE:16010101T000000,16020101T000000,16030101T000000\r\n",
};
constexpr std::string_view zeitzone =
    "BEGIN:VTIMEZONE\r\nTZID:F\r\nBEGIN:STANDARD\r\nDTSTART:16010101T030000\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n";
constexpr std::string_view zeitzone_ende = "END:STANDARD\r\nEND:VTIMEZONE\r\n";

// One structural change of a calendar text, within `hoechstens` bytes.
std::string umbauen(std::string text, std::size_t hoechstens, std::minstd_rand& zufall)
{
    const auto zahl = [&zufall](std::size_t bis) {
        return bis == 0 ? std::size_t{0} : static_cast<std::size_t>(zufall() % bis);
    };
    // A line boundary to work at: the start or just behind a line end.
    const auto zeilenanfang = [&] {
        std::size_t stelle = zahl(text.size() + 1);
        const std::size_t ende = text.rfind('\n', stelle == 0 ? 0 : stelle - 1);
        return ende == std::string::npos ? std::size_t{0} : ende + 1;
    };
    switch (zahl(6)) {
    case 0: {  // nesting: the rest of the text inside levels of a component
        const std::size_t tiefe = 1 + zahl(40);
        const std::size_t stelle = zeilenanfang();
        std::string vor, nach;
        for (std::size_t i = 0; i < tiefe; ++i) {
            vor += zahl(2) ? "BEGIN:X\r\n" : "BEGIN\r\n :VEVENT\r\n";
            nach += "END:X\r\n";
        }
        text.insert(stelle, vor);
        text.insert(std::min(text.size(), stelle + vor.size() + zahl(text.size() - stelle)), nach);
        break;
    }
    case 1: {  // a line many times over
        const std::size_t a = zeilenanfang();
        std::size_t e = text.find('\n', a);
        e = e == std::string::npos ? text.size() : e + 1;
        const std::string zeile = text.substr(a, e - a);
        const std::size_t mal = 1 + zahl(500);
        for (std::size_t i = 0; i < mal && text.size() + zeile.size() <= hoechstens; ++i)
            text.insert(e, zeile);
        break;
    }
    case 2: {  // a zone with a rule in one of the forms, used by an event
        std::string zone(zeitzone);
        zone += zonenregeln[zahl(std::size(zonenregeln))];
        zone += zeitzone_ende;
        text.insert(zeilenanfang(), zone);
        std::size_t tzid = text.find("DTSTART:");
        if (tzid != std::string::npos && tzid > text.find(zeitzone_ende))
            text.replace(tzid, 8, "DTSTART;TZID=F:");
        break;
    }
    case 3: {  // a long line: a value of many characters, or a fold of many pieces
        const char* namen[] = {"SUMMARY:", "LOCATION:", "UID:", "RRULE:FREQ=WEEKLY;BYDAY=MO", "EXDATE:"};
        std::string zeile = namen[zahl(std::size(namen))];
        const std::size_t laenge = zahl(std::max<std::size_t>(hoechstens / 2, 1));
        const bool gefaltet = zahl(2);
        for (std::size_t i = 0; zeile.size() < laenge; ++i) {
            if (gefaltet && i % 70 == 69)
                zeile += "\r\n ";
            zeile += zahl(4) ? "x" : ",MO";
        }
        text.insert(zeilenanfang(), zeile + "\r\n");
        break;
    }
    case 4:  // a zone name of the zone database's other trees
        for (const char* alt : {"TZID=Europe/Berlin", "TZID:Europe/Berlin"}) {
            const std::size_t stelle = text.find(alt);
            if (stelle != std::string::npos)
                text.insert(stelle + 5, zahl(2) ? "right/" : "posix/");
        }
        break;
    default: {  // one series repeated with other times: the file's budget
        const std::size_t a = text.find("BEGIN:VEVENT");
        const std::size_t e = text.find("END:VEVENT", a == std::string::npos ? 0 : a);
        if (a == std::string::npos || e == std::string::npos)
            break;
        std::string ereignis = text.substr(a, e + 12 - a);
        const std::size_t mal = 1 + zahl(200);
        std::string neu;
        for (std::size_t i = 0; i < mal && text.size() + neu.size() + ereignis.size() <= hoechstens; ++i) {
            const std::size_t t = ereignis.find('T', ereignis.find("DTSTART"));
            if (t != std::string::npos && t + 2 < ereignis.size())
                ereignis[t + 2] = static_cast<char>('0' + i % 6);
            neu += ereignis;
        }
        text.insert(e + 12 <= text.size() ? e + 12 : text.size(), neu);
        break;
    }
    }
    if (text.size() > hoechstens)
        text.resize(hoechstens);
    return text;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* daten, std::size_t n, std::size_t hoechstens,
                                               unsigned int saat)
{
    std::minstd_rand zufall(saat);
    // Most changes are libFuzzer's own, byte by byte and from the dictionary.
    if (zufall() % 4 != 0)
        return LLVMFuzzerMutate(daten, n, hoechstens);
    const std::string neu =
        umbauen(std::string(reinterpret_cast<const char*>(daten), n), hoechstens, zufall);
    std::memcpy(daten, neu.data(), neu.size());
    return neu.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    static const char* const zonen[] = {"Europe/Berlin", "America/New_York", "UTC", "Mars/Olymp"};
    const std::string_view ics(reinterpret_cast<const char*>(daten), n);
    const double anfang = rechenzeit_ms();
    const importergebnis r = kalender_importieren(ics, zonen[n % 4]);
    const double dauer = rechenzeit_ms() - anfang;
    fuzz::pruefen(dauer < rechenzeit_grenze_ms, "slower than the reader may be:",
                  std::to_string(dauer) + " ms of CPU time");

    // The answer the reader gives, as the window reads it.
    kalendereinlesung gelesen;
    gelesen.ergebnis = r;
    const std::optional<kalendereinlesung> zurueck = antwort_lesen(antwort_schreiben(gelesen));
    fuzz::pruefen(zurueck.has_value(), "the window refuses the reader's honest answer");
    fuzz::pruefen(zurueck->ergebnis.eintraege.size() == r.eintraege.size() &&
                      zurueck->ergebnis.ausgelassen.size() == r.ausgelassen.size() &&
                      zurueck->ergebnis.ungenannt == r.ungenannt,
                  "the answer lost something on the way");
    for (std::size_t i = 0; i < r.eintraege.size(); ++i)
        fuzz::gleiche_eintraege(zurueck->ergebnis.eintraege[i].eintrag, r.eintraege[i].eintrag,
                                static_cast<int>(i), "answer");
    fuzz::pruefen(r.ausgelassen.size() <= hoechstens_genannt, "more named than the limit");

    text_pruefen(r.fehler, "fehler", 4096);
    if (!r.fehler.empty())
        fuzz::pruefen(r.eintraege.empty() && r.ausgelassen.empty(), "entries beside an error");
    fuzz::pruefen(r.eintraege.size() <= plangroesse, "more than 101 entries");
    for (const importeintrag& e : r.eintraege) {
        const plantype& p = e.eintrag;
        fuzz::pruefen(tagindex(p.Tag) != 0 || p.Tag == "Mo", "not a weekday:", p.Tag);
        fuzz::pruefen(p.Beginn >= 0 && p.Beginn < 1440, "begin outside the day");
        fuzz::pruefen(p.Dauer > 0 && p.Dauer <= 1440, "duration outside a day");
        fuzz::pruefen(p.Farbe >= 0 && p.Farbe <= 0xFFFFFF, "colour");
        fuzz::pruefen(e.termine >= 2, "an entry of fewer than two dates");
        text_pruefen(p.Vorlesung, "Vorlesung");
        text_pruefen(p.Typ, "Typ");
        text_pruefen(p.Hoersaal, "Hoersaal");
        text_pruefen(p.Trennzeichen, "Trennzeichen");
    }
    for (const ausgelassenes& a : r.ausgelassen) {
        text_pruefen(a.was, "was", 4096);
        text_pruefen(a.text, "text", 4096);
    }
    return 0;
}
