#include "programm/programm.h"

#include "programm/sprache.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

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

namespace {

// Waits for the window's first paint, then sets the icon right after it.
class erstes_bild : public QObject {
public:
    erstes_bild(QApplication& app, QWidget& fenster) : QObject(&fenster), app_(app)
    {
        fenster.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QIcon symbol;
                for (const int groesse : {16, 24, 32, 48, 64})
                    symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
                app_.setWindowIcon(symbol);
                deleteLater();
            });
        }
        return false;
    }

private:
    QApplication& app_;
};

}  // namespace

void symbol_nach_erstem_bild(QApplication& app, QWidget& fenster)
{
    new erstes_bild(app, fenster);
}

}  // namespace horalo
