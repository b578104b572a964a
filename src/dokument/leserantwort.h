#pragma once
// What the reader process (horalo-kalenderleser) hands back: the preview's
// entries and what is left out with its reasons, as a few lines of plain
// text. The window trusts none of it before it has been checked here.

#include "dokument/kalenderlesen.h"

#include <QByteArray>

#include <optional>

namespace horalo {

// The answer to a reading, ending in a line of its own that says it is whole.
QByteArray antwort_schreiben(const kalendereinlesung& gelesen);

// The answer read back; nothing when it is incomplete or anything in it is
// out of range (more entries than a table holds, a number no entry has, a
// text longer than a reader writes).
std::optional<kalendereinlesung> antwort_lesen(const QByteArray& antwort);

// No answer is longer: 101 entries and the reasons named, with room.
inline constexpr qsizetype antwort_hoechstgroesse = qsizetype{32} * 1024 * 1024;

}  // namespace horalo
