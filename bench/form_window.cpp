// Horalo's own form with none of the program's code: the window built from
// src/fenster/hauptfenster.ui, its menu's items added as texts, shown as it
// is. Horalo's start-up is measured against this, so what the program's own
// start-up code costs beyond its form shows as the difference. The items
// follow the program's menu (Hauptfenster::menueEinrichten).
#include "ui_hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    Ui::Hauptfenster form;
    form.setupUi(&fenster);

    QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("&Stundenplan"));
    const struct {
        const char* text;
        QKeySequence taste;
    } eintraege[] = {
        {"Ö&ffnen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"&Speichern...", {}},
        {nullptr, {}},
        {"&Exportieren (ps, &Hochformat)...", {}},
        {"&Exportieren (ps, &Querformat)...", {}},
        {"Als &PDF exportieren...", {}},
        {"&Drucken...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Seiten&ansicht...", {}},
        {"&Wochenansicht", {}},
        {"Als Bi&ld exportieren...", {}},
        {"&Kalender exportieren (iCalendar)...", {}},
        {"Kalender &importieren (iCalendar)...", {}},
        {"Spei&chern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"&Neu", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {nullptr, {}},
    };
    for (const auto& e : eintraege) {
        if (!e.text) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setShortcut(e.taste);
    }
    menue->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    menue->addSeparator();
    menue->addAction(QStringLiteral("&Beenden"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    fenster.show();
    return app.exec();
}
