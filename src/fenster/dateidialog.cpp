#include "fenster/dateidialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace horalo {

std::optional<QString> datei_waehlen(QFileDialog* dialog, const QString& filter, bool nurName,
                                     const QString& titel, const QString& vorschlag)
{
    // Where the dialog keeps the name chosen last, to offer it again, and
    // the title Qt gave it, for the commands that keep that.
    static constexpr const char* letzterName = "horaloLetzterName";
    static constexpr const char* qtTitel = "horaloQtTitel";
    if (!dialog->property(qtTitel).isValid())
        dialog->setProperty(qtTitel, dialog->windowTitle());
    // One dialog for several commands: each says how its type and title show.
    dialog->setWindowTitle(titel.isEmpty() ? dialog->property(qtTitel).toString() : titel);
    dialog->setOption(QFileDialog::HideNameFilterDetails, nurName);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(QString());
    const QString letzter = dialog->property(letzterName).toString();
    if (!vorschlag.isEmpty()) {
        const QString ordner = letzter.isEmpty() ? dialog->directory().absolutePath()
                                                 : QFileInfo(letzter).absolutePath();
        dialog->selectFile(QDir(ordner).filePath(vorschlag));
    } else if (!letzter.isEmpty()) {
        dialog->selectFile(letzter);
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

}  // namespace horalo
