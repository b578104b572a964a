#include "abgleich/passwort.h"

#include <qt6keychain/keychain.h>

namespace horalo {

namespace {

const QString dienst = QStringLiteral("Horalo");

template <class Job>
Job* auftrag(const QString& schluessel)
{
    auto* job = new Job(dienst);
    job->setAutoDelete(true);
    // Never the plain-text fallback in a settings file.
    job->setInsecureFallback(false);
    job->setKey(schluessel);
    return job;
}

}  // namespace

QString passwort_schluessel(const QUrl& adresse, const QString& benutzer)
{
    QUrl server = adresse.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                   QUrl::RemoveUserInfo);
    return benutzer + QLatin1Char('@') + server.toString();
}

void passwort_lesen(const QString& schluessel, QObject* kontext,
                    std::function<void(const gelesenes_passwort&)> fertig)
{
    auto* job = auftrag<QKeychain::ReadPasswordJob>(schluessel);
    QObject::connect(job, &QKeychain::Job::finished, kontext, [fertig](QKeychain::Job* j) {
        gelesenes_passwort g;
        switch (j->error()) {
        case QKeychain::NoError:
            g.schluesselbund = true;
            g.passwort = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
            break;
        case QKeychain::EntryNotFound:
            g.schluesselbund = true;
            break;
        default:
            g.meldung = j->errorString();
            break;
        }
        fertig(g);
    });
    job->start();
}

void passwort_speichern(const QString& schluessel, const QString& passwort, QObject* kontext,
                        std::function<void(bool, const QString&)> fertig)
{
    auto* job = auftrag<QKeychain::WritePasswordJob>(schluessel);
    job->setTextData(passwort);
    QObject::connect(job, &QKeychain::Job::finished, kontext, [fertig](QKeychain::Job* j) {
        fertig(j->error() == QKeychain::NoError, j->errorString());
    });
    job->start();
}

void passwort_loeschen(const QString& schluessel, QObject* kontext, std::function<void()> fertig)
{
    auto* job = auftrag<QKeychain::DeletePasswordJob>(schluessel);
    QObject::connect(job, &QKeychain::Job::finished, kontext, [fertig](QKeychain::Job*) { fertig(); });
    job->start();
}

}  // namespace horalo
