#pragma once
// The one way the window's commands ask the user something or tell them
// something: questions, messages, the choice of a file or a colour, and the
// commands' own dialogs. The program answers through the real dialogs
// (Qtfragen); a test answers from a script and sees what was asked.

#include <QColor>
#include <QMessageBox>
#include <QString>

#include <optional>

class QDialog;

namespace horalo {

// A question with its buttons; the default button is Return's, the escape
// button Escape's (and the window's close button's).
struct frage {
    QString name;  // the box's object name ("aenderungenFrage")
    QMessageBox::Icon symbol = QMessageBox::Question;
    QString text;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Yes | QMessageBox::No;
    QMessageBox::StandardButton vorgabe = QMessageBox::No;
    QMessageBox::StandardButton flucht = QMessageBox::No;
};

// A message with only OK: an error (Critical), a warning or information.
struct meldung {
    QMessageBox::Icon symbol = QMessageBox::Critical;
    QString text;
    // When set, shown whole under "Details" (the text is then a shortened one).
    QString details;
    QString name;  // the box's object name, if it has one
};

// The choice of a file. Open and the import share one dialog, Save and the
// exports another; each keeps the folder chosen last. The save dialog keeps
// the name chosen last, Open's dialog the name chosen last for each filter,
// so that Open never offers the calendar the import took.
struct dateiwahl {
    enum art { oeffnen, speichern };
    art wozu = oeffnen;
    QString titel;   // empty: the dialog's own
    QString filter;  // "Horalo (*.ini)"
    // The file type shows by its name alone ("Postscript").
    bool nurName = false;
    // A bare name offered in the folder chosen last, in place of the name
    // chosen last; a whole path is offered as it is, folder and name.
    QString vorschlag;
};

class Fragen {
public:
    virtual ~Fragen() = default;

    // The button the user pressed (the escape button when they closed it).
    virtual QMessageBox::StandardButton fragen(const frage& f) = 0;
    virtual void melden(const meldung& m) = 0;
    // The chosen name as the dialog gives it (no extension added), or nothing
    // when the user cancels.
    virtual std::optional<QString> dateiWaehlen(const dateiwahl& w) = 0;
    // The colour chosen, starting from `jetzt`; nothing when cancelled.
    virtual std::optional<QColor> farbeWaehlen(const QColor& jetzt) = 0;
    // Shows a command's own modal dialog, set up by the command (the calendar
    // period, the import preview, printing): its result (QDialog::Accepted).
    virtual int dialogZeigen(QDialog& dialog) = 0;

    // The short forms the commands use.
    void fehler(const QString& text) { melden({QMessageBox::Critical, text, {}, {}}); }
    void warnung(const QString& text) { melden({QMessageBox::Warning, text, {}, {}}); }
};

}  // namespace horalo
