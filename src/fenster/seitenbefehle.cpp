#include "fenster/seitenbefehle.h"

#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "fenster/bilddialog.h"
#include "fenster/dateifragen.h"
#include "fenster/fensterplatz.h"
#include "fenster/fragen.h"
#include "zeichnung/exportarten.h"
#include "zeichnung/wochenausgabe.h"
#include "seite/wochenansicht.h"

#include <QFile>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

namespace horalo {

namespace {

// The print dialog offers the document's name as the file of "print to
// file": a title such as "WS 25/26" would name a folder, so what no file
// name can hold (here or on other systems) is replaced, and the name is cut
// to what a folder entry can be, ".pdf" included.
QString druckname(const QString& titel)
{
    QString name;
    for (const QChar c : titel) {
        if (c.category() == QChar::Other_Control)
            name += QLatin1Char(' ');
        else if (QStringView(u"/\\:*?\"<>|").contains(c))
            name += QLatin1Char('-');
        else
            name += c;
    }
    name = name.trimmed();
    constexpr qsizetype eintrag_hoechstens = 255;
    while (QFile::encodeName(name + QStringLiteral(".pdf")).size() > eintrag_hoechstens)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Stundenplan") : name;
}

}  // namespace

Seitenbefehle::Seitenbefehle(Stundenplan& plan, QItemSelectionModel& wahl, Fragen& fragen,
                             QMainWindow* fenster, QWidget* liste, QObject* parent)
    : QObject(parent), plan_(plan), wahl_(wahl), fragen_(fragen), fenster_(fenster), liste_(liste)
{
}

Seitenbefehle::~Seitenbefehle()
{
    delete drucker_;
}

void Seitenbefehle::postscriptExportieren(bool querformat)
{
    // Offers the name chosen last in the dialog, not the timetable's own,
    // and shows the file type by its name alone.
    const exportform& form = exportform_von(querformat ? exportart::postscript_quer : exportart::postscript_hoch);
    const std::optional<QString> name =
        exportziel_waehlen(fragen_, plan_, {form.titel, form.filter, form.endung, true, false});
    if (!name)
        return;
    export_schreiben(fragen_, plan_, *name, form.bytes(plan_.tabelle(), plan_.titel(), {}).bytes);
}

void Seitenbefehle::hochformatExportieren()
{
    postscriptExportieren(false);
}

void Seitenbefehle::querformatExportieren()
{
    postscriptExportieren(true);
}

void Seitenbefehle::pdfExportieren()
{
    const exportform& form = exportform_von(exportart::pdf);
    const std::optional<QString> name = exportziel_waehlen(fragen_, plan_, {form.titel, form.filter, form.endung});
    if (!name)
        return;
    export_schreiben(fragen_, plan_, *name, form.bytes(plan_.tabelle(), plan_.titel(), {}).bytes);
}

// Named after the title each time, also for the preview, whose print button
// shows the print dialog too.
QPrinter* Seitenbefehle::drucker()
{
    if (!drucker_) {
        drucker_ = new QPrinter(QPrinter::HighResolution);
        drucker_->setPageOrientation(QPageLayout::Landscape);
    }
    drucker_->setDocName(druckname(plan_.titel()));
    return drucker_;
}

void Seitenbefehle::drucken()
{
    QPrinter* d = drucker();
    QPrintDialog dialog(d, fenster_);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (fragen_.dialogZeigen(dialog) != QDialog::Accepted)
        return;
    // Printing to a file writes it as soon as printing begins.
    if (d->outputFormat() == QPrinter::PdfFormat && !exportziel_erlaubt(fragen_, plan_, d->outputFileName()))
        return;
    if (!seite_drucken(*d, plan_.tabelle(), nach1252(plan_.titel()), erstellvermerk(zeitstempel())))
        fragen_.fehler(QStringLiteral("Der Stundenplan kann nicht gedruckt werden."));
}

void Seitenbefehle::seitenansicht()
{
    QPrintPreviewDialog dialog(drucker(), fenster_);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog1"));
    dialog.setWindowTitle(QStringLiteral("Seitenansicht"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        seite_drucken(*p, plan_.tabelle(), nach1252(plan_.titel()), erstellvermerk(zeitstempel()));
    });
    fragen_.dialogZeigen(dialog);
}

// The size and sheet first, then the file: PNG or SVG by the name's
// extension, a PNG where it has neither.
void Seitenbefehle::bildExportieren()
{
    Bilddialog wahl(fenster_);
    if (fragen_.dialogZeigen(wahl) != QDialog::Accepted)
        return;
    wahl.merken();
    const exportform& png = exportform_von(exportart::png);
    const std::optional<QString> name = exportziel_waehlen(
        fragen_, plan_, {png.titel, png.filter, png.endung, false, true, exportform_von(exportart::svg).endung});
    if (!name)
        return;
    exportwahl bild;
    bild.pixel = wahl.pixel();
    bild.dunkel = wahl.dunkel();
    const exportform* form = exportform_fuer_datei(*name);
    const exportergebnis e = (form ? *form : png).bytes(plan_.tabelle(), plan_.titel(), bild);
    export_schreiben(fragen_, plan_, *name, e.bytes, e.bericht);
}

void Seitenbefehle::wochenansichtZeigen()
{
    if (!woche_) {
        woche_ = new Wochenansicht(plan_, &wahl_, fenster_);
        connect(woche_, &Wochenansicht::eintragGewaehlt, this, &Seitenbefehle::eintragGewaehlt);
        // Beside the main window where the screen has room, never over the
        // fields and buttons below the list.
        QWidget* mitte = fenster_->centralWidget();
        const QRect bedienung(mitte->mapToGlobal(QPoint(0, liste_->geometry().bottom() + 1)),
                              mitte->mapToGlobal(mitte->rect().bottomRight()));
        wochenfenster_platzieren(*woche_, *fenster_, bedienung);
    }
    woche_->aktualisieren();
    woche_->show();
    woche_->raise();
    woche_->activateWindow();
}

}  // namespace horalo
