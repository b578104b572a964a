#pragma once
// File helpers of the window's commands.

#include <QString>

#include <optional>
#include <string>


namespace horalo {

// Appends `endung` (".ini", ".ps") unless the last path component already ends
// in exactly that extension: the part from its last "." on, compared with case.
QString endung_ergaenzen(const QString& name, const QString& endung);

// Writes `bytes` to a temporary file beside `name` that replaces it only when
// complete and on disk, so a failed write leaves an existing file byte for
// byte as it was and no temporary file behind. An existing file keeps its
// mode, its extended attributes (user attributes, ACLs) as far as the file
// system has them and, where the system allows, its owner and group; a new
// one gets 0666 less the umask. Refused untouched: a target that exists and
// is no regular file (after following links: a folder, pipe, socket or
// device), and one the user may not write. Through a symbolic link the file
// it names is written, also when that does not exist yet; the link stays.
// Replacing gives the file a new inode: other hard links keep the old text.
bool sicher_schreiben(const QString& name, const std::string& bytes);

// The same file, however it is named (relative, through a link); for names
// of files that do not exist (yet), the same absolute path, reached through
// links as a write would reach it.
bool dieselbe_datei(const QString& a, const QString& b);

// The message for an output that is the timetable file itself.
QString zugleich_meldung(const QString& stundenplan);

// What tells whether a file has changed on disk since it was looked at:
// which file it is, its size, its modification time (to the nanosecond
// where the system keeps it) and its change time, which follows every write
// and no program can set back, as one can the modification time. Two states
// of no file are equal.
struct dateistand {
    bool vorhanden = false;
    quint64 geraet = 0;
    quint64 knoten = 0;
    qint64 groesse = 0;
    qint64 sekunden = 0;
    qint64 nanosekunden = 0;
    qint64 aenderung_sekunden = 0;
    qint64 aenderung_nanosekunden = 0;

    bool operator==(const dateistand& o) const;
    bool operator!=(const dateistand& o) const { return !(*this == o); }
};
dateistand dateistand_von(const QString& name);

}  // namespace horalo
