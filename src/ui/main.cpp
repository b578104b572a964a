#include "ui/Unit1.h"
#include "ui/sprache.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to its desktop entry (Wayland app id, docks, task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.horalo.Horalo"));
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64})
        symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
    app.setWindowIcon(symbol);
    horalo::deutsch_einrichten(app);
    horalo::TForm1 Form1;
    Form1.show();
    return app.exec();
}
