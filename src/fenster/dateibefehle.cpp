// Save and Open: the window's side of the timetable file. The core turns the
// table into bytes and back; here are the dialogs, the disk and the messages.
#include "fenster/Unit1.h"

#include "dokument/dateien.h"
#include "dokument/kodierung.h"
#include "dokument/zuletzt.h"
#include "fenster/dateidialog.h"
#include "fenster/ladedialog.h"
#include "storage/plandatei.h"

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
    if (!ersetzenErlaubt(name, plan_->datei()) || !veraendertErlaubt(name))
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
    dateistand_ = dateistand_von(name);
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

bool TForm1::oeffnen(const QString& name, bool nurDateien)
{
    return aenderungenSichern() && planLaden(name, nurDateien);
}

bool TForm1::planLaden(const QString& name, bool nurDateien)
{
    // Cancelled or unreadable: everything stays as it was, the current file
    // included, so that Save cannot put an empty timetable in its place.
    const ladeergebnis gelesen = plan_laden_mit_fortschritt(name, this);
    if (gelesen.stand == ladestand::abgebrochen)
        return false;
    if (gelesen.stand == ladestand::unlesbar
        || (nurDateien && gelesen.stand == ladestand::keine_datei)) {
        QMessageBox::critical(this, QStringLiteral("Horalo"), lesefehler_meldung(gelesen.stand, name));
        return false;
    }
    const geladener_plan& geladen = gelesen.plan;
    // A file that is not there yet becomes the one Save writes without asking.
    dateistand_ = dateistand_von(name);
    plan_->laden(von1252(geladen.titel), geladen.tabelle, name);
    if (gelesen.stand == ladestand::gelesen)
        zuletzt_merken(name);
    if (geladen.mehr_als_101) {
        QMessageBox::warning(this, QStringLiteral("Horalo"), zu_viele_eintraege_meldung());
    }
    return true;
}

}  // namespace horalo
