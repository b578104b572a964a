#pragma once
// The time zone a calendar's times are written and read in.

#include <QByteArray>

#include <string>

namespace horalo {

// The zone a calendar file names for the system's zone `id` (as QTimeZone
// gives it): the zone files under right/ and posix/ are those of the plain
// name, which calendars know and libical reads right.
std::string kalenderzone(const QByteArray& id);

// The system's zone as a calendar names it (kalenderzone of
// QTimeZone::systemTimeZoneId()): the export writes its times in it, the
// import reads every time into it. While the object lives the C library
// keeps that zone's time too: libical turns the zone file's moments into
// dates through it, and in a right/ zone it would shift them by the leap
// seconds. Meanwhile it sets the process's TZ.
class kalenderzeitzone {
public:
    kalenderzeitzone();
    ~kalenderzeitzone();
    kalenderzeitzone(const kalenderzeitzone&) = delete;
    kalenderzeitzone& operator=(const kalenderzeitzone&) = delete;

    const std::string& name() const { return name_; }

private:
    std::string name_;
    bool umgestellt_ = false;
    bool hatte_ = false;
    QByteArray alt_;
};

}  // namespace horalo
