#include "dokument/planladen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>
#endif

namespace horalo {

namespace {

#ifdef Q_OS_UNIX
// Whether the folder holds an entry that reads as `name` but is another name
// on disk: one whose bytes are no text of the system's encoding, decoded
// with replacement characters. Such a file exists, but no QString names it.
bool unbenennbar(const QString& name)
{
    const QFileInfo info(name);
    const QString letzter = info.fileName();
    if (!letzter.contains(QChar::ReplacementCharacter))
        return false;
    const QByteArray roh = QFile::encodeName(letzter);
    DIR* ordner = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!ordner)
        return false;
    bool gefunden = false;
    while (const dirent* e = ::readdir(ordner)) {
        if (roh != e->d_name && QFile::decodeName(e->d_name) == letzter) {
            gefunden = true;
            break;
        }
    }
    ::closedir(ordner);
    return gefunden;
}
#endif

}  // namespace

ladestand vorfinden(const QString& name)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? ladestand::gelesen : ladestand::keine_datei;
    // A folder on the way that may not be searched hides what is there.
    if (errno != ENOENT && errno != ENOTDIR)
        return ladestand::unlesbar;
    return unbenennbar(name) ? ladestand::unlesbar : ladestand::fehlt;
#else
    const QFileInfo info(name);
    if (!info.exists())
        return ladestand::fehlt;
    return info.isFile() ? ladestand::gelesen : ladestand::keine_datei;
#endif
}

ladeergebnis plan_laden(const QString& name)
{
    return plan_laden(name, [](qint64, qint64) { return true; });
}

QString zu_viele_eintraege_meldung()
{
    return QStringLiteral("Die Datei enthält mehr als %1 Einträge; nur die ersten %1 wurden geladen.")
        .arg(plangroesse);
}

QString zu_viele_termine_meldung()
{
    return QStringLiteral("Die Datei enthält mehr als %1 Termine; nur die ersten %1 wurden geladen.")
        .arg(termingroesse);
}

QString termine_ohne_datum_meldung(int anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Termin der Datei hat kein gültiges Datum und wurde nicht geladen.")
                       : QStringLiteral("%1 Termine der Datei haben kein gültiges Datum und wurden nicht geladen.")
                             .arg(anzahl);
}

QString lesefehler_meldung(ladestand stand, const QString& name)
{
    const QString gezeigt = QDir::toNativeSeparators(name);
    switch (stand) {
    case ladestand::keine_datei:
        return QStringLiteral("%1 ist keine Stundenplandatei.").arg(gezeigt);
    case ladestand::fehlt:
    case ladestand::unlesbar:
        return QStringLiteral("%1 kann nicht gelesen werden.").arg(gezeigt);
    case ladestand::gelesen:
    case ladestand::abgebrochen:
        break;
    }
    return {};
}

ladestand stueckweise_lesen(QIODevice& quelle, const std::function<bool(std::string_view)>& stueck)
{
    QByteArray puffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = quelle.read(puffer.data(), puffer.size());
        // Half a file would open as a smaller timetable, and Save would
        // then put that in place of the whole.
        if (n < 0)
            return ladestand::unlesbar;
        if (n == 0)
            return ladestand::gelesen;
        if (!stueck(std::string_view(puffer.constData(), static_cast<std::size_t>(n))))
            return ladestand::abgebrochen;
    }
}

ladeergebnis plan_laden(QIODevice& quelle, qint64 groesse, const ladefortschritt& weiter)
{
    planleser leser;
    qint64 gelesen = 0;
    const ladestand stand = stueckweise_lesen(quelle, [&](std::string_view stueck) {
        leser.lesen(stueck);
        gelesen += static_cast<qint64>(stueck.size());
        return weiter(gelesen, groesse);
    });
    if (stand != ladestand::gelesen)
        return {stand, {}};
    return {ladestand::gelesen, leser.fertig()};
}

ladeergebnis plan_laden(const QString& name, const ladefortschritt& weiter)
{
    const ladestand vorgefunden = vorfinden(name);
    if (vorgefunden != ladestand::gelesen)
        return {vorgefunden, planleser().fertig()};
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return {ladestand::unlesbar, {}};
    return plan_laden(datei, datei.size(), weiter);
}

}  // namespace horalo
