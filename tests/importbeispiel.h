#pragma once
// A small calendar as a university feed sends it, for the tests of the
// import in the window and on the command line, which write it themselves.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace importbeispiel {

// Floating times are local wherever the test runs. Analysis weekly, the
// exercise every other week from the first week on, the seminar three times
// in its own colour, and an exam once.
inline const QByteArray fixture = "BEGIN:VCALENDAR\r\n"
                           "VERSION:2.0\r\n"
                           "PRODID:-//Hochschule//Campus//DE\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:ana@hs\r\n"
                           "SUMMARY:Analysis I (VO)\r\n"
                           "LOCATION:HS A\r\n"
                           "DTSTART:20261012T101500\r\n"
                           "DTEND:20261012T114500\r\n"
                           "RRULE:FREQ=WEEKLY;COUNT=12\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:la@hs\r\n"
                           "SUMMARY:Lineare Algebra\\, Übung\r\n"
                           "LOCATION:HS 1\r\n"
                           "DTSTART:20261014T140000\r\n"
                           "DTEND:20261014T153000\r\n"
                           "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=6\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:se@hs\r\n"
                           "SUMMARY:Physik (SE)\r\n"
                           "LOCATION:R 2.01\r\n"
                           "COLOR:darkblue\r\n"
                           "DTSTART:20261015T081500\r\n"
                           "DTEND:20261015T094500\r\n"
                           "RRULE:FREQ=WEEKLY;COUNT=3\r\n"
                           "END:VEVENT\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:kl@hs\r\n"
                           "SUMMARY:Klausur Analysis\r\n"
                           "DTSTART:20270208T100000\r\n"
                           "DTEND:20270208T120000\r\n"
                           "END:VEVENT\r\n"
                           "END:VCALENDAR\r\n";

// The calendar at the start of a sparse file one byte beyond the 64 MiB the
// import reads.
inline bool riesig_schreiben(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(fixture) == fixture.size()
           && f.resize(qint64{64} * 1024 * 1024 + 1);
}

}  // namespace importbeispiel
