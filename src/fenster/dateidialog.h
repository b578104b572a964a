#pragma once
// The file dialogs of the window's commands.

#include <QString>

#include <optional>

class QFileDialog;

namespace horalo {

// Shows `dialog` with `filter` and the name chosen last in it preselected; the
// chosen name, or nothing when the user cancels. Save and Export share one
// dialog and so offer each other's last name, as one dialog object does. The
// file type shows as it is written ("Horalo (*.ini)"), or with `nurName` by
// its name alone ("Postscript"). The dialog is titled `titel`, or by Qt when
// it is empty; a `vorschlag` (a bare name) is offered in place of the last
// name, in the folder chosen last.
std::optional<QString> datei_waehlen(QFileDialog* dialog, const QString& filter,
                                     bool nurName = false, const QString& titel = QString(),
                                     const QString& vorschlag = QString());

}  // namespace horalo
