#pragma once
// The text of one line of the entry list. The list uses a fixed-pitch font, so
// the blanks that these functions add line the columns up.

#include "model/plan.h"

#include <cstdint>
#include <string>

namespace horalo {

// Decimal text with a "0" in front when n < 10 (so -5 gives "0-5").
std::string zweistellig(std::int64_t n);

// Appends blanks up to `breite` characters; a longer text is never cut.
std::string auffuellen(std::string text, std::size_t breite);

// The kind as the list, the page and the week window show it: "V", and for
// an entry held every other week "V A" or "V B"; an entry held every week
// shows its kind alone.
std::string typ_mit_woche(const plantype& eintrag);

// "jede Woche", "A-Woche", "B-Woche", as the week choice, the import's
// preview and the screen reader name it.
std::string_view wochenart_text(wochenart woche);

// "Mo 08:15-09:45 (90 min)  Diffnum V / Audimax"; hours are not wrapped at
// midnight. Windows-1252 bytes, like the entry's texts.
std::string zeile(const plantype& eintrag);

// The sitting in the list's line form with its date in front:
// "Mo 08.02.2027 10:00-12:00 (120 min)  Analysis I Klausur / HS 1".
std::string terminzeile(const termintype& termin);

}  // namespace horalo
