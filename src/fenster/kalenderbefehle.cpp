#include "fenster/kalenderbefehle.h"

#include "abgleich/abgleichwahl.h"
#include "dokument/kalendermerken.h"
#include "dokument/vorschlaege.h"
#include "dokument/kalenderlesen.h"
#include "dokument/semester.h"
#include "dokument/stundenplan.h"
#include "fenster/dateifragen.h"
#include "fenster/eintragsliste.h"
#include "fenster/fragen.h"
#include "fenster/importdialog.h"
#include "fenster/kalenderdialog.h"
#include "zeichnung/exportarten.h"

#include <QEventLoop>
#include <QProgressDialog>

#include <optional>

namespace horalo {

namespace {

// A long list is cut in the message and shown whole under "Details".
constexpr qsizetype hoechstens_zeilen = 25;

// How long the window waits for the reader before it shows its progress:
// no longer than Open stays without its own.
constexpr int ohne_dialog_ms = 200;

meldung bericht(const QString& text)
{
    meldung m{QMessageBox::Warning, text, QString(), QStringLiteral("kalenderBericht")};
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    if (zeilen.size() > hoechstens_zeilen) {
        m.text = zeilen.mid(0, hoechstens_zeilen).join(QLatin1Char('\n'))
                 + QStringLiteral("\n… (vollständig unter „Details“)");
        m.details = text;
    }
    return m;
}

}  // namespace

Kalenderbefehle::Kalenderbefehle(Stundenplan& plan, Fragen& fragen, QWidget* fenster, QObject* parent)
    : QObject(parent), plan_(plan), fragen_(fragen), fenster_(fenster)
{
}

Kalenderdialog* Kalenderbefehle::kalenderdialog()
{
    if (!kalenderdialog_)
        kalenderdialog_ = new Kalenderdialog(fenster_);
    return kalenderdialog_;
}

// The lecture period, its free periods and the state belong to the
// timetable once chosen: the file carries them to another machine. A
// timetable without them gets what the user's settings remember.
void Kalenderbefehle::kalenderExportieren()
{
    Kalenderdialog* dialog = kalenderdialog();
    const semesterdaten& semester = plan_.semester();
    const std::optional<vorlesungstage> gespeichert = gespeicherte_tage(semester);
    const vorlesungstage vorschlag = gespeichert.value_or(vorgeschlagene_tage(QDate::currentDate()));
    dialog->setzen(vorschlag.von, vorschlag.bis);
    if (gespeichert)
        dialog->freieSetzen(gespeicherte_freie_zeiten(semester));
    dialog->landSetzen(semester.land.empty() ? gemerktes_land() : gespeichertes_land(semester));
    dialog->erinnerungSetzen(gemerkte_erinnerung());
    if (fragen_.dialogZeigen(*dialog) != QDialog::Accepted || dialog->bis() < dialog->von())
        return;
    const QDate von = dialog->von();
    const QDate bis = dialog->bis();
    const std::optional<bundesland> land = dialog->land();
    const std::vector<freie_zeit> frei = dialog->freie();
    tage_merken(von, bis, frei);
    land_merken(land);
    plan_.semesterSetzen(semester_aus({von, bis}, land, frei), false);
    kalenderwahl wahl;
    wahl.erinnerung = dialog->erinnerung();
    erinnerung_merken(wahl.erinnerung);

    const exportform& form = exportform_von(exportart::kalender);
    const std::optional<QString> name = exportziel_waehlen(fragen_, plan_, {form.titel, form.filter, form.endung});
    if (!name)
        return;
    exportwahl angaben;
    angaben.tage = {von, bis};
    angaben.land = land;
    angaben.frei = frei;
    angaben.kalender = wahl;
    const exportergebnis datei = form.bytes(plan_.tabelle(), plan_.titel(), angaben);
    if (!export_schreiben(fragen_, plan_, *name, datei.bytes))
        return;
    if (!datei.bericht.isEmpty())
        fragen_.melden(bericht(datei.bericht));
}

void Kalenderbefehle::kalenderImportieren()
{
    // Open's dialog, so it starts in the folder the user works in; its own
    // title only while it asks for the calendar.
    const std::optional<QString> name =
        fragen_.dateiWaehlen({dateiwahl::oeffnen, QStringLiteral("Kalender importieren"),
                              exportform_von(exportart::kalender).filter, false, QString()});
    if (name)
        kalenderdateiImportieren(*name);
}

void Kalenderbefehle::leserEinstellen(const QString& programm, const leserschranken& schranken)
{
    leserprogramm_ = programm;
    schranken_ = schranken;
}

std::optional<kalendereinlesung> Kalenderbefehle::einlesen(const QString& name)
{
    Kalenderleser leser;
    leser.setProgramm(leserprogramm_);
    leser.setSchranken(schranken_);
    std::optional<kalendereinlesung> aus;
    QEventLoop schleife;
    connect(&leser, &Kalenderleser::fertig, &schleife, [&](const kalendereinlesung& gelesen) {
        aus = gelesen;
        schleife.quit();
    });
    leser.lesen(name);
    // Most calendars are read before a dialog would be worth showing.
    if (!leser.warten(ohne_dialog_ms)) {
        // Modal to the whole program: while it reads, nothing may change the
        // window the result is to go into.
        QProgressDialog fortschritt(QStringLiteral("Kalender wird gelesen \u2026"),
                                    QStringLiteral("Abbrechen"), 0, 0, fenster_);
        fortschritt.setObjectName(QStringLiteral("kalenderLesen"));
        fortschritt.setWindowTitle(QStringLiteral("Horalo"));
        fortschritt.setWindowModality(Qt::ApplicationModal);
        fortschritt.setAutoClose(false);
        fortschritt.setAutoReset(false);
        fortschritt.setMinimumDuration(0);
        connect(&fortschritt, &QProgressDialog::canceled, &schleife, [&] {
            leser.abbrechen();
            schleife.quit();
        });
        fortschritt.show();
        if (leser.liest())
            schleife.exec();
    }
    return aus;
}

void Kalenderbefehle::kalenderdateiImportieren(const QString& name)
{
    const std::optional<kalendereinlesung> gelesen = einlesen(name);
    if (!gelesen)
        return;
    if (!gelesen->fehler.isEmpty()) {
        fragen_.fehler(gelesen->fehler);
        return;
    }
    Importdialog vorschau(gelesen->ergebnis, plan_.tabelle(), listenschrift(), fenster_);
    if (fragen_.dialogZeigen(vorschau) != QDialog::Accepted)
        return;
    const std::vector<plantype> neu = vorschau.gewaehlt();
    // What fits is in; the rest is said once.
    if (plan_.hinzufuegenAlle(neu) < neu.size())
        fragen_.fehler(voll_meldung());
    bool voll = false;
    for (const termintype& s : vorschau.gewaehlteTermine())
        voll = !plan_.terminHinzufuegen(s) || voll;
    if (voll)
        fragen_.fehler(termine_voll_meldung());
}

}  // namespace horalo
