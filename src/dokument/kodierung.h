#pragma once
// Windows-1252 and colours at the edge of Qt: the table and the files hold
// Windows-1252 bytes and 0x00BBGGRR values, Qt Unicode and QColor. And the
// core's fixed names as Qt text.

#include "kalender/feiertage.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>

namespace horalo {

QString von1252(const std::string& bytes);
std::string nach1252(const QString& text);

// True when every character of `text` has a Windows-1252 code.
bool in1252_darstellbar(const QString& text);

// 0x00BBGGRR, red in the lowest byte. Bits above the 24 colour bits, which a
// hand-edited file may bring, are ignored here.
QColor farbe_zu_qcolor(std::int32_t farbe);
std::int32_t qcolor_zu_farbe(const QColor& farbe);

// The title of a timetable that has none: a fresh window's, that of a file
// without one, that of a calendar converted on the command line.
QString standardtitel();

// The state's abbreviation, "BY".
QString land_kuerzel(bundesland land);

}  // namespace horalo
