// Save and Open: the window's side of the timetable file. The core turns the
// table into bytes and back; here are the dialogs, the disk and the messages.
#include "ui/Unit1.h"

#include "storage/plandatei.h"
#include "ui/dateien.h"
#include "ui/kodierung.h"
#include "ui/planladen.h"
#include "ui/zuletzt.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <optional>

namespace horalo {

namespace {

const QString filter = QStringLiteral("Horalo (*.ini)");

}  // namespace

bool TForm1::speichern()
{
    const std::optional<QString> gewaehlt = datei_waehlen(speicherdialog(), filter);
    if (!gewaehlt)
        return false;
    const QString name = endung_ergaenzen(*gewaehlt, QStringLiteral(".ini"));
    if (!ersetzenErlaubt(name, plan_->datei()))
        return false;
    // The whole file replaces the old one at once, so no section of an
    // earlier, longer timetable survives and a failed save leaves it intact.
    if (!sicher_schreiben(name, plan_schreiben(nach1252(titelText()), tabelle()))) {
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("nach %1 kann nicht geschrieben werden.")
                                  .arg(QDir::toNativeSeparators(name)));
        return false;
    }
    plan_->gespeichert(name);
    zuletzt_merken(name);
    return true;
}

void TForm1::speichernBefehl()
{
    speichern();
}

void TForm1::oeffnenBefehl()
{
    // Asked before the dialog: a user who saves first picks the file after.
    if (!aenderungenSichern())
        return;
    const std::optional<QString> name = datei_waehlen(oeffnendialog(), filter);
    if (!name)
        return;
    planLaden(*name);
}

bool TForm1::oeffnen(const QString& name)
{
    return aenderungenSichern() && planLaden(name);
}

bool TForm1::planLaden(const QString& name)
{
    // Cancelled while reading: everything stays as it was, the current
    // file included.
    const std::optional<geladener_plan> gelesen = plan_laden_mit_fortschritt(name, this);
    if (!gelesen)
        return false;
    const geladener_plan& geladen = *gelesen;
    // A file that is not there yet becomes the one Save writes without asking.
    plan_->laden(von1252(geladen.titel), geladen.tabelle, name);
    if (QFileInfo(name).isFile())
        zuletzt_merken(name);
    if (geladen.mehr_als_101) {
        QMessageBox::warning(this, QStringLiteral("Horalo"), zu_viele_eintraege_meldung());
    }
    return true;
}

}  // namespace horalo
