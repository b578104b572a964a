#include "dokument/kalenderzone.h"

#include <QByteArrayView>
#include <QTimeZone>
#include <QtGlobal>

#include <ctime>

namespace horalo {

std::string kalenderzone(const QByteArray& id)
{
    // right/ counts leap seconds in its zone files, which libical takes for
    // a change of rules in mid-2026; posix/ is a copy of the plain files.
    for (const QByteArrayView vorsatz : {QByteArrayView("right/"), QByteArrayView("posix/")}) {
        if (id.startsWith(vorsatz) && id.size() > vorsatz.size())
            return id.mid(vorsatz.size()).toStdString();
    }
    return id.toStdString();
}

kalenderzeitzone::kalenderzeitzone()
{
    const QByteArray system = QTimeZone::systemTimeZoneId();
    name_ = kalenderzone(system);
    if (name_ == system.toStdString())
        return;
    umgestellt_ = true;
    hatte_ = qEnvironmentVariableIsSet("TZ");
    alt_ = qgetenv("TZ");
    qputenv("TZ", QByteArray::fromStdString(name_));
    tzset();
}

kalenderzeitzone::~kalenderzeitzone()
{
    if (!umgestellt_)
        return;
    if (hatte_)
        qputenv("TZ", alt_);
    else
        qunsetenv("TZ");
    tzset();
}

}  // namespace horalo
