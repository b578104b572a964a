#pragma once
// A real CalDAV server for the sync's tests: Radicale on 127.0.0.1, on a
// port the system picks, with a storage folder and htpasswd users of its
// own, started and stopped by the test. What it holds is read back with
// python3-caldav (tests/caldav_client.py), a client that shares no code with
// Horalo. The test target defines HORALO_PYTHON and HORALO_CALDAVCLIENT.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace caldavtest {

// Only a hang ends a wait, never a slow machine (CTest stops a test program
// after 300 s).
inline constexpr int ohneFrist = 240 * 1000;

struct benutzer {
    QString name;
    QString passwort;
};
inline const benutzer anna{QStringLiteral("anna"), QStringLiteral("Anna-geheim")};
inline const benutzer bert{QStringLiteral("bert"), QStringLiteral("Bert-geheim")};

// Runs a program to its end with `eingabe` on standard input; its standard
// output, or a fatal error with its standard error.
inline QByteArray ausfuehren(const QString& programm, const QStringList& argumente, const QByteArray& eingabe,
                             int* status = nullptr)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForStarted(-1))
        qFatal("cannot start %s", qPrintable(programm));
    p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (status) {
        *status = p.exitCode();
    } else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qFatal("%s %s failed: %s", qPrintable(programm), qPrintable(argumente.join(QLatin1Char(' '))),
               p.readAllStandardError().constData());
    }
    return p.readAllStandardOutput();
}

// How the server keeps its data and checks passwords. The default is
// Radicale's own: every write synced to disk, passwords as bcrypt.
struct servereinstellung {
    bool fsync = true;            // [storage] _filesystem_fsync, an option Radicale keeps internal
    bool bcrypt = true;           // else htpasswd's MD5 (apr1), a tenth of bcrypt's cost per request
};

class radicale {
public:
    explicit radicale(servereinstellung einstellung = {}) : einstellung_(einstellung)
    {
        if (!ordner_.isValid())
            qFatal("no temporary folder");
        // Passwords go to htpasswd on standard input, never as arguments.
        for (const benutzer* b : {&anna, &bert}) {
            QStringList arg = {QStringLiteral("-i"), einstellung_.bcrypt ? QStringLiteral("-B") : QStringLiteral("-m")};
            if (b == &anna)
                arg << QStringLiteral("-c");
            arg << ordner_.filePath(QStringLiteral("benutzer")) << b->name;
            ausfuehren(QStringLiteral("htpasswd"), arg, b->passwort.toUtf8() + '\n');
        }
    }
    ~radicale()
    {
        anhalten();
        if (qEnvironmentVariableIsSet("HORALO_RADICALE_BEHALTEN"))
            ordner_.setAutoRemove(false);
    }
    radicale(const radicale&) = delete;
    radicale& operator=(const radicale&) = delete;

