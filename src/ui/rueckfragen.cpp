// The questions that keep the user's work: unsaved changes before the table
// is replaced or the window closes, and an existing file before it is
// replaced by another.
#include "ui/Unit1.h"

#include "ui/dateien.h"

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

bool TForm1::ersetzenErlaubt(const QString& name, const QString& bisher)
{
    // Anything but a regular file is the writer's to refuse; the file this
    // window wrote or read last is replaced without asking, as before.
    if (!QFileInfo(name).isFile() || dieselbe_datei(name, bisher))
        return true;
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Horalo"),
                      QStringLiteral("%1 existiert bereits. Ersetzen?").arg(QDir::toNativeSeparators(name)),
                      QMessageBox::Yes | QMessageBox::No, this);
    frage.setObjectName(QStringLiteral("ersetzenFrage"));
    frage.setDefaultButton(QMessageBox::No);
    frage.setEscapeButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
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
