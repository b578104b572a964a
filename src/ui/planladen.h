#pragma once
// Reading a timetable file from the disk, as Open does; the window's Open, a
// dropped file and the command line all read through here.

#include "storage/plandatei.h"

#include <QString>

namespace horalo {

// Reads the file piece by piece, so its size costs time but not memory. Only
// a regular file is read: anything else, a missing or unreadable file
// included, reads as an empty one, as the platform's profile functions read
// what they cannot open.
geladener_plan plan_laden(const QString& name);

}  // namespace horalo
