#include "dokument/vorschlaege.h"

#include "dokument/kalendermerken.h"
#include "kalender/vorlesungszeit.h"

#include <algorithm>
#include <optional>

namespace horalo {

namespace {

bool winterweihnacht(QDate von, QDate bis)
{
    return von.month() >= 9 && von.month() <= 11 && bis >= QDate(von.year(), 12, 24);
}

}  // namespace

vorlesungstage uebliche_vorlesungstage(QDate heute)
{
    const vorlesungszeit z = uebliche_vorlesungszeit({heute.year(), heute.month(), heute.day()});
    return {QDate(z.von.jahr, z.von.monat, z.von.tag), QDate(z.bis.jahr, z.bis.monat, z.bis.tag)};
}

vorlesungstage vorgeschlagene_tage(QDate heute)
{
    if (const std::optional<vorlesungstage> gemerkt = gemerkte_tage(); gemerkt && gemerkt->bis >= heute)
        return *gemerkt;
    return uebliche_vorlesungstage(heute);
}

std::vector<freie_zeit> vorgeschlagene_freie_zeiten(QDate von, QDate bis)
{
    const std::optional<vorlesungstage> tage = gemerkte_tage();
    if (tage && tage->von == von && tage->bis == bis) {
        if (std::optional<std::vector<freie_zeit>> gemerkt = gemerkte_freie_zeiten())
            return *std::move(gemerkt);
    }
    if (!winterweihnacht(von, bis))
        return {};
    // Clipped to the days a calendar may hold: 6 January 2200 is beyond.
    return {{QDate(von.year(), 12, 24), std::min(QDate(von.year() + 1, 1, 6), moegliche_tage().bis)}};
}

}  // namespace horalo
