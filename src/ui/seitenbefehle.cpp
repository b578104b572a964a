// The week page's commands: PDF export, printing, print preview and the week
// window, all painting the one page of export/seite.h.
#include "ui/Unit1.h"
#include "ui_Unit1.h"

#include "export/psdokument.h"
#include "ui/ausgaben.h"
#include "ui/kodierung.h"
#include "ui/seitenmaler.h"
#include "ui/wochenansicht.h"
#include "ui/zeitstempel.h"

#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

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

// Right behind the two PostScript exports, whatever follows them.
void TForm1::seitenbefehleEinrichten()
{
    const QList<QAction*> eintraege = ui->Datei->actions();
    const qsizetype hinter = eintraege.indexOf(landscape_) + 1;
    QAction* vor = hinter > 0 && hinter < eintraege.size() ? eintraege[hinter] : nullptr;
    const auto neu = [this, vor](const QString& text, const QString& name) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        ui->Datei->insertAction(vor, a);
        return a;
    };
    pdf_ = neu(QStringLiteral("Als &PDF exportieren..."), QStringLiteral("pdf"));
    drucken_ = neu(QStringLiteral("&Drucken..."), QStringLiteral("drucken"));
    drucken_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    seitenansicht_ = neu(QStringLiteral("Seitenansicht..."), QStringLiteral("seitenansicht"));
    wochenansicht_ = neu(QStringLiteral("&Wochenansicht"), QStringLiteral("wochenansicht"));
}

void TForm1::pdfClick()
{
    const std::optional<QString> name =
        exportzielWaehlen(QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!name)
        return;
    exportSchreiben(*name, pdf_export(tabelle_, titelText()));
}

// One printer for the window's lifetime, so the next print keeps the chosen
// printer and settings; made on first use. Named after the title each time,
// also for the preview, whose print button shows the print dialog too.
QPrinter* TForm1::drucker()
{
    if (!Drucker) {
        Drucker = new QPrinter(QPrinter::HighResolution);
        Drucker->setPageOrientation(QPageLayout::Landscape);
    }
    Drucker->setDocName(druckname(titelText()));
    return Drucker;
}

void TForm1::druckenClick()
{
    QPrinter* d = drucker();
    QPrintDialog dialog(d, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!seite_drucken(*d, tabelle_, nach1252(titelText()), erstellvermerk(zeitstempel())))
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("Der Stundenplan kann nicht gedruckt werden."));
}

void TForm1::seitenansichtClick()
{
    QPrintPreviewDialog dialog(drucker(), this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog1"));
    dialog.setWindowTitle(QStringLiteral("Seitenansicht"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        seite_drucken(*p, tabelle_, nach1252(titelText()), erstellvermerk(zeitstempel()));
    });
    dialog.exec();
}

void TForm1::wochenansichtAktualisieren()
{
    if (Wochenansicht1 && Wochenansicht1->isVisible())
        Wochenansicht1->zeigen(tabelle_, titelText());
}

void TForm1::wochenansichtClick()
{
    if (!Wochenansicht1) {
        Wochenansicht1 = new Wochenansicht(this);
        connect(this, &TForm1::tabelleGeaendert, this, &TForm1::wochenansichtAktualisieren);
        connect(ui->titel, &QLineEdit::textChanged, this, &TForm1::wochenansichtAktualisieren);
        connect(Wochenansicht1, &Wochenansicht::eintragDoppelklick, this, &TForm1::eintragZeigen);
        // Beside the main window where the screen has room.
        QPoint ort = frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* s = screen()) {
            const QRect frei = s->availableGeometry();
            if (ort.x() + Wochenansicht1->width() > frei.right())
                ort.setX(std::max(frei.left(), frei.right() - Wochenansicht1->width()));
        }
        Wochenansicht1->move(ort);
    }
    Wochenansicht1->zeigen(tabelle_, titelText());
    Wochenansicht1->show();
    Wochenansicht1->raise();
    Wochenansicht1->activateWindow();
}

}  // namespace horalo
