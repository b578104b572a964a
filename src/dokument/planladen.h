#pragma once
// Reading a timetable file from the disk, as Open does; the window's Open, a
// dropped file and the command line all read through here.

#include "storage/plandatei.h"

#include <QString>

#include <functional>
#include <string_view>

class QIODevice;

namespace horalo {

// What the user is told when a file holds more entries than the table: the
// window shows it, the command line writes it to standard error.
QString zu_viele_eintraege_meldung();
// The same for the dated sittings, and for sittings without a readable date.
QString zu_viele_termine_meldung();
QString termine_ohne_datum_meldung(int anzahl);

// How reading ended.
enum class ladestand {
    gelesen,      // read to its end
    fehlt,        // no file of that name: an empty timetable
    keine_datei,  // there but no regular file (a folder, pipe, device): read as empty
    unlesbar,     // a file that cannot be read completely: no permission, a read
                  // error on the way, a name that cannot be decoded
    abgebrochen,  // the caller said stop
};

struct ladeergebnis {
    ladestand stand = ladestand::gelesen;
    // Empty unless gelesen, as the platform's profile functions read what
    // they cannot open.
    geladener_plan plan;
};

// The German message for a file that was not read (fehlt, keine_datei,
// unlesbar), naming it; the command line and the window say the same.
QString lesefehler_meldung(ladestand stand, const QString& name);

// What is there under `name` before it is read: gelesen for a regular file,
// fehlt, keine_datei, or unlesbar (a folder on the way that may not be
// searched, a name no QString can hold). The reading of every outside file
// starts here.
ladestand vorfinden(const QString& name);

// Reads the file piece by piece, so its size costs time but not memory. Only
// a regular file is read.
ladeergebnis plan_laden(const QString& name);

// The same, asking `weiter` after each piece, with the bytes read so far and
// the file's size when reading began (a file may still grow); abgebrochen
// when it answers false.
using ladefortschritt = std::function<bool(qint64 gelesen, qint64 groesse)>;
ladeergebnis plan_laden(const QString& name, const ladefortschritt& weiter);

// The one read loop of every outside file: `quelle` to its end in pieces of
// 64 KiB, each given to `stueck`, which answers whether to go on. gelesen,
// unlesbar on a read error, or abgebrochen when `stueck` said stop.
ladestand stueckweise_lesen(QIODevice& quelle, const std::function<bool(std::string_view)>& stueck);

// The reading itself, from an open device of `groesse` bytes: gelesen,
// unlesbar on a read error, or abgebrochen.
ladeergebnis plan_laden(QIODevice& quelle, qint64 groesse, const ladefortschritt& weiter);

}  // namespace horalo
