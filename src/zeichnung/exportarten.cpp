#include "zeichnung/exportarten.h"

#include "dokument/exporte.h"
#include "dokument/kodierung.h"
#include "storage/plandatei.h"
#include "zeichnung/wochenausgabe.h"

#include <QFileInfo>
#include <QStringList>

namespace horalo {

namespace {

exportergebnis postscript_hoch(const plantabelle& t, const QString& titel, const exportwahl&)
{
    return {postscript_export(t, titel, false), {}};
}

exportergebnis postscript_quer(const plantabelle& t, const QString& titel, const exportwahl&)
{
    return {postscript_export(t, titel, true), {}};
}

exportergebnis pdf(const plantabelle& t, const QString& titel, const exportwahl&)
{
    return {pdf_export(t, titel), {}};
}

exportergebnis png(const plantabelle& t, const QString& titel, const exportwahl& wahl)
{
    return {bild_export(t, titel, wahl.pixel, wahl.dunkel, bildformat::png), {}};
}

exportergebnis svg(const plantabelle& t, const QString& titel, const exportwahl& wahl)
{
    std::string bytes = bild_export(t, titel, wahl.pixel, wahl.dunkel, bildformat::svg);
    QString warum = bytes.empty() ? svg_fehlt() : QString();
    return {std::move(bytes), std::move(warum)};
}

exportergebnis kalender(const plantabelle& t, const QString& titel, const exportwahl& wahl)
{
    const kalenderdatei datei =
        kalender_export(t, titel, wahl.tage.von, wahl.tage.bis, wahl.land, wahl.frei, wahl.kalender);
    return {datei.bytes, kalender_bericht(t, datei)};
}

// What Save writes.
exportergebnis stundenplan(const plantabelle& t, const QString& titel, const exportwahl&)
{
    return {plan_schreiben(nach1252(titel), t), {}};
}

}  // namespace

const std::vector<exportform>& exportformen()
{
    static const std::vector<exportform> formen = [] {
        const QString postscript = QStringLiteral("Postscript (*.ps)");
        const QString bilder = QStringLiteral("Bilder (*.png *.svg)");
        const QString bildtitel = QStringLiteral("Als Bild exportieren");
        return std::vector<exportform>{
            {exportart::postscript_hoch, QStringLiteral(".ps"), postscript, QStringLiteral("Exportieren"),
             false, false, postscript_hoch},
            // The command line's PostScript is the landscape page.
            {exportart::postscript_quer, QStringLiteral(".ps"), postscript, QStringLiteral("Exportieren"),
             true, false, postscript_quer},
            {exportart::pdf, QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"),
             QStringLiteral("Als PDF exportieren"), true, true, pdf},
            {exportart::png, QStringLiteral(".png"), bilder, bildtitel, true, true, png},
            {exportart::svg, QStringLiteral(".svg"), bilder, bildtitel, true, true, svg},
            {exportart::kalender, QStringLiteral(".ics"), QStringLiteral("iCalendar (*.ics)"),
             QStringLiteral("Kalender exportieren"), true, false, kalender},
            {exportart::stundenplan, QStringLiteral(".ini"), QStringLiteral("Horalo (*.ini)"), QString(), true,
             false, stundenplan},
        };
    }();
    return formen;
}

const exportform& exportform_von(exportart art)
{
    for (const exportform& f : exportformen())
        if (f.art == art)
            return f;
    return exportformen().front();
}

const exportform* exportform_fuer_datei(const QString& datei)
{
    const QString endung = QLatin1Char('.') + QFileInfo(datei).suffix();
    for (const exportform& f : exportformen())
        if (f.befehlszeile && endung.compare(f.endung, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString befehlszeilenendungen()
{
    QStringList endungen;
    for (const exportform& f : exportformen())
        if (f.befehlszeile)
            endungen << f.endung;
    return endungen.join(QStringLiteral(", "));
}

}  // namespace horalo
