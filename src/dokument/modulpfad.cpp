#include "dokument/modulpfad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace horalo {

QString modulpfad(const QString& datei)
{
    const QString hier = QCoreApplication::applicationDirPath();
    const QString daneben = hier + QLatin1Char('/') + datei;
    if (QFileInfo::exists(daneben))
        return daneben;
    return QDir::cleanPath(hier + QStringLiteral("/" HORALO_LESER_RELATIV "/") + datei);
}

}  // namespace horalo
