#include "ui/ausgaben.h"

#include "export/psdokument.h"
#include "ui/kodierung.h"
#include "ui/zeitstempel.h"

namespace horalo {

std::string postscript_export(plantabelle& t, const QString& titel, bool querformat)
{
    const std::string kopf = zeitstempel();
    const std::string raster = zeitstempel();
    return ps_dokument(t, nach1252(titel), kopf, raster, querformat);
}

}  // namespace horalo
