#pragma once
// Calendar dates as plain values, so the timetable and the calendar export
// need no clock and no toolkit: the caller says which days it means.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horalo {

// A day of the proleptic Gregorian calendar.
struct datum {
    int jahr = 1970;
    int monat = 1;  // 1 .. 12
    int tag = 1;    // 1 .. days of the month
};

bool operator==(const datum& a, const datum& b);
bool operator!=(const datum& a, const datum& b);
bool operator<(const datum& a, const datum& b);
bool operator<=(const datum& a, const datum& b);

// True for a day that exists (30 February does not), years 1 .. 9999.
bool gueltig(const datum& d);

// Days since 1970-01-01 (negative before), and back.
std::int64_t tagnummer(const datum& d);
datum aus_tagnummer(std::int64_t nummer);

// 0 = Monday .. 6 = Sunday, the order of tagindex.
int wochentag(const datum& d);

// The first day on or after `ab` that falls on `tag` (0 = Monday).
datum naechster_wochentag(const datum& ab, int tag);

// Days from `von` to `bis`, both included (a lecture-free period).
struct datumsspanne {
    datum von;
    datum bis;
};
bool operator==(const datumsspanne& a, const datumsspanne& b);

// "2027-02-08", as the timetable file writes a date: four digits of year.
std::string datum_text(const datum& d);

// The date of a "JJJJ-MM-TT" text, exactly so (blanks around it allowed); a
// day that does not exist or any other text is none.
std::optional<datum> datum_aus_text(std::string_view text);

// "08.02.2027", as lists and messages show a date.
std::string datum_anzeige(const datum& d);

}  // namespace horalo
