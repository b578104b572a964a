#pragma once
// The program's main window: the editor fields, the entry list, the menu and
// the dialogs. The timetable itself is the document's (Stundenplan); the
// window shows it and turns commands into its changes.
//
// Where the commands live:
//   Unit1.cpp          set-up, New, the editing commands and the fields
//   menue.cpp          the menu, every item made in one place
//   dateibefehle.cpp   Save and Open
//   menuetasten.cpp    the menu's access keys and their spoken names
//   exportbefehl.cpp   the PostScript export, and the choice and safe writing
//                      of every export's target file
//   kalenderbefehl.cpp the calendar export
//   kalenderimportbefehl.cpp the calendar import and its preview
//   seitenbefehle.cpp  the week page: PDF export, printing, print preview and
//                      the week window
//   rueckfragen.cpp    the unsaved-changes and replace questions, closing
//   aussendateien.cpp  files from outside: dropped, recently opened, given at start

#include "dokument/dateien.h"
#include "dokument/stundenplan.h"
#include "model/plan.h"

#include <QList>
#include <QMainWindow>
#include <QPair>

#include <optional>
#include <string>

class QAction;
class QKeySequence;
class QColorDialog;
class QFileDialog;
class QLineEdit;
class QListView;
class QPrinter;
class QMenu;
class QMimeData;

namespace Ui {
class TForm1;
}

namespace horalo {

class Eintragsliste;
class Hinweiszeile;
class Kalenderdialog;
class Stundenplan;
class Wochenansicht;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's timetable; line i of the entry list shows plan[i].
    Stundenplan& stundenplan() { return *plan_; }
    const plantabelle& tabelle() const { return plan_->tabelle(); }
    const QString& titelText() const { return plan_->titel(); }

    // Selects line i and shows it in the fields, as a click on the line does.
    void eintragZeigen(int i);
    // Opens a timetable file as Open does, behind the unsaved-changes
    // question; false when the user kept the timetable instead or the file
    // could not be read (said in a message). With `nurDateien` something that
    // exists and is no regular file is refused too.
    bool oeffnen(const QString& name, bool nurDateien = false);
    // A file given on the command line: oeffnen with `nurDateien`.
    void startdateiOeffnen(const QString& name);
    // Reads the iCalendar file `name` and shows its preview; what the user
    // keeps checked is added to the timetable, as far as it has room.
    void kalenderdateiImportieren(const QString& name);
    // The file opened or saved last (Save onto it does not ask), empty at start.
    const QString& aktuelleDatei() const { return plan_->datei(); }

public slots:
    // The buttons.
    void hinzufuegen();
    void aendern();
    void loeschen();
    void textfarbeWaehlen();
    // A line chosen in the list: shows its entry in the fields.
    void auswahlZeigen();

    // The menu's items, in its order.
    void oeffnenBefehl();
    void speichernBefehl();
    void hochformatExportieren();
    void querformatExportieren();
    void pdfExportieren();
    void drucken();
    void seitenansicht();
    void wochenansichtZeigen();
    void kalenderExportieren();
    // Asks for an iCalendar file and imports it through its preview.
    void kalenderImportieren();
    // Starts an empty timetable, behind the unsaved-changes question.
    void neuBefehl();
    // Closes the window, behind the unsaved-changes question.
    void beenden();

signals:
    // Show selection has written plan[zeile] into the fields.
    void auswahlGezeigt(int zeile);

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void FormCreate();
    // An empty timetable without a file, the fields as the form starts them.
    void anfangen();
    // Selects line i (or none for -1) without running auswahlZeigen.
    void auswaehlen(int i);
    int auswahl() const;
    // The entry the fields describe, as Add and Change store it.
    plantype eingabe() const;
    // After the program changed the table: selects line i and shows it.
    void zeigenNachBefehl(int i);
    void schriftenSetzen();
    static QFont listenschrift();
    void einrichten();
    void steuerelementeEinrichten();
    void listeEinrichten();
    void eingabenBegrenzen();
    void ankerSetzen();
    void menueEinrichten();
    void befehleVerbinden();
    void groesseSetzen();
    // The smallest size counts the frame, once the window manager has put one
    // around the window.
    void kleinsteGroesseNachRahmen();

