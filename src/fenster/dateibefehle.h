#pragma once
// The file commands: New, Open, Save, the recently opened files, files
// dropped onto the window or given at start, and the unsaved-changes
// question before the timetable is replaced or the window closes.

#include <QObject>
#include <QString>

class QMenu;
class QMimeData;
class QWidget;

namespace horalo {

class Fragen;
class Stundenplan;

class Dateibefehle : public QObject {
    Q_OBJECT

public:
    // Progress and drops belong to `fenster`; New goes back to `starttitel`.
    Dateibefehle(Stundenplan& plan, Fragen& fragen, QWidget* fenster, const QString& starttitel,
                 QObject* parent = nullptr);

    // Opens a timetable file as Open does, behind the unsaved-changes
    // question; false when the user kept the timetable instead or the file
    // could not be read (said in a message). With `nurDateien` something that
    // exists and is no regular file is refused too.
    bool oeffnen(const QString& name, bool nurDateien = false);
    // A file given on the command line: a calendar goes to the import, any
    // other file opens with `nurDateien`.
    void startdateiOeffnen(const QString& name);
    // Asks whether to save unsaved changes; true when the caller may go on
    // (nothing unsaved, saved, or discarded), false to stop.
    bool aenderungenSichern();
    // Drops onto `ziel` (the window or one of its fields) open the file.
    void ablageAnnehmen(QWidget* ziel);

public slots:
    void neuBefehl();
    void oeffnenBefehl();
    // "Speichern...": always through the dialog, which offers the current
    // file's folder and name.
    void speichernBefehl();
    // "Speichern" (Ctrl+S): onto the current file without a dialog while it
    // is unchanged on disk; else as "Speichern...".
    void sofortSpeichernBefehl();
    // An empty timetable without a file, without asking.
    void anfangen();
    // Fills the recent-files submenu; connected to its aboutToShow.
    void zuletztFuellen(QMenu* menue);

signals:
    // The timetable was started anew: the form goes back to its start.
    void angefangen();
    // A calendar file dropped or given at start, for the import.
    void kalenderGebracht(const QString& name);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // Save with its dialog; true when the file was written.
    bool speichern();
    // Save as Ctrl+S does; true when the file was written.
    bool sofortSpeichern();
    // Writes the timetable to `name` and makes it the current file; a
    // failure is said in a message.
    bool schreiben(const QString& name);
    // A calendar chosen to open goes to the import's preview instead.
    void oeffnenOderImportieren(const QString& name);
    // Reads `name` into the document, the one way every Open ends.
    bool planLaden(const QString& name, bool nurDateien = false);
    // Whether `mime` carries exactly one local file that a drop would open.
    static QString abgelegteDatei(const QMimeData* mime);

    Stundenplan& plan_;
    Fragen& fragen_;
    QWidget* fenster_;
    QString starttitel_;
};

}  // namespace horalo
