#include "dokument/dateien.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace horalo {

QString endung_ergaenzen(const QString& name, const QString& endung)
{
    qsizetype anfang = name.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    anfang = std::max(anfang, name.lastIndexOf(QLatin1Char('\\')));
#endif
    const QString letzter = name.mid(anfang + 1);
    const qsizetype punkt = letzter.lastIndexOf(QLatin1Char('.'));
    const QString vorhanden = punkt < 0 ? QString() : letzter.mid(punkt);
    return vorhanden == endung ? name : name + endung;
}

#ifdef Q_OS_UNIX

namespace {

// The name a write to `name` lands on: through symbolic links to the last
// name, also where that does not exist (yet). Empty for links that go round
// in circles or too deep, as the system would refuse them.
QByteArray ziel_aufloesen(QByteArray name)
{
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        char ziel[PATH_MAX];
        const ssize_t n = ::readlink(name.constData(), ziel, sizeof ziel);
        if (n < 0)
            return errno == EINVAL || errno == ENOENT ? name : QByteArray();
        if (std::size_t(n) >= sizeof ziel)
            return {};
        const QByteArray weiter(ziel, n);
        const qsizetype schnitt = name.lastIndexOf('/');
        name = weiter.startsWith('/') || schnitt < 0 ? weiter : name.left(schnitt + 1) + weiter;
    }
    return {};
}

}  // namespace

#endif

bool dieselbe_datei(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo x(a), y(b);
    const QString kx = x.canonicalFilePath(), ky = y.canonicalFilePath();
    if (!kx.isEmpty() && !ky.isEmpty())
        return kx == ky;
#ifdef Q_OS_UNIX
    // A link into nowhere is written through, so it names the file it would
    // create.
    const auto aufgeloest = [](const QString& n) {
        return QFileInfo(QFile::decodeName(ziel_aufloesen(QFile::encodeName(n)))).absoluteFilePath();
    };
    return aufgeloest(a) == aufgeloest(b);
#else
    return x.absoluteFilePath() == y.absoluteFilePath();
#endif
}

QString zugleich_meldung(const QString& stundenplan)
{
    return QStringLiteral("%1 ist Stundenplandatei und Ausgabe zugleich.")
        .arg(QDir::toNativeSeparators(stundenplan));
}

bool dateistand::operator==(const dateistand& o) const
{
    if (!vorhanden || !o.vorhanden)
        return vorhanden == o.vorhanden;
    return geraet == o.geraet && knoten == o.knoten && groesse == o.groesse && sekunden == o.sekunden
           && nanosekunden == o.nanosekunden && aenderung_sekunden == o.aenderung_sekunden
           && aenderung_nanosekunden == o.aenderung_nanosekunden;
}

dateistand dateistand_von(const QString& name)
{
    dateistand d;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0)
        return d;
    d.vorhanden = true;
    d.geraet = st.st_dev;
    d.knoten = st.st_ino;
    d.groesse = st.st_size;
    d.sekunden = st.st_mtim.tv_sec;
    d.nanosekunden = st.st_mtim.tv_nsec;
    d.aenderung_sekunden = st.st_ctim.tv_sec;
    d.aenderung_nanosekunden = st.st_ctim.tv_nsec;
#else
    const QFileInfo info(name);
    if (!info.exists())
        return d;
    d.vorhanden = true;
    d.groesse = info.size();
    d.sekunden = info.lastModified().toMSecsSinceEpoch();
    d.aenderung_sekunden = info.metadataChangeTime().toMSecsSinceEpoch();
#endif
    return d;
}

#ifdef Q_OS_UNIX

