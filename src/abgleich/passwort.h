#pragma once
// The server password in the desktop's keyring (Secret Service through
// QtKeychain), never in a file: without a keyring the caller asks each time.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace horalo {

// The keyring entry for `benutzer` on the server of `adresse`.
QString passwort_schluessel(const QUrl& adresse, const QString& benutzer);

struct gelesenes_passwort {
    std::optional<QString> passwort;  // none stored, or no keyring
    bool schluesselbund = false;      // a keyring answered
    QString meldung;                  // why none answered
};

// Asynchronous; `fertig` is called in `kontext`'s thread.
void passwort_lesen(const QString& schluessel, QObject* kontext,
                    std::function<void(const gelesenes_passwort&)> fertig);
void passwort_speichern(const QString& schluessel, const QString& passwort, QObject* kontext,
                        std::function<void(bool gespeichert, const QString& meldung)> fertig);
void passwort_loeschen(const QString& schluessel, QObject* kontext, std::function<void()> fertig);

}  // namespace horalo
