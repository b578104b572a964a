// The menu, made in one place. The form's own items (Öffnen, Speichern, the
// two exports) come first with their texts and access keys, as they always
// were; the program's further commands follow them; the recent files and
// "Beenden" stay last. No two items share an access letter but the exports'
// "E", so that each underlined letter chooses its item.
#include "fenster/Unit1.h"

#include "fenster/menuetasten.h"

#include <QMenu>
#include <QMenuBar>

namespace horalo {

QAction* TForm1::aktion(const QString& text, const QString& name,
                        void (TForm1::*befehl)(), const QKeySequence& taste)
{
    auto* a = new QAction(text, menue_);
    a->setObjectName(name);
    a->setShortcut(taste);
    connect(a, &QAction::triggered, this, befehl);
    menue_->addAction(a);
    return a;
}

void TForm1::menueEinrichten()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menue_ = menuBar()->addMenu(QStringLiteral("&Stundenplan"));
    menue_->setObjectName(QStringLiteral("Datei"));

    aktion(QStringLiteral("Ö&ffnen..."), QStringLiteral("laden1"), &TForm1::oeffnenBefehl,
           QKeySequence(Qt::CTRL | Qt::Key_O));
    aktion(QStringLiteral("&Speichern..."), QStringLiteral("speichern1"), &TForm1::speichernBefehl,
           QKeySequence(Qt::CTRL | Qt::Key_S));
    menue_->addSeparator()->setObjectName(QStringLiteral("N1"));
    aktion(QStringLiteral("&Exportieren (ps, &Hochformat)..."), QStringLiteral("portrait"),
           &TForm1::hochformatExportieren);
    aktion(QStringLiteral("&Exportieren (ps, &Querformat)..."), QStringLiteral("landscape"),
           &TForm1::querformatExportieren);

    aktion(QStringLiteral("Als &PDF exportieren..."), QStringLiteral("pdf"), &TForm1::pdfExportieren);
    aktion(QStringLiteral("&Drucken..."), QStringLiteral("drucken"), &TForm1::drucken,
           QKeySequence(Qt::CTRL | Qt::Key_P));
    aktion(QStringLiteral("Seiten&ansicht..."), QStringLiteral("seitenansicht"), &TForm1::seitenansicht);
    aktion(QStringLiteral("&Wochenansicht"), QStringLiteral("wochenansicht"), &TForm1::wochenansichtZeigen);
    aktion(QStringLiteral("&Kalender exportieren (iCalendar)..."), QStringLiteral("kalender1"),
           &TForm1::kalenderExportieren);
    aktion(QStringLiteral("Kalender &importieren (iCalendar)..."), QStringLiteral("kalenderimport"),
           &TForm1::kalenderImportieren);
    aktion(QStringLiteral("&Neu"), QStringLiteral("neu1"), &TForm1::neuBefehl,
           QKeySequence(Qt::CTRL | Qt::Key_N));

    menue_->addSeparator()->setObjectName(QStringLiteral("N2"));
    zuletzt_ = menue_->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    zuletzt_->setObjectName(QStringLiteral("zuletzt"));
    zuletzt_->menuAction()->setObjectName(QStringLiteral("zuletzt"));
    // Built when it opens, so the start reads no settings.
    connect(zuletzt_, &QMenu::aboutToShow, this, &TForm1::zuletztFuellen);
    menue_->addSeparator()->setObjectName(QStringLiteral("N3"));
    aktion(QStringLiteral("&Beenden"), QStringLiteral("beenden1"), &TForm1::beenden,
           QKeySequence(Qt::CTRL | Qt::Key_Q));
    zugangstasten_einrichten(menue_);
}

}  // namespace horalo
