// Export: the window's side of the PostScript file. The core builds the
// document; here are the dialog, the clock, the locale and the disk.
#include "ui/Unit1.h"

#include "export/psdokument.h"
#include "ui/dateien.h"
#include "ui/kodierung.h"
#include "ui/zeitstempel.h"

#include <QDir>
#include <QMessageBox>

namespace horalo {

void TForm1::portraitClick()
{
    const bool querformat = sender() == landscape_;

    const std::optional<QString> gewaehlt =
        datei_waehlen(saveDialog1(), QStringLiteral("Postscript (*.ps)"));
    if (!gewaehlt)
        return;
    const QString name = endung_ergaenzen(*gewaehlt, QStringLiteral(".ps"));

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
