// The calendar import: the window's side. The core turns the file into
// entries; here are the dialogs, the preview and the messages.
#include "fenster/Unit1.h"

#include "dokument/kalenderlesen.h"
#include "fenster/dateidialog.h"
#include "fenster/importdialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QScopedValueRollback>

namespace horalo {

void TForm1::kalenderImportieren()
{
    // Open's dialog, so it starts in the folder the user works in; its own
    // title only while it asks for the calendar.
    QFileDialog* dialog = oeffnendialog();
    const QString titel = dialog->windowTitle();
    dialog->setWindowTitle(QStringLiteral("Kalender importieren"));
    const std::optional<QString> name = datei_waehlen(dialog, QStringLiteral("iCalendar (*.ics)"));
    dialog->setWindowTitle(titel);
    if (name)
        kalenderdateiImportieren(*name);
}

void TForm1::kalenderdateiImportieren(const QString& name)
{
    const kalendereinlesung gelesen = kalender_einlesen(name);
    if (!gelesen.fehler.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Horalo"), gelesen.fehler);
        return;
    }
    Importdialog vorschau(gelesen.ergebnis, listenschrift(), this);
    if (vorschau.exec() != QDialog::Accepted)
        return;
    const std::vector<plantype> neu = vorschau.gewaehlt();
    std::size_t genommen = 0;
    {
        QScopedValueRollback<bool> programm(programmwahl_, true);
        genommen = hinzufuegen_was_passt(*plan_, neu);
    }
    // What fits is in; the rest is said once.
    if (genommen < neu.size())
        QMessageBox::critical(this, QStringLiteral("Horalo"), voll_meldung());
}

}  // namespace horalo
