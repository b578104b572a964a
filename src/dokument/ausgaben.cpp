#include "dokument/ausgaben.h"

#include "dokument/einstellungen.h"
#include "dokument/kodierung.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "kalender/vorlesungszeit.h"
#include "model/zeile.h"

#include <horalo/version.h>

#include <QDateTime>
#include <QSettings>
#include <QTimeZone>

#include <algorithm>
#include <ctime>
#include <optional>

namespace horalo {

namespace {

datum als_datum(QDate d)
{
    return {d.year(), d.month(), d.day()};
}

QDate als_qdate(const datum& d)
{
    return QDate(d.jahr, d.monat, d.tag);
}

// Gives the second half of a report line, so each text continues the entry's name after the dash
// and has no full stop.
QString grundtext(weglassgrund grund, const plantype& e)
{
    switch (grund) {
    case weglassgrund::beginn_ausserhalb_des_tages:
        return QStringLiteral("beginnt nicht zwischen 0:00 und 23:59 Uhr");
    case weglassgrund::dauer_nicht_positiv:
        return QStringLiteral("dauert 0 Minuten oder weniger");
    case weglassgrund::tag_nicht_im_zeitraum:
        return QStringLiteral("sein Wochentag kommt im Zeitraum nicht vor");
    case weglassgrund::woche_nicht_im_zeitraum:
        // The week is taken from the entry because the reason alone does not say which one;
        // anything other than B is worded as an A week.
        return e.Woche == wochenart::B
                   ? QStringLiteral("sein Wochentag kommt in keiner B-Woche des Zeitraums vor")
                   : QStringLiteral("sein Wochentag kommt in keiner A-Woche des Zeitraums vor");
    case weglassgrund::jeder_termin_frei:
        return QStringLiteral("fällt an jedem Termin auf einen Feiertag oder in die "
                              "vorlesungsfreie Zeit");
    }
    return {};
}

}  // namespace

std::string postscript_export(const plantabelle& t, const QString& titel, bool querformat)
{
    // Two named values fix the order of the clock readings; as calls inside the argument list they
    // could run in either order.
    const std::string kopf = zeitstempel();
    const std::string raster = zeitstempel();
    return ps_dokument(t, nach1252(titel), kopf, raster, querformat);
}

std::string kalenderzone(const QByteArray& id)
{
    // right/ counts leap seconds in its zone files, which libical takes for
    // a change of rules in mid-2026; posix/ is a copy of the plain files.
    for (const QByteArrayView vorsatz : {QByteArrayView("right/"), QByteArrayView("posix/")}) {
        // Takes off one prefix at most: "right/Europe/Berlin" becomes "Europe/Berlin". A bare
        // "right/" stays as it is, since nothing would be left for a name.
        if (id.startsWith(vorsatz) && id.size() > vorsatz.size())
            return id.mid(vorsatz.size()).toStdString();
    }
    return id.toStdString();
}

kalenderzeitzone::kalenderzeitzone()
{
    const QByteArray system = QTimeZone::systemTimeZoneId();
    name_ = kalenderzone(system);
    // Without a prefix the environment stays untouched, and the destructor then has nothing to
    // restore.
    if (name_ == system.toStdString())
        return;
    umgestellt_ = true;
    // An empty TZ and a missing TZ mean different zones to the C library, so whether it was set is
    // kept apart from its value.
    hatte_ = qEnvironmentVariableIsSet("TZ");
    alt_ = qgetenv("TZ");
    qputenv("TZ", QByteArray::fromStdString(name_));
    // The C library takes over the changed variable here. Both the variable and this setting
    // belong to the whole process, not to one thread.
    tzset();
}

kalenderzeitzone::~kalenderzeitzone()
{
    if (!umgestellt_)
        return;
    if (hatte_)
        qputenv("TZ", alt_);
    else
        qunsetenv("TZ");
    tzset();
}

bool operator==(const freie_zeit& a, const freie_zeit& b)
{
    return a.von == b.von && a.bis == b.bis;
}

kalenderdatei kalender_export(const plantabelle& t, const QString& titel, QDate von, QDate bis,
                              std::optional<bundesland> land, const std::vector<freie_zeit>& frei,
                              const kalenderwahl& wahl)
{
    std::vector<freie_tage> tage;
    tage.reserve(frei.size());
    for (const freie_zeit& f : frei)
        tage.push_back({als_datum(f.von), als_datum(f.bis)});
    const kalenderzeitzone zone;
    return kalender_dokument(t, nach1252(titel), als_datum(von), als_datum(bis), zone.name(),
                             QDateTime::currentSecsSinceEpoch(), land, tage, wahl);
}

// The indices in datei refer to positions in t, so t must be the table that was exported,
// unchanged since then.
QString kalender_bericht(const plantabelle& t, const kalenderdatei& datei)
{
    QStringList absaetze;
    const qsizetype n = static_cast<qsizetype>(datei.weggelassen.size());
    if (n > 0) {
        QString text = n == 1 ? QStringLiteral("1 Eintrag wurde nicht exportiert:")
                              : QStringLiteral("%1 Einträge wurden nicht exportiert:").arg(n);
        for (const weggelassener_eintrag& w : datei.weggelassen) {
            if (w.index < 0 || w.index >= t.anzahl)
                continue;
            const plantype& e = t.plan[static_cast<std::size_t>(w.index)];
            // Both texts go into one arg call, so a "%1" or "%2" inside an entry's own text is not
            // taken for a placeholder.
            text += QStringLiteral("\n%1 – %2").arg(von1252(zeile(e)).trimmed(),
                                                     grundtext(w.grund, e));
        }
        absaetze << text;
    }
    if (!datei.zeitzone_bekannt) {
        const QString zone = QString::fromStdString(datei.zeitzone);
        absaetze << (zone.isEmpty() ? QStringLiteral("Die Zeitzone des Systems ist unbekannt")
                                    : QStringLiteral("Die Zeitzone „%1“ ist unbekannt").arg(zone))
                        + QStringLiteral(": die Zeiten gelten in der Zeitzone, in die der "
                                         "Kalender eingelesen wird.");
    }
    return absaetze.join(QStringLiteral("\n\n"));
}

vorlesungstage uebliche_vorlesungstage(QDate heute)
{
    const vorlesungszeit z = uebliche_vorlesungszeit(als_datum(heute));
    return {als_qdate(z.von), als_qdate(z.bis)};
}

vorlesungstage moegliche_tage()
{
    return {QDate(1970, 1, 1), QDate(2199, 12, 31)};
}

bool moeglicher_tag(QDate tag)
{
    const vorlesungstage grenzen = moegliche_tage();
    return tag.isValid() && tag >= grenzen.von && tag <= grenzen.bis;
}

namespace {

const QString vonSchluessel = QStringLiteral("kalender/erster_vorlesungstag");
const QString bisSchluessel = QStringLiteral("kalender/letzter_vorlesungstag");
// The free periods of the period remembered, "JJJJ-MM-TT:JJJJ-MM-TT" each.
const QString freiSchluessel = QStringLiteral("kalender/vorlesungsfrei");
// The state's abbreviation ("BY"); empty for none.
const QString landSchluessel = QStringLiteral("kalender/bundesland");

// Compares with 24 December of the starting year: 14 October 2026 to 5 February 2027 qualifies,
// the same start ending on 23 December 2026 does not.
bool winterweihnacht(QDate von, QDate bis)
{
    return von.month() >= 9 && von.month() <= 11 && bis >= QDate(von.year(), 12, 24);
}

}  // namespace

vorlesungstage vorgeschlagene_tage(QDate heute)
{
    const auto s = einstellungen();
    // A missing or unreadable value gives an invalid date, which moeglicher_tag rejects below. The
    // period still counts on its last day and is dropped the day after.
    const QDate von = QDate::fromString(s->value(vonSchluessel).toString(), Qt::ISODate);
    const QDate bis = QDate::fromString(s->value(bisSchluessel).toString(), Qt::ISODate);
    // A hand-edited period beyond the dialog's days is no suggestion.
    if (moeglicher_tag(von) && moeglicher_tag(bis) && von <= bis && bis >= heute)
        return {von, bis};
    return uebliche_vorlesungstage(heute);
}

std::vector<freie_zeit> vorgeschlagene_freie_zeiten(QDate von, QDate bis)
{
    const auto s = einstellungen();
    // The key's presence is tested apart from its content: a stored empty text means that no free
    // periods were chosen and gives an empty list, while a missing key leads on to the Christmas
    // break. Both dates must match exactly; a period moved by one day no longer gets the
    // remembered list.
    if (s->contains(freiSchluessel)
        && QDate::fromString(s->value(vonSchluessel).toString(), Qt::ISODate) == von
        && QDate::fromString(s->value(bisSchluessel).toString(), Qt::ISODate) == bis) {
        std::vector<freie_zeit> gemerkt;
        // A hand-edited entry that is no sound period is left out.
        for (const QString& text : s->value(freiSchluessel).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (const std::optional<freie_zeit> f = freie_zeit_aus_iso(text))
                gemerkt.push_back(*f);
        }
        return gemerkt;
    }
    if (!winterweihnacht(von, bis))
        return {};
    // Clipped to the days a calendar may hold: 6 January 2200 is beyond.
    return {{QDate(von.year(), 12, 24), std::min(QDate(von.year() + 1, 1, 6), moegliche_tage().bis)}};
}

QString freie_zeit_text(const freie_zeit& f)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (f.von == f.bis)
        return f.von.toString(format);
    return f.von.toString(format) + QStringLiteral(" – ") + f.bis.toString(format);
}

