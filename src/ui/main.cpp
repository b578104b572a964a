#include "ui/Unit1.h"
#include "ui/sprache.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    horalo::deutsch_einrichten(app);
    horalo::TForm1 Form1;
    Form1.show();
    return app.exec();
}
