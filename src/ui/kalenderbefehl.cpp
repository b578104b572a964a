// The calendar export: the window's side. The lecture period is the user's,
// not the timetable's, so it is remembered in the user's settings.
#include "ui/Unit1.h"

#include "ui/ausgaben.h"
#include "ui/kalenderdialog.h"
#include "ui/zuletzt.h"

#include <QMessageBox>
#include <QSettings>

namespace horalo {

namespace {

const QString vonSchluessel = QStringLiteral("kalender/erster_vorlesungstag");
const QString bisSchluessel = QStringLiteral("kalender/letzter_vorlesungstag");

void tage_merken(QDate von, QDate bis)
{
    const auto s = einstellungen();
    s->setValue(vonSchluessel, von.toString(Qt::ISODate));
    s->setValue(bisSchluessel, bis.toString(Qt::ISODate));
}

// A long list is cut in the message and shown whole under "Details".
constexpr qsizetype hoechstens_zeilen = 25;

// Exactly 25 lines are still shown whole; with 26, the message holds the first 25 and the note,
// and the full report moves into the details.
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

// A remembered period is offered through its last day: one ending today still counts, one that
// ended yesterday gives way to the usual period for `heute`.
vorlesungstage vorgeschlagene_tage(QDate heute)
{
    const auto s = einstellungen();
    const QDate von = QDate::fromString(s->value(vonSchluessel).toString(), Qt::ISODate);
    const QDate bis = QDate::fromString(s->value(bisSchluessel).toString(), Qt::ISODate);
    // A hand-edited period beyond the dialog's days is no suggestion.
    if (moeglicher_tag(von) && moeglicher_tag(bis) && von <= bis && bis >= heute)
        return {von, bis};
    return uebliche_vorlesungstage(heute);
}

// Made on first use and then kept; the window is its parent and deletes it.
Kalenderdialog* TForm1::kalenderdialog()
{
    if (!kalenderdialog_)
        kalenderdialog_ = new Kalenderdialog(this);
    return kalenderdialog_;
}

// Runs in a fixed order: choose the period, remember it, choose the target, build, write, report.
// Each step that is cancelled or fails ends the command.
void TForm1::kalenderExportieren()
{
    Kalenderdialog* dialog = kalenderdialog();
    const vorlesungstage vorschlag = vorgeschlagene_tage(QDate::currentDate());
    dialog->setzen(vorschlag.von, vorschlag.bis);
    if (dialog->exec() != QDialog::Accepted || dialog->bis() < dialog->von())
        return;
    const QDate von = dialog->von();
    const QDate bis = dialog->bis();
    // Remembered before the target is chosen, so the days are kept even if the user cancels there
    // or writing fails.
    tage_merken(von, bis);

    const std::optional<QString> name =
        exportzielWaehlen(QStringLiteral("iCalendar (*.ics)"), QStringLiteral(".ics"));
    if (!name)
        return;
    const kalenderdatei datei = kalender_export(tabelle(), titelText(), von, bis);
    if (!exportSchreiben(*name, datei.bytes))
        return;
    // Reported only once the file is written, and from the same table, since the report looks up
    // omitted entries by index.
    const QString bericht = kalender_bericht(tabelle(), datei);
    if (!bericht.isEmpty())
        bericht_zeigen(this, bericht);
}

}  // namespace horalo
