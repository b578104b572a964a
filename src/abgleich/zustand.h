#pragma once
// What the last sync of one timetable file into one calendar left on the
// server: for each event its UID, the resource's address, the ETag the server
// gave it and a fingerprint of what was sent. Kept in a file beside the
// settings, never in the timetable; written whole or not at all.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <map>

namespace horalo {

struct abgelegtes_ereignis {
    QString href;        // the resource's path on the server
    QByteArray etag;     // as the server gave it, quotes included
    QByteArray inhalt;   // fingerprint of what was sent (abgleich_fingerabdruck)
    QString name;        // what the messages call it
};

struct abgleichzustand {
    std::map<QString, abgelegtes_ereignis> ereignisse;  // by UID
    // The calendar's members with their ETags as last listed, and the
    // collection's sync-token of that moment (RFC 6578): the next sync asks
    // only what changed since.
    std::map<QString, QByteArray> liste;
    QByteArray synctoken;
};

// The file that holds the state for `stundenplan` (a timetable file, any
// spelling of its path) and `kalender` (the collection).
QString zustandsdatei(const QString& stundenplan, const QUrl& kalender);

// An empty state when there is none or it cannot be read: the next sync
// then finds its events again by UID.
abgleichzustand zustand_laden(const QString& datei);
bool zustand_speichern(const QString& datei, const abgleichzustand& z);

}  // namespace horalo
