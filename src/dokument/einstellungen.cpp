/*
 * Opens the user's INI settings through a new QSettings on each call; the caller owns the object.
 */
#include "dokument/einstellungen.h"

#include <QSettings>

namespace horalo {

std::unique_ptr<QSettings> einstellungen()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Horalo"), QStringLiteral("Horalo"));
}

}  // namespace horalo
