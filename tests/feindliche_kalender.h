#pragma once
// Calendar files made to take a reader down: each is made here, not stored,
// and read by the import's tests, the window's, the command line's and the
// benchmark. Standard C++ only.

#include <cstdio>
#include <string>

namespace feindlich {

inline std::string kopf()
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Feindlich//DE\r\n";
}

// Components 280,000 deep inside the calendar (3.9 MB).
inline std::string verschachtelt(int tiefe = 280000)
{
    std::string ics = kopf();
    ics.reserve(static_cast<std::size_t>(tiefe) * 14 + 64);
    for (int i = 0; i < tiefe; ++i)
        ics += "BEGIN:X\r\n";
    for (int i = 0; i < tiefe; ++i)
        ics += "END:X\r\n";
    return ics + "END:VCALENDAR\r\n";
}

// A weekly lecture whose zone has a rule of every month, day, hour and
// minute: libical would expand a change of offset for each.
inline std::string zonenregel()
{
    return kopf() +
           "BEGIN:VTIMEZONE\r\nTZID:Feind/Zone\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
           "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n"
           "RRULE:FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;BYMONTHDAY=1,2,3,4,5,6,7,8,9,"
           "10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31;BYHOUR=0,1,2,3,4,"
           "5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23;BYMINUTE=0,1,2,3,4,5,6,7,8,9,10,"
           "11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,"
           "39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59\r\n"
           "END:STANDARD\r\nEND:VTIMEZONE\r\n"
           "BEGIN:VEVENT\r\nUID:zone@test\r\nDTSTART;TZID=Feind/Zone:20261012T101500\r\n"
           "DURATION:PT1H30M\r\nRRULE:FREQ=WEEKLY;COUNT=10\r\nSUMMARY:Analysis I\r\nEND:VEVENT\r\n"
           "END:VCALENDAR\r\n";
}

// One event with the same daily rule of 1000 dates `zeilen` times
// (35,000: 870 KB; 117,000: 2.9 MB).
inline std::string gleiche_regeln(int zeilen = 117000)
{
    std::string ics = kopf() +
                      "BEGIN:VEVENT\r\nUID:regeln@test\r\nDTSTART:20261012T081500Z\r\n"
                      "DURATION:PT1H30M\r\nSUMMARY:Analysis I\r\n";
    for (int i = 0; i < zeilen; ++i)
        ics += "RRULE:FREQ=DAILY;COUNT=1000\r\n";
    return ics + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Ordinary-looking series of 1000 daily dates each, every one of its own
// time (8,000: 1.2 MB).
inline std::string viele_reihen(int reihen = 8000)
{
    std::string ics = kopf();
    for (int i = 0; i < reihen; ++i) {
        const int minute = i % (24 * 60);
        char zeile[256];
        std::snprintf(zeile, sizeof zeile,
                      "BEGIN:VEVENT\r\nUID:%d@t\r\nDTSTART:2026%02d%02dT%02d%02d00Z\r\n"
                      "DURATION:PT45M\r\nRRULE:FREQ=DAILY;COUNT=1000\r\nSUMMARY:R%d\r\nEND:VEVENT\r\n",
                      i, 1 + (i / 1440) % 12, 1 + (i / 17280) % 28, minute / 60, minute % 60, i);
        ics += zeile;
    }
    return ics + "END:VCALENDAR\r\n";
}

// A weekly lecture whose `eigenschaft` line ("SUMMARY", "LOCATION", "UID",
// "RRULE") is `laenge` bytes long, on one line.
inline std::string lange_zeile(const char* eigenschaft, std::size_t laenge = 20u << 20)
{
    std::string ics = kopf() + "BEGIN:VEVENT\r\nDTSTART:20261012T081500Z\r\nDURATION:PT1H30M\r\n";
    const std::string name = eigenschaft;
    std::string wert;
    if (name == "RRULE") {
        wert = "FREQ=WEEKLY;COUNT=10;BYDAY=MO";
        while (wert.size() < laenge)
            wert += ",MO";
    } else {
        wert.assign(laenge, 'x');
    }
    if (name != "RRULE")
        ics += "RRULE:FREQ=WEEKLY;COUNT=10\r\n";
    if (name != "SUMMARY")
        ics += "SUMMARY:Analysis I\r\n";
    if (name != "UID")
        ics += "UID:lang@test\r\n";
    ics += name + ':' + wert + "\r\n";
    return ics + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// A weekly lecture from October to February named in the leap-second zone.
inline std::string schaltsekundenzone(const char* vorsatz = "right/")
{
    return kopf() + "BEGIN:VEVENT\r\nUID:rechts@test\r\nDTSTART;TZID=" + vorsatz +
           "Europe/Berlin:20261012T101500\r\nDURATION:PT1H30M\r\nRRULE:FREQ=WEEKLY;COUNT=20\r\n"
           "SUMMARY:Analysis I\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// As many of the smallest events as fit in `bytes`: each is read by libical
// and left out (no duration).
inline std::string winzige_ereignisse(std::size_t bytes)
{
    std::string ics = kopf();
    const std::string ereignis = "BEGIN:VEVENT\r\nDTSTART:20261012T081500Z\r\nEND:VEVENT\r\n";
    ics.reserve(bytes);
    while (ics.size() + ereignis.size() + 15 <= bytes)
        ics += ereignis;
    return ics + "END:VCALENDAR\r\n";
}

// A calendar that brings no entry.
inline std::string leer()
{
    return kopf() + "END:VCALENDAR\r\n";
}

}  // namespace feindlich
