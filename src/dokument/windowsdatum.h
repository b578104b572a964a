#pragma once
// The user's date and time formats on Windows, without Qt, so that the core's
// Windows check (scripts/windows-kern) builds and runs this very code.

#include <ctime>
#include <string>

namespace horalo {

// `lokal` as the user's short date (LOCALE_SSHORTDATE) and long time
// (LOCALE_STIMEFORMAT) write it, joined by the core's rule (the date alone at
// midnight), in UTF-8. Windows only.
std::string windows_datum_text(const std::tm& lokal);

}  // namespace horalo
