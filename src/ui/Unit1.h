#pragma once
// The program's main window: the editor fields, the entry list and the menu.
//
// Where the handlers live:
//   Unit1.cpp          set-up, FormCreate, the editing commands (Button1Click,
//                      Button2Click, deleteClick, CheckListBox1Click,
//                      Button3Click) and the dialogs
//   dateibefehle.cpp   Save and Open (speichern1Click, laden1Click)
//   exportbefehl.cpp   the PostScript export (portraitClick) and the choice
//                      and safe writing of every export's target file
//   kalenderbefehl.cpp the calendar export (kalender1Click)
//   seitenbefehle.cpp  the week page: PDF export, printing, print preview and
//                      the week window (pdfClick, druckenClick,
//                      seitenansichtClick, wochenansichtClick)
//   rueckfragen.cpp    the unsaved-changes and replace questions, closing
//   aussendateien.cpp  files from outside: dropped, recently opened, given at start

#include "model/plan.h"

#include <QMainWindow>

#include <optional>
#include <string>

class QAction;
class QColorDialog;
class QFileDialog;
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
class Wochenansicht;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The one timetable of the window; line i of the entry list shows plan[i].
    const plantabelle& tabelle() const { return tabelle_; }

    // Replaces the timetable as a whole (Open): sets the title field, refills
    // the list, selects line 0 (none when empty) and shows it in the fields.
    void tabelleErsetzen(const QString& titel, const plantabelle& neu);
    QString titelText() const;

    // Selects line i and shows it in the fields, as a click on the line does.
    void eintragZeigen(int i);
    // Opens a timetable file as Open does, behind the unsaved-changes
    // question; false when the user kept the timetable instead.
    bool oeffnen(const QString& name);
    // A file given on the command line: as oeffnen, but something that exists
    // and is no regular file is refused with a message.
    void startdateiOeffnen(const QString& name);
    // The file opened or saved last (Save onto it does not ask), empty at start.
    QString aktuelleDatei() const { return aktuelleDatei_; }

public slots:
    void Button1Click();   // Hinzufügen
    void Button2Click();   // Ändern
    void deleteClick();    // Löschen
    void Button3Click();   // Textfarbe
    void CheckListBox1Click();  // show the selected entry in the fields
    void laden1Click();    // Öffnen...
    void speichern1Click();  // Speichern...
    void portraitClick();  // both export items; sender() == landscape_ for the landscape one
    void kalender1Click();  // Kalender exportieren (iCalendar)...
    void pdfClick();       // Als PDF exportieren...
    void druckenClick();   // Drucken...
    void seitenansichtClick();  // Seitenansicht...
    void wochenansichtClick();  // Wochenansicht
    void beendenClick();   // Beenden: closes the window, behind the question

signals:
    // Show selection has written plan[zeile] into the fields.
    void auswahlGezeigt(int zeile);
    // The table has changed: after Add, Change, Delete and Open.
    void tabelleGeaendert();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void FormCreate();
    // Selects line i (or none for -1) without running CheckListBox1Click.
    void auswaehlen(int i);
    int auswahl() const;
    // Removes plan[i] and line i of the list together.
    void loeschen(int i);
    // Refills the entry list from the table after it was replaced as a whole.
    void listeNeuFuellen();
    // Steps 1 to 4 of Add; false when the table is full (after saying so).
    bool hinzufuegen();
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

    // The table has been changed since it was opened or saved last.
    void geaendert();
    // Asks whether to save unsaved changes; true when the caller may go on
    // (nothing unsaved, saved, or discarded), false to stop.
    bool aenderungenSichern();
    // Save with its dialog; true when the file was written.
    bool speichern();
    // Reads `name` into the window, the one way every Open ends.
    bool planLaden(const QString& name);
    // For an existing regular file other than `bisher`: asks whether to
    // replace it. True when the caller may write.
    bool ersetzenErlaubt(const QString& name, const QString& bisher);
    // The recent-files submenu, filled each time it opens.
    void zuletztFuellen();
    // Whether `mime` carries exactly one local file that a drop would open.
    static QString abgelegteDatei(const QMimeData* mime);

    // Every export: the save dialog with `filter` (shown by its name alone
    // with `nurName`), the chosen name with `endung` appended by the exact
    // rule; nothing when the user cancels.
    std::optional<QString> exportzielWaehlen(const QString& filter, const QString& endung,
                                             bool nurName = false);
    // Writes an export safely; on failure the German message, and false.
    bool exportSchreiben(const QString& name, const std::string& bytes);

    plantabelle tabelle_;
    Ui::TForm1* ui;
    Eintragsliste* liste_ = nullptr;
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

    // The menu's two export items, so portraitClick can tell them apart by
    // sender(). Object names "portrait" and "landscape".
    QAction* portrait_ = nullptr;
    QAction* landscape_ = nullptr;
    QAction* kalender1_ = nullptr;
    QMenu* zuletzt_ = nullptr;
    QAction* beenden_ = nullptr;

    QString aktuelleDatei_;
    QString letztesExportziel_;

    // The week page's commands, behind the two exports.
    void seitenbefehleEinrichten();
    void wochenansichtAktualisieren();
    QAction* pdf_ = nullptr;
    QAction* drucken_ = nullptr;
    QAction* seitenansicht_ = nullptr;
    QAction* wochenansicht_ = nullptr;
    QPrinter* drucker();
    QPrinter* Drucker = nullptr;
    Wochenansicht* Wochenansicht1 = nullptr;

    // One object each for the window's lifetime, so they keep the last name;
    // made on first use, since building them is most of a cold start's work.
    QFileDialog* saveDialog1();
    QFileDialog* openDialog1();
    QColorDialog* colorDialog1();
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;
    Kalenderdialog* kalenderDialog1();
    Kalenderdialog* KalenderDialog1 = nullptr;
};

}  // namespace horalo
