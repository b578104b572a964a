#pragma once
// File helpers of the window's commands.

#include <QString>

#include <string>

namespace horalo {

// Appends `endung` (".ini", ".ps") unless the last path component already ends
// in exactly that extension: the part from its last "." on, compared with case.
QString endung_ergaenzen(const QString& name, const QString& endung);

// Writes `bytes` to a temporary file beside `name` that replaces it only when
// complete, so a failed write leaves an existing file byte for byte as it was.
bool sicher_schreiben(const QString& name, const std::string& bytes);

}  // namespace horalo
