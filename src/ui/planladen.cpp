#include "ui/planladen.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace horalo {

geladener_plan plan_laden(const QString& name)
{
    planleser leser;
    QFile datei(name);
    if (QFileInfo(name).isFile() && datei.open(QIODevice::ReadOnly)) {
        QByteArray stueck(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 n = datei.read(stueck.data(), stueck.size());
            if (n <= 0)
                break;
            leser.lesen(std::string_view(stueck.constData(), static_cast<std::size_t>(n)));
        }
    }
    return leser.fertig();
}

}  // namespace horalo
