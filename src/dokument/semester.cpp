#include "dokument/semester.h"

#include "dokument/kodierung.h"

namespace horalo {

QDate als_qdate(const datum& d)
{
    return gueltig(d) ? QDate(d.jahr, d.monat, d.tag) : QDate();
}

datum aus_qdate(QDate d)
{
    return {d.year(), d.month(), d.day()};
}

std::optional<vorlesungstage> gespeicherte_tage(const semesterdaten& s)
{
    if (!s.von || !s.bis)
        return std::nullopt;
    const QDate von = als_qdate(*s.von);
    const QDate bis = als_qdate(*s.bis);
    if (!moeglicher_tag(von) || !moeglicher_tag(bis) || bis < von)
        return std::nullopt;
    return vorlesungstage{von, bis};
}

std::optional<bundesland> gespeichertes_land(const semesterdaten& s)
{
    return land_aus_kuerzel(s.land);
}

std::vector<freie_zeit> gespeicherte_freie_zeiten(const semesterdaten& s)
{
    std::vector<freie_zeit> out;
    for (const datumsspanne& f : s.frei) {
        const QDate von = als_qdate(f.von);
        const QDate bis = als_qdate(f.bis);
        if (moeglicher_tag(von) && moeglicher_tag(bis) && von <= bis)
            out.push_back({von, bis});
    }
    return out;
}

semesterdaten semester_aus(const vorlesungstage& tage, std::optional<bundesland> land,
                           const std::vector<freie_zeit>& frei)
{
    semesterdaten s;
    if (tage.von.isValid() && tage.bis.isValid()) {
        s.von = aus_qdate(tage.von);
        s.bis = aus_qdate(tage.bis);
    }
    if (land)
        s.land = nach1252(land_kuerzel(*land));
    for (const freie_zeit& f : frei)
        if (f.von.isValid() && f.bis.isValid() && static_cast<int>(s.frei.size()) < freigrenze)
            s.frei.push_back({aus_qdate(f.von), aus_qdate(f.bis)});
    return s;
}

}  // namespace horalo
