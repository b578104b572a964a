#include "export/wochenraster.h"

#include "export/spalten.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace horalo {

namespace {

constexpr std::int64_t tagesminuten = 24 * 60;

// The minutes an entry covers; a negative duration grows upwards from the
// begin, as on the page.
struct zeitspanne {
    std::int64_t von, bis;
};

zeitspanne spanne(const plantype& e)
{
    // Widened to 64 bits before adding, so a begin near the 32-bit limit cannot overflow. Begin
    // 600 with duration -90 gives 510 to 600.
    const std::int64_t a = e.Beginn, b = std::int64_t{e.Beginn} + e.Dauer;
    return {std::min(a, b), std::max(a, b)};
}

std::int64_t abgerundet(std::int64_t minuten)
{
    // Division truncates towards zero, so negatives are shifted first: -1 becomes -60 / 60 = -1,
    // not 0.
    return (minuten >= 0 ? minuten : minuten - 59) / 60;
}

}  // namespace

wochenraster wochenraster_beschreiben(const plantabelle& t)
{
    wochenraster w;
    std::int64_t von = w.von_stunde, bis = w.bis_stunde;
    for (int i = 0; i < t.anzahl; ++i) {
        const zeitspanne z = spanne(t.plan[static_cast<std::size_t>(i)]);
        // Only what has some height within the day can be shown at all.
        if (z.bis <= z.von || z.bis <= 0 || z.von >= tagesminuten)
            continue;
        von = std::min(von, std::max<std::int64_t>(0, abgerundet(z.von)));
        bis = std::max(bis, std::min<std::int64_t>(24, abgerundet(z.bis + 59)));
    }
    w.tage = tagesspalten(t);
    w.von_stunde = static_cast<int>(von);
    w.bis_stunde = static_cast<int>(bis);

    const double erste = double(von) * 60, minuten = double(bis - von) * 60;
    const spaltenlagen lagen = spalten_berechnen(t, von * 60, bis * 60);
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[static_cast<std::size_t>(i)];
        const zeitspanne z = spanne(e);
        const double oben = std::max(double(z.von), erste);
        const double unten = std::min(double(z.bis), erste + minuten);
        if (unten <= oben)
            continue;
        const spaltenlage& lage = lagen[static_cast<std::size_t>(i)];
        const int tag = tagindex(e.Tag);
        const double breite = 1.0 / w.tage / lage.Spaltenzahl;
        w.kaesten.push_back({i, tag,
                             {double(tag) / w.tage + lage.Spalte * breite, (oben - erste) / minuten, breite,
                              (unten - oben) / minuten}});
    }
    std::stable_sort(w.kaesten.begin(), w.kaesten.end(),
                     [](const rasterkasten& a, const rasterkasten& b) {
                         return std::tie(a.tag, a.lage.oben, a.lage.links)
                                < std::tie(b.tag, b.lage.oben, b.lage.links);
                     });
    return w;
}

rechteck im_bereich(const rechteck& flaeche, const rechteck& r)
{
    return {flaeche.links + r.links * flaeche.breite, flaeche.oben + r.oben * flaeche.hoehe,
            r.breite * flaeche.breite, r.hoehe * flaeche.hoehe};
}

}  // namespace horalo
