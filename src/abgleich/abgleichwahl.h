#pragma once
// What the user chose for syncing a timetable file: the server, the calendar,
// the user name, and whether each save syncs. The user's settings, never the
// timetable file; the password is in the keyring (passwort.h).

#include <QString>
#include <QUrl>

namespace horalo {

struct abgleichwahl {
    QUrl server;       // as typed, for finding the calendars again
    QUrl kalender;     // the collection synced into; empty: none chosen
    QString benutzer;
    bool nach_speichern = false;
    bool http_bestaetigt = false;  // the user accepted plain HTTP for this server
};

abgleichwahl gemerkte_abgleichwahl(const QString& stundenplan);
void abgleichwahl_merken(const QString& stundenplan, const abgleichwahl& wahl);

// Minutes of the reminder before each begin, remembered with the lecture
// period for the calendar export and the sync; 0: none.
int gemerkte_erinnerung();
void erinnerung_merken(int minuten);

// The choices the dialogs offer, in minutes (0 first: none).
inline constexpr int erinnerungen[] = {0, 5, 10, 15, 30, 60};
// The most the command line takes: a week.
inline constexpr int hoechste_erinnerung = 7 * 24 * 60;

}  // namespace horalo
