// Export: the window's side of the exported files. The core builds the
// documents; here are the dialog, the disk and the messages.
#include "fenster/Unit1.h"

#include "dokument/ausgaben.h"
#include "dokument/dateien.h"
#include "fenster/dateidialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace horalo {

std::optional<QString> TForm1::exportzielWaehlen(const exportdialog& wie)
{
    // "Wintersemester.pdf" for Wintersemester.ini: the file's own name would
    // become "Wintersemester.ini.pdf".
    const QString stamm = QFileInfo(plan_->datei()).completeBaseName();
    const QString vorschlag = wie.eigenerName && !stamm.isEmpty() ? stamm + wie.endung : QString();
    const std::optional<QString> gewaehlt =
        datei_waehlen(speicherdialog(), wie.filter, wie.nurName, wie.titel, vorschlag);
    if (!gewaehlt)
        return std::nullopt;
    const QString name = endung_ergaenzen(*gewaehlt, wie.endung);
    if (!exportzielErlaubt(name))
        return std::nullopt;
    // Exporting again after a change replaces the last export without asking.
    if (!ersetzenErlaubt(name, letztesExportziel_))
        return std::nullopt;
    return name;
}

bool TForm1::exportSchreiben(const QString& name, const std::string& bytes)
{
    // An empty document is none (a PDF that could not be made): the old file
    // stays, as for any other failed export.
    if (!bytes.empty() && sicher_schreiben(name, bytes)) {
        letztesExportziel_ = name;
        return true;
    }
    QMessageBox::critical(this, QStringLiteral("Horalo"),
                          QStringLiteral("Datei %1 kann nicht erstellt werden.")
                              .arg(QDir::toNativeSeparators(name)));
    return false;
}

void TForm1::postscriptExportieren(bool querformat)
{
    // The name chosen last, as the PostScript export always offered it.
    const std::optional<QString> name =
        exportzielWaehlen({QStringLiteral("Exportieren"), QStringLiteral("Postscript (*.ps)"),
                           QStringLiteral(".ps"), true, false});
    if (!name)
        return;
    exportSchreiben(*name, postscript_export(tabelle(), titelText(), querformat));
}

void TForm1::hochformatExportieren()
{
    postscriptExportieren(false);
}

void TForm1::querformatExportieren()
{
    postscriptExportieren(true);
}

}  // namespace horalo
