#include "kalender/vorkommen.h"

namespace horalo {

serie serie_bilden(const plantype& e, const semesterlage& s)
{
    serie ergebnis;
    if (!gueltig(s)) {
        ergebnis.ohne = serienlos::tag_nicht_im_zeitraum;
        return ergebnis;
    }
    datum von = s.von;
    datum bis = s.bis;
    if (e.Ab && gueltig(*e.Ab) && von < *e.Ab)
        von = *e.Ab;
    if (e.Bis && gueltig(*e.Bis) && *e.Bis < bis)
        bis = *e.Bis;
    const std::int64_t ende = tagnummer(bis);
    std::int64_t n = tagnummer(naechster_wochentag(von, tagindex(e.Tag)));
    if (bis < von || n > ende) {
        ergebnis.ohne = serienlos::tag_nicht_im_zeitraum;
        return ergebnis;
    }
    std::int64_t schritt = 7;
    if (e.Woche != wochenart::jede) {
        schritt = 14;
        if (wochenart_am(s, aus_tagnummer(n)) != e.Woche)
            n += 7;
        if (n > ende) {
            ergebnis.ohne = serienlos::woche_nicht_im_zeitraum;
            return ergebnis;
        }
    }
    for (; n <= ende; n += schritt) {
        const datum d = aus_tagnummer(n);
        if (findet_statt(e, s, d))
            ergebnis.gehalten.push_back(d);
        else if (!ergebnis.gehalten.empty())
            ergebnis.ausfall.push_back(d);
    }
    if (ergebnis.gehalten.empty())
        ergebnis.ohne = serienlos::jeder_termin_frei;
    return ergebnis;
}

}  // namespace horalo
