#include "ui/planladen.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>
#endif

namespace horalo {

namespace {

// How often the dialog gets the events of the program, in milliseconds.
constexpr qint64 ereignisse_alle = 20;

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

// What is there under `name` before it is read: gelesen for a regular file.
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

}  // namespace

Ladeuhr* Ladeuhr::aktiv_ = nullptr;

Ladeuhr::Ladeuhr(std::function<qint64()> uhr) : uhr_(std::move(uhr)), vorige_(aktiv_)
{
    aktiv_ = this;
}

Ladeuhr::~Ladeuhr()
{
    aktiv_ = vorige_;
}

qint64 Ladeuhr::jetzt(const QElapsedTimer& echt)
{
    return aktiv_ ? aktiv_->uhr_() : echt.elapsed();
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

ladeergebnis plan_laden(QIODevice& quelle, qint64 groesse, const ladefortschritt& weiter)
{
    planleser leser;
    qint64 gelesen = 0;
    QByteArray stueck(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = quelle.read(stueck.data(), stueck.size());
        // Half a file would open as a smaller timetable, and Save would
        // then put that in place of the whole.
        if (n < 0)
            return {ladestand::unlesbar, {}};
        if (n == 0)
            break;
        leser.lesen(std::string_view(stueck.constData(), static_cast<std::size_t>(n)));
        gelesen += n;
        if (!weiter(gelesen, groesse))
            return {ladestand::abgebrochen, {}};
    }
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

ladeergebnis plan_laden_mit_fortschritt(const QString& name, QWidget* fenster, qint64 nach)
{
    QElapsedTimer uhr;
    uhr.start();
    qint64 zuletzt = 0;
    std::unique_ptr<QProgressDialog> dialog;
    return plan_laden(name, [&](qint64 gelesen, qint64 groesse) {
        const qint64 jetzt = Ladeuhr::jetzt(uhr);
        if (!dialog) {
            if (jetzt < nach)
                return true;
            // Modal to the whole program: while it reads, nothing may change
            // the window that the result is to replace.
            dialog = std::make_unique<QProgressDialog>(
                QStringLiteral("Stundenplan wird ge\u00f6ffnet \u2026"), QStringLiteral("Abbrechen"), 0,
                1000, fenster);
            dialog->setWindowTitle(QStringLiteral("Horalo"));
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setAutoReset(false);
            dialog->setAutoClose(false);
            dialog->setMinimumDuration(0);
            dialog->show();
        } else if (jetzt - zuletzt < ereignisse_alle) {
            return !dialog->wasCanceled();
        }
        zuletzt = jetzt;
        if (groesse > 0 && gelesen <= groesse) {
            dialog->setValue(static_cast<int>(gelesen * 1000 / groesse));
        } else if (dialog->maximum() != 0) {
            // Grown beyond its size at the start: no end in sight.
            dialog->setRange(0, 0);
        }
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    });
}

}  // namespace horalo
