#include "dokument/exporte.h"

#include "dokument/kalenderzone.h"
#include "dokument/kodierung.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "model/zeile.h"

#include <QDateTime>
#include <QStringList>

namespace horalo {

namespace {

datum als_datum(QDate d)
{
    return {d.year(), d.month(), d.day()};
}

QString grundtext(weglassgrund grund, const plantype& e)
{
    switch (grund) {
    case weglassgrund::beginn_ausserhalb_des_tages:
        return QStringLiteral("beginnt nicht zwischen 0:00 und 23:59 Uhr");
    case weglassgrund::dauer_nicht_positiv:
        return QStringLiteral("dauert 0 Minuten oder weniger");
    case weglassgrund::tag_nicht_im_zeitraum:
        return e.Ab || e.Bis ? QStringLiteral("sein Wochentag kommt zwischen seinem ersten und letzten Tag im "
                                              "Zeitraum nicht vor")
                             : QStringLiteral("sein Wochentag kommt im Zeitraum nicht vor");
    case weglassgrund::woche_nicht_im_zeitraum:
        return e.Woche == wochenart::B
                   ? QStringLiteral("sein Wochentag kommt in keiner B-Woche des Zeitraums vor")
                   : QStringLiteral("sein Wochentag kommt in keiner A-Woche des Zeitraums vor");
    case weglassgrund::jeder_termin_frei:
        return e.Ausfall.empty() ? QStringLiteral("fällt an jedem Termin auf einen Feiertag oder in die "
                                                  "vorlesungsfreie Zeit")
                                 : QStringLiteral("fällt an jedem Termin aus oder auf einen Feiertag oder in die "
                                                  "vorlesungsfreie Zeit");
    }
    return {};
}

}  // namespace

std::string postscript_export(const plantabelle& t, const QString& titel, bool querformat)
{
    const std::string kopf = zeitstempel();
    const std::string raster = zeitstempel();
    return ps_dokument(t, nach1252(titel), kopf, raster, querformat);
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
    const qsizetype m = static_cast<qsizetype>(datei.weggelassene_termine.size());
    if (m > 0) {
        QString text = m == 1 ? QStringLiteral("1 Termin wurde nicht exportiert:")
                              : QStringLiteral("%1 Termine wurden nicht exportiert:").arg(m);
        for (const weggelassener_eintrag& w : datei.weggelassene_termine) {
            if (w.index < 0 || w.index >= static_cast<int>(t.termine.size()))
                continue;
            const termintype& s = t.termine[static_cast<std::size_t>(w.index)];
            text += QStringLiteral("\n%1 – %2").arg(von1252(terminzeile(s)).trimmed(), grundtext(w.grund, s));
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

}  // namespace horalo
