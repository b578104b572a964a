// The yardstick for Horalo's start-up: the least a main window of its kind
// needs, a menu, an edit and a list, in a window of Horalo's size. Built with
// the same compiler, flags and Qt as Horalo; started and timed the same way.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringListModel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* menu = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    menu->addAction(QStringLiteral("\u00D6&ffnen..."));
    menu->addAction(QStringLiteral("&Speichern..."));

    auto* flaeche = new QWidget(&fenster);
    auto* edit = new QLineEdit(flaeche);
    edit->setGeometry(16, 8, 473, 21);
    auto* liste = new QListView(flaeche);
    liste->setGeometry(16, 40, 473, 265);
    auto* modell = new QStringListModel(QStringList{QStringLiteral("Mo 08:15-09:45")}, liste);
    liste->setModel(modell);
    fenster.setCentralWidget(flaeche);
    fenster.resize(505, 411);
    fenster.show();
    return app.exec();
}
