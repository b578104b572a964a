// The calendar export: the window's side. The lecture period, its free
// periods and the state are the user's, not the timetable's, so they are
// remembered in the user's settings.
#include "fenster/Unit1.h"

#include "dokument/ausgaben.h"
#include "fenster/kalenderdialog.h"

#include <QMessageBox>

namespace horalo {

namespace {

// A long list is cut in the message and shown whole under "Details".
constexpr qsizetype hoechstens_zeilen = 25;

void bericht_zeigen(QWidget* eltern, const QString& bericht)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Horalo"), bericht, QMessageBox::Ok,
                    eltern);
    box.setObjectName(QStringLiteral("kalenderBericht"));
    const QStringList zeilen = bericht.split(QLatin1Char('\n'));
    if (zeilen.size() > hoechstens_zeilen) {
        box.setText(zeilen.mid(0, hoechstens_zeilen).join(QLatin1Char('\n')) +
                    QStringLiteral("\n… (vollständig unter „Details“)"));
        box.setDetailedText(bericht);
    }
    box.exec();
}

}  // namespace

Kalenderdialog* TForm1::kalenderdialog()
{
    if (!kalenderdialog_)
        kalenderdialog_ = new Kalenderdialog(this);
    return kalenderdialog_;
}

void TForm1::kalenderExportieren()
{
    Kalenderdialog* dialog = kalenderdialog();
    const vorlesungstage vorschlag = vorgeschlagene_tage(QDate::currentDate());
    dialog->setzen(vorschlag.von, vorschlag.bis);
    dialog->landSetzen(gemerktes_land());
    if (dialog->exec() != QDialog::Accepted || dialog->bis() < dialog->von())
        return;
    const QDate von = dialog->von();
    const QDate bis = dialog->bis();
    const std::optional<bundesland> land = dialog->land();
    const std::vector<freie_zeit> frei = dialog->freie();
    tage_merken(von, bis, frei);
    land_merken(land);

    const std::optional<QString> name =
        exportzielWaehlen({QStringLiteral("Kalender exportieren"), QStringLiteral("iCalendar (*.ics)"),
                           QStringLiteral(".ics")});
    if (!name)
        return;
    const kalenderdatei datei = kalender_export(tabelle(), titelText(), von, bis, land, frei);
    if (!exportSchreiben(*name, datei.bytes))
        return;
    const QString bericht = kalender_bericht(tabelle(), datei);
    if (!bericht.isEmpty())
        bericht_zeigen(this, bericht);
}

}  // namespace horalo
