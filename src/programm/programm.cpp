#include "programm/programm.h"

#include "programm/sprache.h"

#include <QApplication>

#include <csignal>

namespace horalo {

void dateigrenze_abfangen()
{
#ifdef SIGXFSZ
    // By default a write past the limit ends the process, window and unsaved
    // timetable with it; ignored, the write fails with EFBIG and Save or
    // Export says so, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool programm_einrichten(QApplication& app)
{
    // Ties the window to its desktop entry (Wayland app id, docks, task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.horalo.Horalo"));
    return deutsch_einrichten(app);
}

}  // namespace horalo
