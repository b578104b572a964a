// Export: the window's side of the exported files. The core builds the
// documents; here are the dialog, the disk and the messages.
#include "fenster/Unit1.h"

#include "dokument/ausgaben.h"
#include "dokument/dateien.h"
#include "fenster/dateidialog.h"

#include <QDir>
#include <QMessageBox>

namespace horalo {

std::optional<QString> TForm1::exportzielWaehlen(const QString& filter, const QString& endung,
                                                bool nurName)
{
    const std::optional<QString> gewaehlt = datei_waehlen(speicherdialog(), filter, nurName);
    if (!gewaehlt)
        return std::nullopt;
    const QString name = endung_ergaenzen(*gewaehlt, endung);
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
    const std::optional<QString> name =
        exportzielWaehlen(QStringLiteral("Postscript (*.ps)"), QStringLiteral(".ps"), true);
    if (!name)
        return;
    exportSchreiben(*name, postscript_export(tabelle(), titelText(), querformat));
}

}  // namespace horalo

namespace horalo {

void TForm1::hochformatExportieren()
{
    postscriptExportieren(false);
}

void TForm1::querformatExportieren()
{
    postscriptExportieren(true);
}

}  // namespace horalo
