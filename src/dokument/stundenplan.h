#pragma once
// The one timetable of the program: its table, its title, the file it was
// opened from or saved to last, and whether it has changes that are not
// saved. Every change goes through here and is announced before and after it
// happens, so that item models can keep Qt's contract and every view (the
// list, the week window, the title bar) follows without being told by hand.

#include "dokument/dateien.h"
#include "model/plan.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace horalo {

// What the user is told when an entry finds no room: the table holds
// plangroesse entries.
QString voll_meldung();
// And when a dated sitting finds none: the list holds termingroesse.
QString termine_voll_meldung();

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
    // The file as it was on disk when it was opened or saved last, to tell
    // whether someone else has written it since; no file for a timetable
    // without one.
    const dateistand& plattenstand() const { return plattenstand_; }
    // The file the last export wrote, which exporting again replaces without
    // asking; empty until the first export of this timetable.
    const QString& exportziel() const { return exportziel_; }
    // True from the first announcement of a change to its last signal: a
    // view's selection that moves meanwhile was moved by the change, not by
    // the user.
    bool aendertSich() const { return aenderungen_ > 0; }

    // Sorts `neu` in behind the entries of its day and begin; its index, or
    // nothing when the table is full (and nothing changed).
    std::optional<int> hinzufuegen(const plantype& neu);
    // Replaces plan[i] by `neu`, which sorts in anew: its index afterwards,
    // or nothing for an index outside the table.
    std::optional<int> aendern(int i, const plantype& neu);
    // Removes plan[i]; false for an index outside the table.
    bool loeschen(int i);
    // Sorts in the entries of `neu` one by one, in their order, as far as the
    // table has room, as one change (one inhaltGeaendert); how many it took.
    std::size_t hinzufuegenAlle(const std::vector<plantype>& neu);
    void titelSetzen(const QString& titel);

    // The dated sittings, by date and begin; termine()[i], or nullptr.
    const std::vector<termintype>& termine() const { return tabelle_.termine; }
    const termintype* termin(int i) const;
    // As for the entries: sorted in by date and begin, its index; nothing
    // when the list is full or the index is outside it (nothing changed).
    std::optional<int> terminHinzufuegen(const termintype& neu);
    std::optional<int> terminAendern(int i, const termintype& neu);
    bool terminLoeschen(int i);
    // An entry's own first and last date and its cancelled dates. Changing
    // an entry (aendern) keeps them; only this sets them. False for an
    // index outside the table or when nothing would change.
    bool eintragsdatenSetzen(int i, std::optional<datum> ab, std::optional<datum> bis,
                             std::vector<datum> ausfall);
    // The semester stored with the timetable. `alsAenderung` false: taken
    // along at the next Save without making the timetable unsaved (what a
    // calendar export chose, which asks nothing before Open or Quit).
    const semesterdaten& semester() const { return tabelle_.semester; }
    void semesterSetzen(const semesterdaten& semester, bool alsAenderung = true);

    // Replaces everything by what was read from `datei` (or, for a file that
    // is not there yet, by what it will hold): nothing is unsaved afterwards,
    // and the file's present state on disk is the one to compare with. The
    // last export target stays.
    void ersetzen(const QString& titel, const plantabelle& tabelle, const QString& datei);
    // An empty timetable titled `titel`, without a file: the first Save asks
    // for a name, and the first export asks before it replaces a file.
    void leeren(const QString& titel);
    // The timetable has been written to `datei`, which is on disk as it is now.
    void gespeichert(const QString& datei);
    // An export has written `datei`.
    void exportiert(const QString& datei);

signals:
    // Around each change of the table; i is the entry's index in the table
    // as it is before (Kommt/Geht) and after (Gekommen/Gegangen) the change.
    void eintragKommt(int i);
    void eintragGekommen(int i);
    void eintragGeht(int i);
    void eintragGegangen(int i);
    // Around replacing the whole table (Open, New).
    void tabelleKommt();
    void tabelleGekommen();
    // After any change of what a page shows: an entry or the title.
    void inhaltGeaendert();
    // Around each change of the dated sittings, indices as for the entries.
    void terminKommt(int i);
    void terminGekommen(int i);
    void terminGeht(int i);
    void terminGegangen(int i);
    // An entry's span or cancelled dates, the semester.
    void eintragsdatenGeaendert(int i);
    void semesterGeaendert();
    void titelGeaendert(const QString& titel);
    void ungespeichertGeaendert(bool ungespeichert);
    void dateiGeaendert(const QString& datei);
    // After gespeichert(): the timetable is in `datei` (a sync may follow).
    void gespeichertAls(const QString& datei);

private:
    class Wandel;
    void ungespeichertSetzen(bool ja);
    // The table's changes with their announcements, nothing else.
    int einsortieren(const plantype& neu);
    void entfernen(int i);
    int terminEinsortieren(const termintype& neu);
    void terminEntfernen(int i);

    plantabelle tabelle_;
    QString titel_;
    QString datei_;
    bool ungespeichert_ = false;
    dateistand plattenstand_;
    QString exportziel_;
    int aenderungen_ = 0;
};

}  // namespace horalo
