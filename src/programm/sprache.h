#pragma once
// German throughout: Qt's own dialogs and buttons included, whatever the
// user's locale says.

class QCoreApplication;

namespace horalo {

// Loads Qt's German translation and makes German the default locale. Returns
// false when the translation is not installed (the program still runs).
bool deutsch_einrichten(QCoreApplication& app);

}  // namespace horalo
