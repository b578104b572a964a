/*
 * Turns a timetable and its title into the bytes of a PostScript, PDF or calendar export. Each
 * export passes the title through nach1252 and leaves the layout to a document or page function;
 * the clock and the system's time zone are read here. Results are returned in memory, so writing
 * them is the caller's job. A calendar export has a second step: kalender_bericht takes the result
 * of kalender_export and words for the user what was left out.
 */
#include "ui/ausgaben.h"

#include "export/psdokument.h"
#include "ui/seitenmaler.h"
#include "kalender/vorlesungszeit.h"
#include "model/zeile.h"
#include "ui/kodierung.h"
#include "ui/zeitstempel.h"

#include <horalo/version.h>

#include <QBuffer>
#include <QDateTime>
#include <QPdfWriter>
#include <QTimeZone>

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

QString grundtext(weglassgrund grund)
{
    switch (grund) {
    case weglassgrund::beginn_ausserhalb_des_tages:
        return QStringLiteral("beginnt nicht zwischen 0:00 und 23:59 Uhr");
    case weglassgrund::dauer_nicht_positiv:
        return QStringLiteral("dauert 0 Minuten oder weniger");
    case weglassgrund::tag_nicht_im_zeitraum:
        // No default case, so a compiler can warn when a new reason lacks its text.
        return QStringLiteral("sein Wochentag kommt im Zeitraum nicht vor");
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

std::string pdf_export(const plantabelle& t, const QString& titel)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so nothing of the PDF is
        // still pending then. If painting fails, the result is an empty string.
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Horalo v") + QLatin1String(horalo_version));
        if (!seite_drucken(pdf, t, nach1252(titel), erstellvermerk(zeitstempel())))
            return {};
    }
    const QByteArray& bytes = puffer.data();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

kalenderdatei kalender_export(const plantabelle& t, const QString& titel, QDate von, QDate bis)
{
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    return kalender_dokument(t, nach1252(titel), als_datum(von), als_datum(bis),
                             std::string(zone.constData(), static_cast<std::size_t>(zone.size())),
                             QDateTime::currentSecsSinceEpoch());
}

// `t` must be the table the export was made from, unchanged, because the omitted entries are known
// only by their index in it. The result is empty when there is nothing to report.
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
            const QString z = von1252(zeile(t.plan[static_cast<std::size_t>(w.index)]));
            // Both texts go into one arg() call, so a "%2" inside an entry's own text is not taken
            // for a placeholder.
            text += QStringLiteral("\n%1 – %2").arg(z.trimmed(), grundtext(w.grund));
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

}  // namespace horalo