QString freie_zeit_iso(const freie_zeit& f)
{
    return f.von.toString(Qt::ISODate) + QLatin1Char(':') + f.bis.toString(Qt::ISODate);
}

std::optional<freie_zeit> freie_zeit_aus_iso(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(':'));
    // ISO dates hold no colon, so a sound text splits into exactly two parts.
    if (teile.size() != 2)
        return std::nullopt;
    const freie_zeit f{QDate::fromString(teile[0], Qt::ISODate), QDate::fromString(teile[1], Qt::ISODate)};
    // Text that is no date fails here too, as its QDate is invalid. Equal ends pass and mean a
    // single free day.
    if (!moeglicher_tag(f.von) || !moeglicher_tag(f.bis) || f.bis < f.von)
        return std::nullopt;
    return f;
}

// Writes the period and its free periods together, because vorgeschlagene_freie_zeiten uses the
// list only for the dates stored beside it. The blank that joins the periods cannot occur within
// one.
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
    // Stays empty when no state is chosen and is stored all the same, so that it replaces a state
    // remembered earlier.
    QString kuerzel;
    for (const landeseintrag& l : bundeslaender()) {
        if (land && l.land == *land)
            kuerzel = QString::fromLatin1(l.kuerzel.data(), static_cast<qsizetype>(l.kuerzel.size()));
    }
    einstellungen()->setValue(landSchluessel, kuerzel);
}

}  // namespace horalo
