#pragma once
// The bytes of each kind of export, made from a table and its title: the
// window's commands and the command line write exactly the same files.

#include "kalender/kalender.h"
#include "model/plan.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace horalo {

// The PostScript document, with the clock read for its header and once more
// for its creation note.
std::string postscript_export(const plantabelle& t, const QString& titel, bool querformat);

// Days without lectures inside a lecture period, both ends included.
struct freie_zeit {
    QDate von;
    QDate bis;
};
bool operator==(const freie_zeit& a, const freie_zeit& b);

// The iCalendar file for the lecture period `von` .. `bis` (both lecture
// days), in the system's time zone, stamped with the clock's time; dates on
// a holiday of `land` (without one: the nationwide holidays) or inside one of
// `frei` are left out. Its `bytes` are the file; the entries it has no event
// for are listed with the reason (kalender_bericht says it in German).
kalenderdatei kalender_export(const plantabelle& t, const QString& titel, QDate von, QDate bis,
                              std::optional<bundesland> land, const std::vector<freie_zeit>& frei,
                              const kalenderwahl& wahl = {});

// The zone a calendar file names for the system's zone `id` (as QTimeZone
// gives it): the zone files under right/ and posix/ are those of the plain
// name, which calendars know and libical reads right.
std::string kalenderzone(const QByteArray& id);

// The system's zone as a calendar names it (kalenderzone of
// QTimeZone::systemTimeZoneId()): the export writes its times in it, the
// import reads every time into it. While the object lives the C library
// keeps that zone's time too: libical turns the zone file's moments into
// dates through it, and in a right/ zone it would shift them by the leap
// seconds.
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

// The lecture-free periods the calendar dialog suggests for the period
// `von` .. `bis`: those remembered with that very period; else, for a winter
// semester (a period starting in September, October or November that
// reaches 24 December), the Christmas break from 24 December to 6 January;
// else none.
std::vector<freie_zeit> vorgeschlagene_freie_zeiten(QDate von, QDate bis);

// The free period as the dialog lists it and the command line takes it.
QString freie_zeit_text(const freie_zeit& f);        // "24.12.2026 – 06.01.2027"
QString freie_zeit_iso(const freie_zeit& f);         // "2026-12-24:2027-01-06"
std::optional<freie_zeit> freie_zeit_aus_iso(const QString& text);  // days outside moegliche_tage: none

// Remembers the period chosen in the dialog and its free periods, for the
// next suggestion.
void tage_merken(QDate von, QDate bis, const std::vector<freie_zeit>& frei);

// The state chosen last in the calendar dialog (none: only the nationwide
// holidays), and remembering it.
std::optional<bundesland> gemerktes_land();
void land_merken(std::optional<bundesland> land);

}  // namespace horalo