    // Asks whether to save unsaved changes; true when the caller may go on
    // (nothing unsaved, saved, or discarded), false to stop.
    bool aenderungenSichern();
    // Save with its dialog; true when the file was written.
    bool speichern();
    // Reads `name` into the window, the one way every Open ends.
    bool planLaden(const QString& name, bool nurDateien = false);
    // For an existing regular file other than `bisher`: asks whether to
    // replace it. True when the caller may write.
    bool ersetzenErlaubt(const QString& name, const QString& bisher);
    // For the current file, changed on disk since it was opened or saved:
    // asks whether to save all the same. True when the caller may write.
    bool veraendertErlaubt(const QString& name);
    // An export onto the current timetable file is refused with a message.
    bool exportzielErlaubt(const QString& name);
    // The recent-files submenu, filled each time it opens.
    void zuletztFuellen();
    // Whether `mime` carries exactly one local file that a drop would open.
    static QString abgelegteDatei(const QMimeData* mime);

    // How an export's save dialog shows: titled by its command, with its
    // file type (by its name alone with `nurName`); with `eigenerName` it
    // offers the timetable file's name with `endung` instead of the name
    // chosen last.
    struct exportdialog {
        QString titel;
        QString filter;
        QString endung;
        bool nurName = false;
        bool eigenerName = true;
    };
    // Every export: the save dialog as `wie` says, the chosen name with
    // `endung` appended by the exact rule; nothing when the user cancels.
    std::optional<QString> exportzielWaehlen(const exportdialog& wie);
    // Writes an export safely; on failure the German message, and false.
    bool exportSchreiben(const QString& name, const std::string& bytes);

    Stundenplan* plan_ = nullptr;
    Ui::TForm1* ui;
    Eintragsliste* listenmodell_ = nullptr;
    // Where the fields' input filter says what it refused.
    Hinweiszeile* hinweis_ = nullptr;
    // Set while the program itself changes the list's lines or selection.
    bool programmwahl_ = false;
    // The begin field's text as Show selection wrote it, and the minutes it
    // came from: while the field holds just that text, Change and Add take
    // those minutes. The hhmm text of a begin late in the 32-bit range is
    // beyond it and would read as no number (and so as 8:15).
    QString beginnText_;
    std::int32_t beginnMinuten_ = 0;
    // The title, the fields' texts and the colour as the form starts them,
    // for New.
    QString starttitel_;
    QList<QPair<QLineEdit*, QString>> startfelder_;
    std::int32_t startfarbe_ = 0;

    QMenu* menue_ = nullptr;
    QMenu* zuletzt_ = nullptr;
    // Adds an item to the menu that runs `befehl`.
    QAction* aktion(const QString& text, const QString& name, void (TForm1::*befehl)(),
                    const QKeySequence& taste = {});

    // The current file as it was on disk when it was opened or saved last.
    dateistand dateistand_;
    QString letztesExportziel_;

    // Both PostScript exports; they differ in the orientation comment only.
    void postscriptExportieren(bool querformat);
    void wochenansichtAktualisieren();
    QPrinter* drucker();
    QPrinter* drucker_ = nullptr;
    Wochenansicht* woche_ = nullptr;

    // One object each for the window's lifetime, so they keep the last name;
    // made on first use, since building them is most of a cold start's work.
    QFileDialog* speicherdialog();
    QFileDialog* oeffnendialog();
    QColorDialog* farbdialog();
    QFileDialog* speicherdialog_ = nullptr;
    QFileDialog* oeffnendialog_ = nullptr;
    QColorDialog* farbdialog_ = nullptr;
    Kalenderdialog* kalenderdialog();
    Kalenderdialog* kalenderdialog_ = nullptr;
};

}  // namespace horalo
