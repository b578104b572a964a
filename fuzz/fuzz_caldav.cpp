// A CalDAV server's multistatus answer, read as the sync reads every
// PROPFIND and REPORT: whatever a server sends, the reader ends without a
// fault (ASan, UBSan) and within the time limit. Qt's reader bounds the
// expansion of a DTD's entities itself.
#include "abgleich/caldav.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray xml(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    std::vector<horalo::dav_antwort> antworten;
    QByteArray token;
    horalo::multistatus_lesen(xml, antworten, &token);
    return 0;
}
