#pragma once
// The bytes of each kind of export, made from a table and its title: the
// window's commands and the command line write exactly the same files.

#include "kalender/kalender.h"
#include "model/plan.h"

#include <QDate>
#include <QString>

#include <string>

namespace horalo {

// The PostScript document, with the clock read for its header and once more
// for its creation note.
std::string postscript_export(const plantabelle& t, const QString& titel, bool querformat);

// The iCalendar file for the lecture period `von` .. `bis` (both lecture
// days), in the system's time zone, stamped with the clock's time. Its
// `bytes` are the file; the entries it has no event for are listed with the
// reason (kalender_bericht says it in German).
kalenderdatei kalender_export(const plantabelle& t, const QString& titel, QDate von, QDate bis);

// The zone a calendar file names for the system's zone `id` (as QTimeZone
// gives it): the zone files under right/ and posix/ are those of the plain
// name, which calendars know and libical reads right.
std::string kalenderzone(const QByteArray& id);

// The system's zone as a calendar names it: kalenderzone of
// QTimeZone::systemTimeZoneId(). The export writes its times in it, the
// import reads every time into it.
std::string lokale_kalenderzone();

// What the user is told after a calendar export: how many and which entries
// have no event, and why; and when the zone is unknown, how the times are
// meant. Empty when there is nothing to say.
QString kalender_bericht(const plantabelle& t, const kalenderdatei& datei);

// The lecture period most semesters have that is running on `heute`, or else
// the next one: the default of the calendar export.
struct vorlesungstage {
    QDate von;
    QDate bis;
};
vorlesungstage uebliche_vorlesungstage(QDate heute);

// The days a calendar export may cover, in its dialog and on the command
// line: far enough for any semester; beyond them libical writes no sound
// dates.
vorlesungstage moegliche_tage();
bool moeglicher_tag(QDate tag);

// What the calendar export suggests on `heute`, in its dialog and on the
// command line: the period chosen last while it has not ended; after it, the
// usual period of the semester running or coming.
vorlesungstage vorgeschlagene_tage(QDate heute);

// Remembers the period chosen in the dialog, for the next suggestion.
void tage_merken(QDate von, QDate bis);

}  // namespace horalo
