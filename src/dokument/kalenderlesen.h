#pragma once
// An iCalendar file from the disk read as weekly entries in the system's
// time zone: the window's import and the command line read it the same way,
// and say the same about what it leaves out.

#include "kalender/kalenderimport.h"
#include "model/plan.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace horalo {

class Stundenplan;

// A file beyond this is no timetable feed (100,000 events are 29 MB), and is
// not read into memory.
inline constexpr qint64 kalender_hoechstgroesse = qint64{64} * 1024 * 1024;

struct kalendereinlesung {
    importergebnis ergebnis;
    // German, with a full stop: the file was not read (missing, no regular
    // file, a read error, too large) or is no calendar. Empty otherwise.
    QString fehler;
};

// A name ending in .ics, in any case: a calendar to import, never a
// timetable file to open.
bool ist_kalenderdatei(const QString& name);

// A regular file that begins as an iCalendar file does ("BEGIN:VCALENDAR",
// after a byte-order mark and blank lines): a file given to the window or
// dropped onto it that is one is imported, so that Save cannot later put a
// timetable in its place. A timetable file keeps opening, whatever its name.
bool beginnt_als_kalender(const QString& name);

// Reads `name` as Open reads a timetable file (a regular file only, in
// pieces) and imports it, in this process; at most kalender_hoechstgroesse
// bytes. The reader process's job: see kalender_einlesen.
kalendereinlesung kalender_hier_einlesen(const QString& name);

// The same through the reader process, with its limits, waiting for it
// (leserprozess.h): the way every calendar from outside is read.
kalendereinlesung kalender_einlesen(const QString& name);

// "Klausur Analysis, Mo 08.02.2027 10:00: einzelner Termin".
QString ausgelassen_text(const ausgelassenes& a);

// "9.447 weitere, nicht einzeln genannt": what is left out beyond the ones
// named; empty when every one is named.
QString ungenannt_text(const importergebnis& r);

// The command line's "zugleich" message for a calendar given as input.
QString kalender_zugleich_meldung(const QString& kalender);

// Why an import brings no entry, naming the calendar; the output `ausgabe`
// is then not written.
QString kein_eintrag_meldung(const importergebnis& r, const QString& kalender, const QString& ausgabe);

// What the user is told when the system's zone is unknown to libical and the
// times were read in UTC; empty when it is known.
QString zeitzonen_hinweis(const importergebnis& r);

}  // namespace horalo
