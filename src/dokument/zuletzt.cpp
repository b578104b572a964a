#include "dokument/zuletzt.h"

#include "dokument/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace horalo {

namespace {

const QString dateienSchluessel = QStringLiteral("zuletzt/dateien");
const QString ordnerSchluessel = QStringLiteral("zuletzt/ordner");

}  // namespace

QStringList zuletzt_geoeffnet()
{
    QStringList vorhanden;
    for (const QString& name : einstellungen()->value(dateienSchluessel).toStringList()) {
        if (QFileInfo(name).isFile() && !vorhanden.contains(name))
            vorhanden << name;
        if (vorhanden.size() == zuletzt_hoechstens)
            break;
    }
    return vorhanden;
}

void zuletzt_merken(const QString& name)
{
    const QString absolut = QFileInfo(name).absoluteFilePath();
    const auto s = einstellungen();
    QStringList liste = s->value(dateienSchluessel).toStringList();
    liste.removeAll(absolut);
    liste.prepend(absolut);
    // Files that are missing now may come back (a folder on a stick): kept
    // in the list, only not shown, until newer ones push them out.
    while (liste.size() > zuletzt_hoechstens)
        liste.removeLast();
    s->setValue(dateienSchluessel, liste);
    s->setValue(ordnerSchluessel, QFileInfo(absolut).absolutePath());
}

QString letzter_ordner()
{
    const QString ordner = einstellungen()->value(ordnerSchluessel).toString();
    return QFileInfo(ordner).isDir() ? ordner : QString();
}

}  // namespace horalo
