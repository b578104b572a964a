#pragma once
// A calendar file as python3-icalendar and dateutil read it
// (tests/kalender_lesen.py): a reader that shares no code with the export.
// The test target defines HORALO_PYTHON and HORALO_KALENDERLESER.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace kalenderleser {

inline QJsonArray unabhaengigGelesenAus(const QString& pfad)
{
    QProcess leser;
    leser.start(QStringLiteral(HORALO_PYTHON), {QStringLiteral(HORALO_KALENDERLESER), pfad});
    if (!leser.waitForFinished(-1) || leser.exitStatus() != QProcess::NormalExit ||
        leser.exitCode() != 0)
        qFatal("the independent reader failed: %s", leser.readAllStandardError().constData());
    return QJsonDocument::fromJson(leser.readAllStandardOutput()).array();
}

inline QJsonArray unabhaengigGelesen(const std::string& bytes)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        qFatal("no temporary folder");
    const QString pfad = ordner.filePath(QStringLiteral("plan.ics"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(bytes.data(), static_cast<qint64>(bytes.size())) != qint64(bytes.size()))
        qFatal("cannot write the calendar file");
    datei.close();
    return unabhaengigGelesenAus(pfad);
}

}  // namespace kalenderleser
