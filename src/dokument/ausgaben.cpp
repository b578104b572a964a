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
        return e.Woche == wochenart::B
                   ? QStringLiteral("sein Wochentag kommt in keiner B-Woche des Zeitraums vor")
                   : QStringLiteral("sein Wochentag kommt in keiner A-Woche des Zeitraums vor");
    case weglassgrund::jeder_termin_frei:
        return QStringLiteral("fällt an jedem Termin auf einen Feiertag oder in die "
                              "vorlesungsfreie Zeit");
    }
    return {};
}

// The C library's zone (TZ) set for as long as the object lives.
class c_zeitzone {
public:
    explicit c_zeitzone(const std::string& zone)
        : hatte_(qEnvironmentVariableIsSet("TZ")), alt_(qgetenv("TZ"))
    {
        setzen(true, QByteArray::fromStdString(zone));
    }
    ~c_zeitzone() { setzen(hatte_, alt_); }
    c_zeitzone(const c_zeitzone&) = delete;
    c_zeitzone& operator=(const c_zeitzone&) = delete;

private:
    static void setzen(bool gesetzt, const QByteArray& wert)
    {
        if (gesetzt)
            qputenv("TZ", wert);
        else
            qunsetenv("TZ");
        tzset();
    }

    bool hatte_;
    QByteArray alt_;
};

}  // namespace

std::string postscript_export(const plantabelle& t, const QString& titel, bool querformat)
{
    const std::string kopf = zeitstempel();
    const std::string raster = zeitstempel();
    return ps_dokument(t, nach1252(titel), kopf, raster, querformat);
}

std::string kalenderzone(const QByteArray& id)
{
    // right/ counts leap seconds in its zone files, which libical takes for
    // a change of rules in mid-2026; posix/ is a copy of the plain files.
    for (const QByteArrayView vorsatz : {QByteArrayView("right/"), QByteArrayView("posix/")}) {
        if (id.startsWith(vorsatz) && id.size() > vorsatz.size())
            return id.mid(vorsatz.size()).toStdString();
    }
    return id.toStdString();
}

std::string lokale_kalenderzone()
{
    return kalenderzone(QTimeZone::systemTimeZoneId());
}

kalenderdatei kalender_export(const plantabelle& t, const QString& titel, QDate von, QDate bis)
{
    const QByteArray system = QTimeZone::systemTimeZoneId();
    const std::string zone = lokale_kalenderzone();
    // libical turns the zone file's moments into dates through the C
    // library, which in a right/ zone shifts them by the leap seconds: for
    // the export the C library keeps the plain zone's time too.
    std::optional<c_zeitzone> eben;
    if (zone != system.toStdString())
        eben.emplace(zone);
    return kalender_dokument(t, nach1252(titel), als_datum(von), als_datum(bis), zone,
                             QDateTime::currentSecsSinceEpoch(), std::nullopt, {});
}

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

}  // namespace

vorlesungstage vorgeschlagene_tage(QDate heute)
{
    const auto s = einstellungen();
    const QDate von = QDate::fromString(s->value(vonSchluessel).toString(), Qt::ISODate);
    const QDate bis = QDate::fromString(s->value(bisSchluessel).toString(), Qt::ISODate);
    // A hand-edited period beyond the dialog's days is no suggestion.
    if (moeglicher_tag(von) && moeglicher_tag(bis) && von <= bis && bis >= heute)
        return {von, bis};
    return uebliche_vorlesungstage(heute);
}

void tage_merken(QDate von, QDate bis)
{
    const auto s = einstellungen();
    s->setValue(vonSchluessel, von.toString(Qt::ISODate));
    s->setValue(bisSchluessel, bis.toString(Qt::ISODate));
}

}  // namespace horalo
