// The questions that keep the user's work: unsaved changes before the table
// is replaced or the window closes, and an existing file before it is
// replaced by another.
#include "fenster/Unit1.h"

#include "dokument/dateien.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace horalo {

bool TForm1::aenderungenSichern()
{
    if (!plan_->ungespeichert())
        return true;
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Horalo"),
                      QStringLiteral("Der Stundenplan wurde geändert. Möchten Sie die Änderungen speichern?"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.setObjectName(QStringLiteral("aenderungenFrage"));
    frage.setDefaultButton(QMessageBox::Save);
    frage.setEscapeButton(QMessageBox::Cancel);
    switch (frage.exec()) {
    case QMessageBox::Save:
        return speichern();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

namespace {

// A question whose safe answer, Nein, is the default and the Escape key's.
bool jaGesagt(QWidget* eltern, const QString& name, const QString& text)
{
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Horalo"), text,
                      QMessageBox::Yes | QMessageBox::No, eltern);
    frage.setObjectName(name);
    frage.setDefaultButton(QMessageBox::No);
    frage.setEscapeButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
}

}  // namespace

bool TForm1::ersetzenErlaubt(const QString& name, const QString& bisher)
{
    // Anything but a regular file is the writer's to refuse; the file this
    // window wrote or read last is replaced without asking, as before.
    if (!QFileInfo(name).isFile() || dieselbe_datei(name, bisher))
        return true;
    return jaGesagt(this, QStringLiteral("ersetzenFrage"),
                    QStringLiteral("%1 existiert bereits. Ersetzen?").arg(QDir::toNativeSeparators(name)));
}

bool TForm1::veraendertErlaubt(const QString& name)
{
    // Another window or program wrote it since: saving would throw that
    // away. A file that has gone since loses nothing.
    if (!dieselbe_datei(name, plan_->datei()))
        return true;
    const dateistand jetzt = dateistand_von(name);
    if (!jetzt.vorhanden || jetzt == dateistand_)
        return true;
    return jaGesagt(this, QStringLiteral("veraendertFrage"),
                    QStringLiteral("%1 wurde seit dem Öffnen verändert. Trotzdem speichern?")
                        .arg(QDir::toNativeSeparators(name)));
}

bool TForm1::exportzielErlaubt(const QString& name)
{
    if (!dieselbe_datei(name, plan_->datei()))
        return true;
    QMessageBox::critical(this, QStringLiteral("Horalo"), zugleich_meldung(plan_->datei()));
    return false;
}

void TForm1::closeEvent(QCloseEvent* ereignis)
{
    if (aenderungenSichern())
        ereignis->accept();
    else
        ereignis->ignore();
}

void TForm1::beenden()
{
    close();
}

}  // namespace horalo
