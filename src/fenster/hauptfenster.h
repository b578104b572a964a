#pragma once
// The program's main window. It builds the form (title, entry list, fields,
// buttons and menu) and wires the parts that do the work; it runs no command
// itself. The timetable is the document's (Stundenplan), and every part
// changes it only through the document and hears of changes by its signals:
//
//   Eingabeformular  the title and the fields, Add, Change, Delete, Textfarbe,
//                    a line chosen in the list
//   Dateibefehle     New, Open, Save, recent files, drops, the file given at
//                    start, the unsaved-changes question
//   Seitenbefehle    PostScript, PDF, print, preview, the week window
//   Kalenderbefehle  the calendar export and import
//
// Every question, message, file or colour choice and every command's own
// dialog goes through the one Fragen of the window (fenster/fragen.h).

#include "dokument/stundenplan.h"
#include "model/plan.h"

#include <QMainWindow>

#include <memory>

class QKeySequence;
class QMenu;

namespace Ui {
class Hauptfenster;
}

namespace horalo {

class Dateibefehle;
class Eingabeformular;
class Eintragsliste;
class Fragen;
class Hinweiszeile;
class Abgleichbefehle;
class Kalenderbefehle;
class Seitenbefehle;
class Terminfenster;

class Hauptfenster : public QMainWindow {
    Q_OBJECT

public:
    // With the real dialogs.
    explicit Hauptfenster(QWidget* parent = nullptr);
    // With `fragen` answering every question (a test's script).
    explicit Hauptfenster(std::unique_ptr<Fragen> fragen, QWidget* parent = nullptr);
    ~Hauptfenster() override;

    // The window's timetable; line i of the entry list shows plan[i].
    Stundenplan& stundenplan() { return *plan_; }
    const plantabelle& tabelle() const { return plan_->tabelle(); }
    const QString& titelText() const { return plan_->titel(); }
    // The file opened or saved last (Save onto it does not ask), empty at start.
    const QString& aktuelleDatei() const { return plan_->datei(); }

    // Selects line i and shows it in the fields, as a click on the line does.
    void eintragZeigen(int i);
    // Open of `name`, behind the unsaved-changes question (Dateibefehle::oeffnen).
    bool oeffnen(const QString& name, bool nurDateien = false);
    // A file given on the command line.
    void startdateiOeffnen(const QString& name);
    // The calendar import of `name`, through its preview.
    void kalenderdateiImportieren(const QString& name);

signals:
    // Show selection has written plan[zeile] into the fields.
    void auswahlGezeigt(int zeile);

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // The dated sittings' window, made on first use.
    void termineZeigen();
    void schriftenSetzen();
    void steuerelementeEinrichten();
    void eingabenBegrenzen();
    void ankerSetzen();
    void teileEinrichten();
    void menueEinrichten();
    void groesseSetzen();
    // The smallest size counts the frame, once the window manager has put one
    // around the window.
    void kleinsteGroesseNachRahmen();
    // Adds an item to the menu that runs `befehl` of `teil`.
    template <class Teil, class Befehl>
    void aktion(const QString& text, const QString& name, Teil* teil, Befehl befehl,
                const QKeySequence& taste);

    Stundenplan* plan_;
    std::unique_ptr<Fragen> fragen_;
    Ui::Hauptfenster* ui;
    Eintragsliste* listenmodell_ = nullptr;
    // Where the fields' input filter says what it refused.
    Hinweiszeile* hinweis_ = nullptr;
    // The note that a begin or duration text gave the default.
    Hinweiszeile* vorgabe_ = nullptr;
    QMenu* menue_ = nullptr;

    Eingabeformular* formular_ = nullptr;
    Dateibefehle* dateien_ = nullptr;
    Seitenbefehle* seiten_ = nullptr;
    Terminfenster* termine_ = nullptr;
    Kalenderbefehle* kalender_ = nullptr;
    Abgleichbefehle* abgleich_ = nullptr;
};

}  // namespace horalo
