#pragma once
// The semester a timetable file carries, as the calendar dialog and the
// command line take it: the file's values where they are set, each replaced
// by what the user gives instead.

#include "dokument/kalendertage.h"
#include "kalender/feiertage.h"
#include "model/plan.h"

#include <QDate>

#include <optional>
#include <vector>

namespace horalo {

QDate als_qdate(const datum& d);
datum aus_qdate(QDate d);

// The file's lecture period when both of its days are set and exist, in
// order and within moegliche_tage; else none.
std::optional<vorlesungstage> gespeicherte_tage(const semesterdaten& s);
// The file's state (an abbreviation of another text is none).
std::optional<bundesland> gespeichertes_land(const semesterdaten& s);
// The file's free periods that the dialog can show (days inside
// moegliche_tage, in order).
std::vector<freie_zeit> gespeicherte_freie_zeiten(const semesterdaten& s);

// What the calendar dialog stores in the timetable.
semesterdaten semester_aus(const vorlesungstage& tage, std::optional<bundesland> land,
                           const std::vector<freie_zeit>& frei);

}  // namespace horalo
