// Save and Open: the window's side of the timetable file. The core turns the
// table into bytes and back; here are the dialogs, the disk and the messages.
#include "ui/Unit1.h"

#include "storage/plandatei.h"
#include "ui/dateien.h"
#include "ui/kodierung.h"
#include "ui/planladen.h"

#include <QDir>
#include <QMessageBox>

#include <optional>

namespace horalo {

namespace {

const QString filter = QStringLiteral("Horalo (*.ini)");

}  // namespace

void TForm1::speichern1Click()
{
    const std::optional<QString> gewaehlt = datei_waehlen(saveDialog1(), filter);
    if (!gewaehlt)
        return;
    const QString name = endung_ergaenzen(*gewaehlt, QStringLiteral(".ini"));
    // The whole file replaces the old one at once, so no section of an
    // earlier, longer timetable survives and a failed save leaves it intact.
    if (!sicher_schreiben(name, plan_schreiben(nach1252(titelText()), tabelle()))) {
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("nach %1 kann nicht geschrieben werden.")
                                  .arg(QDir::toNativeSeparators(name)));
    }
}

void TForm1::laden1Click()
{
    const std::optional<QString> name = datei_waehlen(openDialog1(), filter);
    if (!name)
        return;
    // Cancelled while reading: everything stays as it was.
    const std::optional<geladener_plan> gelesen = plan_laden_mit_fortschritt(*name, this);
    if (!gelesen)
        return;
    const geladener_plan& geladen = *gelesen;
    tabelleErsetzen(von1252(geladen.titel), geladen.tabelle);
    if (geladen.mehr_als_101) {
        QMessageBox::warning(
            this, QStringLiteral("Horalo"),
            QStringLiteral("Die Datei enthält mehr als %1 Einträge; nur die ersten %1 wurden geladen.")
                .arg(plangroesse));
    }
}

}  // namespace horalo
