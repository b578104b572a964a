#include "dokument/kalendermerken.h"

#include "dokument/einstellungen.h"
#include "dokument/kodierung.h"

#include <QSettings>
#include <QStringList>

namespace horalo {

namespace {

const QString vonSchluessel = QStringLiteral("kalender/erster_vorlesungstag");
const QString bisSchluessel = QStringLiteral("kalender/letzter_vorlesungstag");
// The free periods of the period remembered, "JJJJ-MM-TT:JJJJ-MM-TT" each.
const QString freiSchluessel = QStringLiteral("kalender/vorlesungsfrei");
// The state's abbreviation ("BY"); empty for none.
const QString landSchluessel = QStringLiteral("kalender/bundesland");

}  // namespace

std::optional<vorlesungstage> gemerkte_tage()
{
    const auto s = einstellungen();
    const std::optional<QDate> von = iso_tag(s->value(vonSchluessel).toString());
    const std::optional<QDate> bis = iso_tag(s->value(bisSchluessel).toString());
    if (!von || !bis || !moeglicher_tag(*von) || !moeglicher_tag(*bis) || *bis < *von)
        return std::nullopt;
    return vorlesungstage{*von, *bis};
}

std::optional<std::vector<freie_zeit>> gemerkte_freie_zeiten()
{
    const auto s = einstellungen();
    if (!s->contains(freiSchluessel))
        return std::nullopt;
    std::vector<freie_zeit> gemerkt;
    for (const QString& text : s->value(freiSchluessel).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::variant<freie_zeit, zeitfehler> gelesen = freie_zeit_lesen(text);
        if (const auto* f = std::get_if<freie_zeit>(&gelesen))
            gemerkt.push_back(*f);
    }
    return gemerkt;
}

void tage_merken(QDate von, QDate bis, const std::vector<freie_zeit>& frei)
{
    const auto s = einstellungen();
    s->setValue(vonSchluessel, von.toString(Qt::ISODate));
    s->setValue(bisSchluessel, bis.toString(Qt::ISODate));
    QStringList texte;
    for (const freie_zeit& f : frei)
        texte << freie_zeit_iso(f);
    // A string, not a list: QSettings would read an empty list back as
    // nothing remembered, and the Christmas break would come back.
    s->setValue(freiSchluessel, texte.join(QLatin1Char(' ')));
}

std::optional<bundesland> gemerktes_land()
{
    return land_aus_kuerzel(einstellungen()->value(landSchluessel).toString().toStdString());
}

void land_merken(std::optional<bundesland> land)
{
    einstellungen()->setValue(landSchluessel, land ? land_kuerzel(*land) : QString());
}

}  // namespace horalo
