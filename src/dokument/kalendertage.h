#pragma once
// The days of a calendar export: its lecture period, the free periods inside
// it, the days a calendar may cover, and how a period is written and read.

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

namespace horalo {

// A lecture period, both ends included.
struct vorlesungstage {
    QDate von;
    QDate bis;
};

// Days without lectures inside a lecture period, both ends included.
struct freie_zeit {
    QDate von;
    QDate bis;
};
bool operator==(const freie_zeit& a, const freie_zeit& b);

// The days a calendar export may cover, in its dialog and on the command
// line: far enough for any semester; beyond them libical writes no sound
// dates.
vorlesungstage moegliche_tage();
bool moeglicher_tag(QDate tag);

// A day written JJJJ-MM-TT, exactly: no other form, no day that does not
// exist.
std::optional<QDate> iso_tag(const QString& text);

// The free period as the dialog lists it, and as the command line takes it
// and the settings keep it.
QString freie_zeit_text(const freie_zeit& f);  // "24.12.2026 – 06.01.2027"
QString freie_zeit_iso(const freie_zeit& f);   // "2026-12-24:2027-01-06"

// Why a text is no free period.
enum class zeitfehler {
    form,        // not JJJJ-MM-TT:JJJJ-MM-TT
    ausserhalb,  // a day outside moegliche_tage
    verkehrt,    // the last day before the first
};
// Reads the form freie_zeit_iso writes.
std::variant<freie_zeit, zeitfehler> freie_zeit_lesen(const QString& text);

}  // namespace horalo