namespace {

// The old file's extended attributes (user attributes, ACLs) onto the new
// one. What the file system has not, or the user may not set (another
// user's security labels), is left out: the text matters, not these.
void attribute_uebernehmen(int alt, int neu)
{
    ssize_t laenge = ::flistxattr(alt, nullptr, 0);
    if (laenge <= 0)
        return;
    std::vector<char> namen(static_cast<std::size_t>(laenge));
    laenge = ::flistxattr(alt, namen.data(), namen.size());
    if (laenge <= 0)
        return;
    std::vector<char> wert;
    const char* ende = namen.data() + laenge;
    for (const char* name = namen.data(); name < ende; name += std::strlen(name) + 1) {
        const ssize_t groesse = ::fgetxattr(alt, name, nullptr, 0);
        if (groesse < 0)
            continue;
        wert.resize(static_cast<std::size_t>(groesse) + 1);
        const ssize_t n = ::fgetxattr(alt, name, wert.data(), wert.size());
        if (n >= 0)
            (void)::fsetxattr(neu, name, wert.data(), static_cast<std::size_t>(n), 0);
    }
}

// Closes the temporary file if still open and removes it, unless it has
// become the target.
class Zwischendatei {
public:
    ~Zwischendatei()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
    bool schliessen()
    {
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
    int fd = -1;
    QByteArray name;
};

// A new, empty file with a short random name in `ordner`: short, so a target
// whose own name is as long as the system allows can still be replaced.
bool anlegen(const QByteArray& ordner, Zwischendatei& z)
{
    static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        QByteArray name = ordner + "/.horalo-";
        for (int i = 0; i < 8; ++i)
            name += zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen - 1))];
        // 0666 less the umask, as any new file of the user's.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            z.fd = fd;
            z.name = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool alles_schreiben(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    std::size_t rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool sicher_schreiben(const QString& name, const std::string& bytes)
{
    QByteArray ziel = QFile::encodeName(name);
    struct stat alt {};
    const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
    if (vorhanden) {
        // A pipe, socket or device would be replaced by a regular file (and a
        // reader on the pipe would never see it); a folder cannot be.
        if (!S_ISREG(alt.st_mode))
            return false;
        // The rename needs only the folder: a write-protected file, or
        // another user's in a shared folder, would be replaced all the same.
        if (::access(ziel.constData(), W_OK) != 0)
            return false;
        // Through a link, the file it names is replaced and the link stays.
        char echt[PATH_MAX];
        if (!::realpath(ziel.constData(), echt))
            return false;
        ziel = echt;
    } else if (errno != ENOENT) {
        return false;
    } else {
        // A link into nowhere: the file it names is made, the link stays.
        ziel = ziel_aufloesen(ziel);
        if (ziel.isEmpty())
            return false;
    }

    const qsizetype schnitt = ziel.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/")
                                                                             : ziel.left(schnitt);
    Zwischendatei z;
    if (!anlegen(ordner, z))
        return false;
    if (vorhanden) {
        // Saving as another user (root) must not take the file from its
        // owner; where the system does not allow it, the new file is ours.
        if (::fchown(z.fd, alt.st_uid, alt.st_gid) != 0 && errno != EPERM && errno != EINVAL)
            return false;
        if (::fchmod(z.fd, alt.st_mode & 0777) != 0)
            return false;
        // Set after the owner and the mode, which would change or clear some.
        const int altfd = ::open(ziel.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (altfd >= 0) {
            attribute_uebernehmen(altfd, z.fd);
            ::close(altfd);
        }
    }
    // fsync also reports what the disk refused only on the way down (quota,
    // network file systems); close can report it too.
    if (!alles_schreiben(z.fd, bytes) || ::fsync(z.fd) != 0 || !z.schliessen())
        return false;
    if (::rename(z.name.constData(), ziel.constData()) != 0)
        return false;
    z.name.clear();
    // The new name on disk too; the file is replaced whatever this says.
    const int ordnerfd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerfd >= 0) {
        ::fsync(ordnerfd);
        ::close(ordnerfd);
    }
    return true;
}

#else

bool sicher_schreiben(const QString& name, const std::string& bytes)
{
    const QFileInfo info(name);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const auto groesse = static_cast<qint64>(bytes.size());
    if (datei.write(bytes.data(), groesse) != groesse) {
        datei.cancelWriting();
        return false;
    }
    // commit() does not report a failed flush of Qt's write buffer (a disk that
    // fills up at the end), which would replace the old file with a cut one.
    if (!datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

#endif

}  // namespace horalo
