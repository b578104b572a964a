#pragma once
// Peak memory of this process, from /proc/self: the high-water mark of the
// resident set is reset to the current size before a run and read after it,
// so earlier tests in the same program do not hide a peak.

#include <QByteArray>
#include <QFile>

namespace stress {

// Resident size or its high-water mark in KiB ("VmRSS", "VmHWM"), -1 if unknown.
inline long long kib(const char* feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray name = QByteArray(feld) + ':';
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith(name))
            return zeile.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the high-water mark to the current resident size; false if the
// kernel does not offer it.
inline bool spitze_zuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Runs `arbeit` and returns by how many KiB the resident peak rose above the
// size before it; -1 if that cannot be measured.
template <class Arbeit>
long long spitzenzuwachs(Arbeit&& arbeit)
{
    if (!spitze_zuruecksetzen())
        return -1;
    const long long vorher = kib("VmRSS");
    arbeit();
    const long long spitze = kib("VmHWM");
    if (vorher < 0 || spitze < 0)
        return -1;
    // The kernel syncs its counters lazily: a peak a little below the size
    // read just before is no growth.
    return spitze > vorher ? spitze - vorher : 0;
}

}  // namespace stress
