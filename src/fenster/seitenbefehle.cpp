// The week page's commands: PDF export, printing and print preview, all
// painting the one page of export/seite.h; and the week window beside them.
#include "fenster/Unit1.h"
#include "ui_Unit1.h"

#include "dokument/ausgaben.h"
#include "dokument/kodierung.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"
#include "fenster/fensterplatz.h"
#include "seite/seitenmaler.h"
#include "seite/wochenansicht.h"

#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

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

void TForm1::pdfExportieren()
{
    const std::optional<QString> name =
        exportzielWaehlen({QStringLiteral("Als PDF exportieren"), QStringLiteral("PDF (*.pdf)"),
                           QStringLiteral(".pdf")});
    if (!name)
        return;
    exportSchreiben(*name, pdf_export(tabelle(), titelText()));
}

// One printer for the window's lifetime, so the next print keeps the chosen
// printer and settings; made on first use. Named after the title each time,
// also for the preview, whose print button shows the print dialog too.
QPrinter* TForm1::drucker()
{
    if (!drucker_) {
        drucker_ = new QPrinter(QPrinter::HighResolution);
        drucker_->setPageOrientation(QPageLayout::Landscape);
    }
    drucker_->setDocName(druckname(titelText()));
    return drucker_;
}

void TForm1::drucken()
{
    QPrinter* d = drucker();
    QPrintDialog dialog(d, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing to a file writes it as soon as printing begins.
    if (d->outputFormat() == QPrinter::PdfFormat && !exportzielErlaubt(d->outputFileName()))
        return;
    if (!seite_drucken(*d, tabelle(), nach1252(titelText()), erstellvermerk(zeitstempel())))
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("Der Stundenplan kann nicht gedruckt werden."));
}

void TForm1::seitenansicht()
{
    QPrintPreviewDialog dialog(drucker(), this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog1"));
    dialog.setWindowTitle(QStringLiteral("Seitenansicht"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        seite_drucken(*p, tabelle(), nach1252(titelText()), erstellvermerk(zeitstempel()));
    });
    dialog.exec();
}

void TForm1::wochenansichtAktualisieren()
{
    if (woche_ && woche_->isVisible()) {
        woche_->zeigen(tabelle(), titelText());
        woche_->auswahlSetzen(auswahl());
    }
}

void TForm1::wochenansichtZeigen()
{
    if (!woche_) {
        woche_ = new Wochenansicht(this);
        connect(plan_, &Stundenplan::inhaltGeaendert, this, &TForm1::wochenansichtAktualisieren);
        connect(woche_, &Wochenansicht::eintragGewaehlt, this, &TForm1::eintragZeigen);
        // The list's selection shows in the week, whoever made it.
        connect(ui->eintragListe->selectionModel(), &QItemSelectionModel::selectionChanged, woche_,
                [this] { woche_->auswahlSetzen(auswahl()); });
        // Beside the main window where the screen has room, never over the
        // fields and buttons below the list.
        QWidget* mitte = centralWidget();
        const QRect bedienung(mitte->mapToGlobal(QPoint(0, ui->eintragListe->geometry().bottom() + 1)),
                              mitte->mapToGlobal(mitte->rect().bottomRight()));
        wochenfenster_platzieren(*woche_, *this, bedienung);
    }
    woche_->zeigen(tabelle(), titelText());
    woche_->auswahlSetzen(auswahl());
    woche_->show();
    woche_->raise();
    woche_->activateWindow();
}

}  // namespace horalo
