#pragma once
// What Horalo remembers for its user between runs, beside the timetable
// files themselves: the files opened last and the folder used last.

#include <QString>
#include <QStringList>


namespace horalo {

inline constexpr int zuletzt_hoechstens = 8;

// The timetable files opened or saved last, newest first, at most eight,
// those that are no longer there left out.
QStringList zuletzt_geoeffnet();

// Puts `name` first among the recent files and remembers its folder.
void zuletzt_merken(const QString& name);

// The folder of the file opened or saved last; empty when there is none yet.
QString letzter_ordner();

}  // namespace horalo
