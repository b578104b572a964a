// Export: the window's side of the PostScript file. The core builds the
// document; here are the dialog, the clock, the locale and the disk.
#include "ui/Unit1.h"

#include "export/psdokument.h"
#include "ui/dateien.h"
#include "ui/kodierung.h"
#include "ui/zeitstempel.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace horalo {

namespace {

// The save dialog is shared with Save and, like one dialog, offers the name
// chosen last by either command (the property Save keeps it under).
constexpr const char* letzterName = "horaloLetzterName";

}  // namespace

void TForm1::portraitClick()
{
    const bool querformat = sender() == landscape_;

    SaveDialog1->setNameFilter(QStringLiteral("Postscript (*.ps)"));
    SaveDialog1->setDefaultSuffix(QString());
    const QString letzter = SaveDialog1->property(letzterName).toString();
    if (!letzter.isEmpty())
        SaveDialog1->selectFile(letzter);
    if (SaveDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList gewaehlt = SaveDialog1->selectedFiles();
    if (gewaehlt.isEmpty() || gewaehlt.first().isEmpty())
        return;
    SaveDialog1->setProperty(letzterName, gewaehlt.first());
    const QString name = endung_ergaenzen(gewaehlt.first(), QStringLiteral(".ps"));

    // The clock is read for the header and once more for the creation note.
    const std::string kopf = zeitstempel();
    const std::string raster = zeitstempel();
    const std::string dokument = ps_dokument(tabelle_, nach1252(titelText()), kopf, raster, querformat);
    if (!sicher_schreiben(name, dokument)) {
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                  .arg(QDir::toNativeSeparators(name)));
    }
}

}  // namespace horalo
