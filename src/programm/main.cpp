#include "fenster/hauptfenster.h"
#include "programm/befehlszeile.h"
#include "programm/programm.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Before anything is written, the command line's conversions included.
    horalo::dateigrenze_abfangen();
    // Conversions, help, version and wrong arguments are settled before any
    // window system is touched, so they need no display.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const QStringList eigene = horalo::ohne_qt_optionen(argumente);
    if (horalo::ohne_fenster(eigene))
        return horalo::ohne_fenster_ausfuehren(argc, argv);
    const auto abgelehnt = [](const horalo::fensterstart& start) {
        if (start.fehler.isEmpty())
            return false;
        std::fputs(start.fehler.toLocal8Bit().constData(), stderr);
        return true;
    };
    horalo::fensterstart start = horalo::fenster_argumente(eigene);
    if (abgelehnt(start))
        return horalo::befehl_aufruffehler;

    // QApplication takes Qt's standard options out of what comes before a
    // "--"; the window's parser gets what it left.
    const int vor_strichen = horalo::fuer_qt(argumente);
    int qt_argc = vor_strichen;  // QApplication lowers it by what it takes
    QApplication app(qt_argc, argv);
    start = horalo::fenster_argumente(QCoreApplication::arguments() + argumente.mid(vor_strichen));
    if (abgelehnt(start))
        return horalo::befehl_aufruffehler;
    horalo::programm_einrichten(app);
    horalo::Hauptfenster fenster;
    horalo::symbol_nach_erstem_bild(app, fenster);
    fenster.show();
    if (start.datei)
        fenster.startdateiOeffnen(*start.datei);
    return app.exec();
}
