#pragma once
// Windows-1252 at the edge of the widgets: the table and the files hold
// Windows-1252 bytes, the widgets Unicode.

#include <QString>

#include <string>

namespace horalo {

QString von1252(const std::string& bytes);
std::string nach1252(const QString& text);

// True when every character of `text` has a Windows-1252 code.
bool in1252_darstellbar(const QString& text);

}  // namespace horalo
