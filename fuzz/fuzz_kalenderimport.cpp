// The calendar import of any bytes: it ends, gives at most 101 entries, each
// a lecture of one weekday, and writes nothing but Windows-1252 characters a
// field may hold, in its entries and in its messages alike.
#include "pruefen.h"

#include "kalender/kalenderimport.h"
#include "model/plan.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace horalo;

namespace {

// Control characters and the five codes Windows-1252 leaves unassigned are no
// characters of a field.
void text_pruefen(std::string_view text, const char* was)
{
    fuzz::pruefen(text.size() <= 2047, "text longer than a field", was);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        fuzz::pruefen(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 &&
                          b != 0x9D,
                      "byte outside Windows-1252's characters in", was);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    static const char* const zonen[] = {"Europe/Berlin", "America/New_York", "UTC", "Mars/Olymp"};
    const std::string_view ics(reinterpret_cast<const char*>(daten), n);
    const importergebnis r = kalender_importieren(ics, zonen[n % 4]);

    text_pruefen(r.fehler, "fehler");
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
        text_pruefen(a.was, "was");
        text_pruefen(a.text, "text");
    }
    return 0;
}
