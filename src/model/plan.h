#pragma once
// The timetable: a fixed table of entries, always sorted by weekday and begin.

#include "model/datum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace horalo {

// The weeks of the lecture period an entry is held in. The period's first
// week (Monday to Sunday, holding the first lecture day) is an A-week, the
// next a B-week, and so on: never the parity of the ISO week number.
enum class wochenart : std::uint8_t { jede, A, B };

// Texts hold Windows-1252 bytes, as the timetable files do.
struct plantype {
    std::string Tag;              // "Mo" .. "So"; a file may bring any other text
    std::int32_t Beginn = 0;      // minutes since midnight
    std::int32_t Dauer = 0;       // minutes
    std::string Vorlesung;
    std::string Typ;
    std::string Hoersaal;
    std::string Trennzeichen;
    std::int32_t Farbe = 0;       // 0x00BBGGRR, red in the lowest byte; 0 is black
    wochenart Woche = wochenart::jede;
    // A weekly entry's own first and last date inside the lecture period
    // (a tutorial from the third week on); without them it runs the whole
    // period.
    std::optional<datum> Ab;
    std::optional<datum> Bis;
    // The dates it does not take place on, ascending, each once.
    std::vector<datum> Ausfall;
};

// A sitting on a date instead of a weekday: an exam, an extra sitting, a day
// of a block course, a sitting in another hall. Tag is the abbreviation of
// Datum's weekday; Woche, Ab, Bis and Ausfall mean nothing here.
struct termintype : plantype {
    datum Datum;
};

inline constexpr int plangroesse = 101;
inline constexpr int termingroesse = 500;
// The cancelled dates of one entry and the lecture-free periods of a
// semester: each fits the one line of the file that holds them.
inline constexpr int ausfallgrenze = 150;
inline constexpr int freigrenze = 80;

// The semester the timetable belongs to: its lecture period, the state whose
// holidays count (its abbreviation, "BY"; empty: the nationwide ones) and
// the lecture-free periods. A period that is not set is none.
struct semesterdaten {
    std::optional<datum> von;
    std::optional<datum> bis;
    std::string land;
    std::vector<datumsspanne> frei;

    bool leer() const { return !von && !bis && land.empty() && frei.empty(); }
};

struct plantabelle {
    std::array<plantype, plangroesse> plan{};
    int anzahl = 0;  // plan[0] .. plan[anzahl - 1] are in use, ascending sortwert(Tag, Beginn)
    // At most termingroesse, ascending by date and begin, equal ones in the
    // order they came.
    std::vector<termintype> termine;
    semesterdaten semester;
};

inline constexpr int tage_der_woche = 7;

// "Mo" -> 0 .. "Fr" -> 4, "Sa" -> 5, "So" -> 6, compared exactly; every other
// text gives 0.
int tagindex(std::string_view tag);

// The abbreviation that belongs to tagindex(tag): a text other than the seven
// days reads as "Mo", the day under which it sorts.
std::string_view tagname(std::string_view tag);

// The abbreviation "Mo" .. "So" for a day number 0 .. 6 (as tagindex gives
// it); another number reads as Monday.
std::string_view tagkuerzel(int tag);

// The day's full name, "Montag" .. "Sonntag", for a day number 0 .. 6 (as
// tagindex gives it); headings and what a screen reader says use it.
std::string_view tagesname(int tag);

// The day columns a week of `t` shows: Monday to Friday, grown to Saturday
// or Sunday only while an entry falls on one (a Sunday brings Saturday too).
int tagesspalten(const plantabelle& t);

// Quotients truncate toward zero and remainders take the dividend's sign, so
// the two are inverse for every value. 64 bits, because minutes near the end
// of the 32-bit range give hhmm numbers beyond it.
std::int64_t hhmm_zu_minuten(std::int64_t hhmm);
std::int64_t minuten_zu_hhmm(std::int64_t minuten);

// The editor's text rules: the begin as an hhmm text, in minutes (815 when
// the text is no number, by text_zu_zahl's rule); the duration in minutes,
// 90 when the text is no number.
std::int32_t beginn_aus_text(std::string_view hhmm);
std::int32_t dauer_aus_text(std::string_view minuten);

// Key for the sort order: tagindex(tag) * 5000 + beginn. Wraps like 32-bit
// arithmetic for absurd begin times from hand-edited files instead of
// overflowing.
std::int32_t sortwert(std::string_view tag, std::int32_t beginn);

// Sorts `eintrag` in behind every entry with a key less than or equal to its
// own (so equal keys keep insertion order) and returns its index. A full
// table is left as it is: nothing is returned.
std::optional<int> einfuegen(plantabelle& t, plantype eintrag);

// The index einfuegen would give `eintrag` in `t`: behind every entry with a
// key less than or equal to its own.
int einsortierstelle(const plantabelle& t, const plantype& eintrag);

// Removes plan[i]; an index outside 0 .. anzahl - 1 changes nothing.
void loeschen(plantabelle& t, int i);

// The sitting with Tag set to its date's weekday, sorted in behind every
// sitting of an earlier or the same date and begin; its index. A full list
// is left as it is: nothing is returned.
std::optional<int> termin_einfuegen(plantabelle& t, termintype termin);

// The index termin_einfuegen would give `termin`.
int termin_einsortierstelle(const plantabelle& t, const termintype& termin);

// Removes termine[i]; an index outside the list changes nothing.
void termin_loeschen(plantabelle& t, int i);

// `d` added to the entry's cancelled dates (false when it is there already
// or ausfallgrenze are) or taken out of them (false when it is not there).
bool ausfall_hinzufuegen(plantype& e, const datum& d);
bool ausfall_entfernen(plantype& e, const datum& d);

}  // namespace horalo
