#include "fenster/qtfragen.h"

#include "dokument/zuletzt.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace horalo {

namespace {

// Shows `dialog` as `w` says, with the name chosen last in it preselected; the
// chosen name, or nothing when the user cancels. Save and Export share one
// dialog and so offer each other's last name, as one dialog object does.
std::optional<QString> datei_waehlen(QFileDialog* dialog, const dateiwahl& w)
{
    // Where the dialog keeps the name chosen last, to offer it again, and
    // the title Qt gave it, for the commands that keep that.
    static constexpr const char* qtTitel = "horaloQtTitel";
    // Open and the import keep their names apart: Open offering the
    // calendar under "Horalo (*.ini)" would open it as a timetable.
    const QByteArray letzterName = w.wozu == dateiwahl::oeffnen
                                       ? "horaloLetzterName " + w.filter.toUtf8()
                                       : QByteArray("horaloLetzterName");
    if (!dialog->property(qtTitel).isValid())
        dialog->setProperty(qtTitel, dialog->windowTitle());
    // One dialog for several commands: each says how its type and title show.
    dialog->setWindowTitle(w.titel.isEmpty() ? dialog->property(qtTitel).toString() : w.titel);
    dialog->setOption(QFileDialog::HideNameFilterDetails, w.nurName);
    dialog->setNameFilter(w.filter);
    dialog->setDefaultSuffix(QString());
    const QString letzter = dialog->property(letzterName).toString();
    if (QFileInfo(w.vorschlag).isAbsolute()) {
        dialog->selectFile(w.vorschlag);
    } else if (!w.vorschlag.isEmpty()) {
        const QString ordner = letzter.isEmpty() ? dialog->directory().absolutePath()
                                                 : QFileInfo(letzter).absolutePath();
        dialog->selectFile(QDir(ordner).filePath(w.vorschlag));
    } else if (!letzter.isEmpty()) {
        dialog->selectFile(letzter);
    } else {
        // Nothing chosen yet for this filter: not another command's name,
        // neither in the name field nor selected in the list.
        if (auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            feld->clear();
        for (QAbstractItemView* ansicht : dialog->findChildren<QAbstractItemView*>())
            if (ansicht->selectionModel())
                ansicht->selectionModel()->clear();
    }
    const int antwort = dialog->exec();
    // The name field's completion list is a window of its own, and no child
    // of the dialog: when Return takes a name while it shows, the dialog
    // closes and the list stays, over the main window and with the input
    // grab, eating the next click or key.
    for (QCompleter* vervollstaendigung : dialog->findChildren<QCompleter*>())
        if (QWidget* liste = vervollstaendigung->popup(); liste && liste->isVisible())
            liste->hide();
    for (QWidget* teil : dialog->findChildren<QWidget*>())
        if (teil->isWindow() && teil->isVisible())
            teil->hide();
    if (antwort != QDialog::Accepted)
        return std::nullopt;
    const QStringList gewaehlt = dialog->selectedFiles();
    if (gewaehlt.isEmpty() || gewaehlt.first().isEmpty())
        return std::nullopt;
    dialog->setProperty(letzterName, gewaehlt.first());
    return gewaehlt.first();
}

}  // namespace

Qtfragen::Qtfragen(QWidget* fenster) : fenster_(fenster) {}

QMessageBox::StandardButton Qtfragen::fragen(const frage& f)
{
    QMessageBox box(f.symbol, QStringLiteral("Horalo"), f.text, f.knoepfe, fenster_);
    box.setObjectName(f.name);
    box.setDefaultButton(f.vorgabe);
    box.setEscapeButton(f.flucht);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Qtfragen::melden(const meldung& m)
{
    QMessageBox box(m.symbol, QStringLiteral("Horalo"), m.text, QMessageBox::Ok, fenster_);
    if (!m.name.isEmpty())
        box.setObjectName(m.name);
    if (!m.details.isEmpty())
        box.setDetailedText(m.details);
    box.exec();
}

std::optional<QString> Qtfragen::dateiWaehlen(const dateiwahl& w)
{
    if (w.wozu == dateiwahl::speichern)
        return datei_waehlen(speicherdialog(), w);
    // Open's dialog keeps a command's own title only while it asks.
    QFileDialog* dialog = oeffnendialog();
    const QString titel = dialog->windowTitle();
    const std::optional<QString> name = datei_waehlen(dialog, w);
    dialog->setWindowTitle(titel);
    return name;
}

std::optional<QColor> Qtfragen::farbeWaehlen(const QColor& jetzt)
{
    QColorDialog* dialog = farbdialog();
    dialog->setCurrentColor(jetzt);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->selectedColor();
}

int Qtfragen::dialogZeigen(QDialog& dialog)
{
    return dialog.exec();
}

QFileDialog* Qtfragen::speicherdialog()
{
    if (!speicherdialog_) {
        speicherdialog_ = new QFileDialog(fenster_);
        speicherdialog_->setObjectName(QStringLiteral("SaveDialog1"));
        speicherdialog_->setOption(QFileDialog::DontUseNativeDialog);
        speicherdialog_->setAcceptMode(QFileDialog::AcceptSave);
        speicherdialog_->setFileMode(QFileDialog::AnyFile);
        speicherdialog_->setOption(QFileDialog::DontConfirmOverwrite);
        // Read here, on first use, so that the start reads no settings.
        if (const QString ordner = letzter_ordner(); !ordner.isEmpty())
            speicherdialog_->setDirectory(ordner);
    }
    return speicherdialog_;
}

QFileDialog* Qtfragen::oeffnendialog()
{
    if (!oeffnendialog_) {
        oeffnendialog_ = new QFileDialog(fenster_);
        oeffnendialog_->setObjectName(QStringLiteral("OpenDialog1"));
        oeffnendialog_->setOption(QFileDialog::DontUseNativeDialog);
        oeffnendialog_->setAcceptMode(QFileDialog::AcceptOpen);
        // Open accepts the name of a file that does not exist.
        oeffnendialog_->setFileMode(QFileDialog::AnyFile);
        if (const QString ordner = letzter_ordner(); !ordner.isEmpty())
            oeffnendialog_->setDirectory(ordner);
    }
    return oeffnendialog_;
}

QColorDialog* Qtfragen::farbdialog()
{
    if (!farbdialog_) {
        farbdialog_ = new QColorDialog(fenster_);
        farbdialog_->setObjectName(QStringLiteral("ColorDialog1"));
        farbdialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    return farbdialog_;
}

}  // namespace horalo
