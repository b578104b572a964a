#pragma once
// The bytes of the PostScript and calendar exports, made from a table and its
// title: the window's commands and the command line write exactly the same
// files.

#include "dokument/kalendertage.h"
#include "kalender/kalender.h"
#include "model/plan.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace horalo {

// The PostScript document, with the clock read for its header and once more
// for its creation note.
std::string postscript_export(const plantabelle& t, const QString& titel, bool querformat);

// The iCalendar file for the lecture period `von` .. `bis` (both lecture
// days), in the system's time zone, stamped with the clock's time; dates on
// a holiday of `land` (without one: the nationwide holidays) or inside one of
// `frei` are left out. Its `bytes` are the file; the entries it has no event
// for are listed with the reason (kalender_bericht says it in German).
kalenderdatei kalender_export(const plantabelle& t, const QString& titel, QDate von, QDate bis,
                              std::optional<bundesland> land, const std::vector<freie_zeit>& frei,
                              const kalenderwahl& wahl = {});

// What the user is told after a calendar export: how many and which entries
// have no event, and why; and when the zone is unknown, how the times are
// meant. Empty when there is nothing to say.
QString kalender_bericht(const plantabelle& t, const kalenderdatei& datei);

}  // namespace horalo
