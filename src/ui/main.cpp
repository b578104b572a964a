#include "ui/Unit1.h"
#include "ui/befehlszeile.h"
#include "ui/programm.h"

#include <QApplication>
#include <QIcon>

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
    if (horalo::ohne_fenster(argumente))
        return horalo::ohne_fenster_ausfuehren(argc, argv);
    const horalo::fensterstart start = horalo::fenster_argumente(argumente);
    if (!start.fehler.isEmpty()) {
        std::fputs(start.fehler.toLocal8Bit().constData(), stderr);
        return horalo::befehl_aufruffehler;
    }

    QApplication app(argc, argv);
    horalo::programm_einrichten(app);
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
    app.setWindowIcon(symbol);
    horalo::TForm1 Form1;
    Form1.show();
    if (start.datei)
        Form1.startdateiOeffnen(*start.datei);
    return app.exec();
}
