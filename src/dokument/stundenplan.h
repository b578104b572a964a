#pragma once
// The one timetable of the program: its table, its title, the file it was
// opened from or saved to last, and whether it has changes that are not
// saved. Every change goes through here and is announced before and after it
// happens, so that item models can keep Qt's contract and every view (the
// list, the week window, the title bar) follows without being told by hand.

#include "model/plan.h"

#include <QObject>
#include <QString>

#include <optional>

namespace horalo {

// What the user is told when an entry finds no room: the table holds
// plangroesse entries.
QString voll_meldung();

class Stundenplan : public QObject {
    Q_OBJECT

public:
    explicit Stundenplan(QObject* parent = nullptr);

    const plantabelle& tabelle() const { return tabelle_; }
    int anzahl() const { return tabelle_.anzahl; }
    // plan[i], or nullptr outside 0 .. anzahl - 1.
    const plantype* eintrag(int i) const;
    // The widgets' text; the files hold it in Windows-1252.
    const QString& titel() const { return titel_; }
    // The file opened or saved last (Save onto it does not ask); empty for a
    // timetable that has never been opened or saved.
    const QString& datei() const { return datei_; }
    // Changed since it was opened or saved last.
    bool ungespeichert() const { return ungespeichert_; }

    // Sorts `neu` in behind the entries of its day and begin; its index, or
    // nothing when the table is full (and nothing changed).
    std::optional<int> hinzufuegen(const plantype& neu);
    // Replaces plan[i] by `neu`, which sorts in anew: its index afterwards,
    // or nothing for an index outside the table.
    std::optional<int> aendern(int i, const plantype& neu);
    // Removes plan[i]; false for an index outside the table.
    bool loeschen(int i);
    void titelSetzen(const QString& titel);

    // Replaces everything by what was read from `datei` (or, for a file that
    // is not there yet, by what it will hold): nothing is unsaved afterwards.
    void laden(const QString& titel, const plantabelle& tabelle, const QString& datei);
    // The timetable has been written to `datei`.
    void gespeichert(const QString& datei);

signals:
    // Around each change of the table; i is the entry's index in the table
    // as it is before (Kommt/Geht) and after (Gekommen/Gegangen) the change.
    void eintragKommt(int i);
    void eintragGekommen(int i);
    void eintragGeht(int i);
    void eintragGegangen(int i);
    // Around replacing the whole table (Open).
    void tabelleKommt();
    void tabelleGekommen();
    // After any change of what a page shows: an entry or the title.
    void inhaltGeaendert();
    void titelGeaendert(const QString& titel);
    void ungespeichertGeaendert(bool ungespeichert);
    void dateiGeaendert(const QString& datei);

private:
    void ungespeichertSetzen(bool ja);
    // The table's changes with their announcements, nothing else.
    int einsortieren(const plantype& neu);
    void entfernen(int i);

    plantabelle tabelle_;
    QString titel_;
    QString datei_;
    bool ungespeichert_ = false;
};

}  // namespace horalo
