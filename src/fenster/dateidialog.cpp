#include "fenster/dateidialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

namespace horalo {

std::optional<QString> datei_waehlen(QFileDialog* dialog, const QString& filter, bool nurName)
{
    // Where the dialog keeps the name chosen last, to offer it again.
    static constexpr const char* letzterName = "horaloLetzterName";
    // One dialog for several commands: each says how its type shows.
    dialog->setOption(QFileDialog::HideNameFilterDetails, nurName);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(QString());
    const QString letzter = dialog->property(letzterName).toString();
    if (!letzter.isEmpty())
        dialog->selectFile(letzter);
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
