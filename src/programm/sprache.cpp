/*
 * Sets the German default locale before it loads Qt's translation, so formatting is German even
 * when the load fails; the translator that is installed stays owned by the application object.
 */
#include "programm/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace horalo {

bool deutsch_einrichten(QCoreApplication& app)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    auto* uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return app.installTranslator(uebersetzung);
}

}  // namespace horalo
