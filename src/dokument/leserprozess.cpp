#include "dokument/leserprozess.h"

#include "dokument/leserantwort.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <csignal>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HORALO_MIT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HORALO_MIT_ASAN 1
#endif

namespace horalo {

namespace {

constexpr char programmname[] = "horalo-kalenderleser";
// The reader's status when the memory it may have is spent.
constexpr int speicher_zu_ende = 3;

QString sekunden(int s)
{
    return s == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(s);
}

}  // namespace

QString leserprogramm()
{
    const QString hier = QCoreApplication::applicationDirPath();
    const QString daneben = hier + QLatin1Char('/') + QLatin1String(programmname);
    if (QFileInfo(daneben).isExecutable())
        return daneben;
    return QDir::cleanPath(hier + QStringLiteral("/" HORALO_LESER_RELATIV "/") +
                           QLatin1String(programmname));
}

QString leserfehler_meldung(const QString& warum)
{
    return QStringLiteral("Der Kalender konnte nicht gelesen werden: %1").arg(warum);
}

Kalenderleser::Kalenderleser(QObject* eltern) : QObject(eltern), programm_(leserprogramm())
{
    frist_.setSingleShot(true);
    connect(&frist_, &QTimer::timeout, this, [this] {
        fehler(QStringLiteral("er braucht länger als %1.").arg(sekunden((schranken_.frist + 999) / 1000)));
    });
}

Kalenderleser::~Kalenderleser()
{
    abbrechen();
}

void Kalenderleser::lesen(const QString& name)
{
    abbrechen();
    antwort_.clear();
    prozess_ = new QProcess(this);
    prozess_->setProgram(programm_);
    // The name is one argument, never read by a shell, and after "--" never
    // taken for an option.
    prozess_->setArguments({QStringLiteral("--"), name});
    prozess_->setStandardInputFile(QProcess::nullDevice());
    // libical's own warnings go where the program's go.
    prozess_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_UNIX
    const leserschranken s = schranken_;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
#ifdef HORALO_MIT_ASAN
    // AddressSanitizer reserves terabytes of address space for itself; its
    // own limit on resident memory stands in.
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                    umgebung.value(QStringLiteral("ASAN_OPTIONS")) +
                        QStringLiteral(":hard_rss_limit_mb=%1").arg(s.speicher / (1024 * 1024)));
#endif
    prozess_->setProcessEnvironment(umgebung);
    // In the child, between fork and exec: only calls safe there.
    prozess_->setChildProcessModifier([s] {
        rlimit grenze{};
#ifndef HORALO_MIT_ASAN
        grenze.rlim_cur = grenze.rlim_max = static_cast<rlim_t>(s.speicher);
        ::setrlimit(RLIMIT_AS, &grenze);
#endif
        grenze.rlim_cur = static_cast<rlim_t>(s.rechenzeit);
        grenze.rlim_max = static_cast<rlim_t>(s.rechenzeit) + 1;
        ::setrlimit(RLIMIT_CPU, &grenze);
        grenze.rlim_cur = grenze.rlim_max = 0;
        ::setrlimit(RLIMIT_CORE, &grenze);
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    });
#endif
    connect(prozess_, &QProcess::readyReadStandardOutput, this, [this] {
        antwort_ += prozess_->readAllStandardOutput();
        if (antwort_.size() > antwort_hoechstgroesse)
            fehler(QStringLiteral("das Leseprogramm hat keine vollständige Antwort gegeben."));
    });
    connect(prozess_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fehler(QStringLiteral("das Leseprogramm %1 lässt sich nicht starten.")
                       .arg(QDir::toNativeSeparators(programm_)));
    });
    connect(prozess_, &QProcess::finished, this, &Kalenderleser::beendet);
    frist_.start(schranken_.frist);
    prozess_->start();
}

bool Kalenderleser::warten(int ms)
{
    if (prozess_)
        prozess_->waitForFinished(ms);
    return !prozess_;
}

void Kalenderleser::abbrechen()
{
    frist_.stop();
    if (!prozess_)
        return;
    QProcess* p = std::exchange(prozess_, nullptr);
    p->disconnect(this);
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(-1);
    }
    p->deleteLater();
}

void Kalenderleser::beendet(int code, QProcess::ExitStatus art)
{
    if (!prozess_)
        return;
    antwort_ += prozess_->readAllStandardOutput();
    if (art == QProcess::CrashExit) {
#ifdef Q_OS_UNIX
        // SIGXCPU at the soft limit on CPU time, SIGKILL at the hard one a
        // second later (we never send it while we still listen).
        if (code == SIGXCPU || code == SIGKILL) {
            fehler(QStringLiteral("er braucht mehr als %1 Rechenzeit.").arg(sekunden(schranken_.rechenzeit)));
            return;
        }
#endif
        fehler(QStringLiteral("das Lesen ist abgestürzt (Signal %1).").arg(code));
        return;
    }
    if (code == speicher_zu_ende) {
        fehler(QStringLiteral("er braucht mehr als %1 MiB Speicher.").arg(schranken_.speicher / (1024 * 1024)));
        return;
    }
    std::optional<kalendereinlesung> gelesen = code == 0 ? antwort_lesen(antwort_) : std::nullopt;
    if (!gelesen) {
        fehler(QStringLiteral("das Leseprogramm hat keine vollständige Antwort gegeben."));
        return;
    }
    melden(std::move(*gelesen));
}

void Kalenderleser::melden(kalendereinlesung gelesen)
{
    abbrechen();
    emit fertig(gelesen);
}

void Kalenderleser::fehler(const QString& warum)
{
    kalendereinlesung gelesen;
    gelesen.fehler = leserfehler_meldung(warum);
    melden(std::move(gelesen));
}

kalendereinlesung kalender_einlesen(const QString& name, const leserschranken& schranken)
{
    Kalenderleser leser;
    leser.setSchranken(schranken);
    kalendereinlesung aus;
    QEventLoop schleife;
    QObject::connect(&leser, &Kalenderleser::fertig, &schleife,
                     [&](const kalendereinlesung& gelesen) {
                         aus = gelesen;
                         schleife.quit();
                     });
    leser.lesen(name);
    if (leser.liest())
        schleife.exec();
    return aus;
}

kalendereinlesung kalender_einlesen(const QString& name)
{
    return kalender_einlesen(name, leserschranken{});
}

}  // namespace horalo
