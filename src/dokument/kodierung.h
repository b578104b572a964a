#pragma once
// Windows-1252 and colours at the edge of Qt: the table and the files hold
// Windows-1252 bytes and 0x00BBGGRR values, Qt Unicode and QColor.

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

}  // namespace horalo