    // With a certificate and key: HTTPS. Port 0: a free one; another: that
    // one again (a restart).
    bool starten(int port = 0, const QString& zertifikat = {}, const QString& schluessel = {})
    {
        tls_ = !zertifikat.isEmpty();
        QFile cfg(ordner_.filePath(QStringLiteral("config")));
        if (!cfg.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "[server]\nhosts = 127.0.0.1:" + QByteArray::number(port) + "\n";
        if (tls_)
            text += "ssl = True\ncertificate = " + zertifikat.toUtf8() + "\nkey = " + schluessel.toUtf8() + "\n";
        text += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + ordner_.filePath(QStringLiteral("benutzer")).toUtf8() +
                "\nhtpasswd_encryption = " + QByteArray(einstellung_.bcrypt ? "bcrypt" : "md5") +
                "\n[storage]\nfilesystem_folder = " + ordner_.filePath(QStringLiteral("daten")).toUtf8() +
                "\n[logging]\nlevel = info\n";
        cfg.write(text);
        cfg.close();
        prozess_ = std::make_unique<QProcess>();
        // Into a file: a pipe nobody reads while a test waits for another
        // program would fill up and stop the server.
        const QString logname = ordner_.filePath(QStringLiteral("log-%1").arg(++starts_));
        prozess_->setProcessChannelMode(QProcess::MergedChannels);
        prozess_->setStandardOutputFile(logname);
        QStringList argumente = {QStringLiteral("-m"), QStringLiteral("radicale")};
        if (!einstellung_.fsync) {
            // Radicale 3.1 takes this option from no config file or command
            // line, only from code, as its own tests set it.
            argumente = {QStringLiteral("-c"), QStringLiteral(
                "import sys\n"
                "from radicale import config\n"
                "laden = config.load\n"
                "def ohne_fsync(*a, **k):\n"
                "    c = laden(*a, **k)\n"
                "    c.update({'storage': {'_filesystem_fsync': 'False'}}, 'bench', privileged=True)\n"
                "    return c\n"
                "config.load = ohne_fsync\n"
                "sys.argv[0] = 'radicale'\n"
                "import runpy\n"
                "runpy.run_module('radicale', run_name='__main__')\n")};
        }
        argumente << QStringLiteral("--config") << cfg.fileName();
        prozess_->start(QStringLiteral(HORALO_PYTHON), argumente);
        if (!prozess_->waitForStarted(-1))
            return false;
        // Ready once it says where it listens.
        static const QRegularExpression hoert(QStringLiteral("Listening on '?\\[?127\\.0\\.0\\.1\\]?:(\\d+)"));
        QElapsedTimer schutz;
        schutz.start();
        QByteArray log;
        while (schutz.elapsed() < ohneFrist) {
            QFile f(logname);
            if (f.open(QIODevice::ReadOnly))
                log = f.readAll();
            const QRegularExpressionMatch m = hoert.match(QString::fromUtf8(log));
            if (m.hasMatch() && log.contains("ready")) {
                port_ = m.captured(1).toInt();
                return true;
            }
            if (prozess_->waitForFinished(20))
                break;
        }
        qWarning("radicale did not start: %s", log.constData());
        return false;
    }

    void anhalten()
    {
        if (!prozess_)
            return;
        // Abruptly, as a crash or a lost connection ends it.
        prozess_->kill();
        prozess_->waitForFinished(-1);
        prozess_.reset();
    }

    int port() const { return port_; }
    QUrl adresse(const QString& pfad = QStringLiteral("/")) const
    {
        QUrl u;
        u.setScheme(tls_ ? QStringLiteral("https") : QStringLiteral("http"));
        u.setHost(QStringLiteral("127.0.0.1"));
        u.setPort(port_);
        u.setPath(pfad);
        return u;
    }
    QString ordner() const { return ordner_.path(); }

    // A new calendar of `b`, made by the independent client.
    QUrl kalenderAnlegen(const QString& name, const benutzer& b = anna) const
    {
        const QByteArray url = client({QStringLiteral("anlegen"), adresse().toString(), b.name, name}, b);
        return QUrl(QString::fromUtf8(url.trimmed()));
    }

    // Every object of the calendar as the independent client reads it.
    QJsonArray lesen(const QUrl& kalender, const benutzer& b = anna) const
    {
        return QJsonDocument::fromJson(client({QStringLiteral("lesen"), kalender.toString(), b.name}, b)).array();
    }

    void raumAendern(const QUrl& kalender, const QString& uid, const QString& raum) const
    {
        client({QStringLiteral("raum"), kalender.toString(), anna.name, uid, raum}, anna);
    }

    void fremdesEreignis(const QUrl& kalender) const
    {
        client({QStringLiteral("fremd"), kalender.toString(), anna.name}, anna);
    }

private:
    QByteArray client(const QStringList& argumente, const benutzer& b) const
    {
        return ausfuehren(QStringLiteral(HORALO_PYTHON), QStringList{QStringLiteral(HORALO_CALDAVCLIENT)} + argumente,
                          b.passwort.toUtf8() + '\n');
    }

    servereinstellung einstellung_;
    QTemporaryDir ordner_;
    std::unique_ptr<QProcess> prozess_;
    int port_ = 0;
    int starts_ = 0;
    bool tls_ = false;
};

}  // namespace caldavtest
