#pragma once
// HTTP as a CalDAV client speaks it (RFC 4918, RFC 4791): one request at a
// time or several side by side, the password sent with each, the server's
// certificate checked against the system's, and every failure turned into
// one German sentence that names the server.

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <vector>

class QNetworkReply;

namespace horalo {

// Why a step failed; each has its own message, the command line its status.
enum class abgleichfehler {
    keiner,
    zeitueberschreitung,  // the server did not answer in time
    anmeldung,            // 401: user name or password wrong
    berechtigung,         // 403
    fehlt,                // 404: no such calendar
    vorbedingung,         // 412 where no question can help
    netz,                 // no connection at all
    zertifikat,           // the certificate is not trusted
    unsicher,             // plain HTTP that was not allowed
    server,               // any other answer the server should not give
    abgebrochen,          // the user cancelled
};

struct http_antwort {
    int status = 0;          // 0 when no HTTP answer came
    QByteArray koerper;
    QByteArray etag;         // the ETag header, quotes included
    QUrl adresse;            // where the answer came from (after redirects)
    abgleichfehler fehler = abgleichfehler::keiner;
    QString meldung;         // German, when the request itself failed
};

using kopfzeilen = std::vector<std::pair<QByteArray, QByteArray>>;

class caldav_verbindung : public QObject {
    Q_OBJECT
public:
    caldav_verbindung(const QString& benutzer, const QString& passwort, QObject* eltern = nullptr);

    // Milliseconds without any data after which a request counts as failed.
    void zeitlimitSetzen(int ms) { zeitlimit_ = ms; }

    // Sends the request; `fertig` gets the answer, also when it failed.
    // Redirects are followed on the same server (and from http:// to https://).
    // A status of 400 and more is an answer like any other: the caller knows
    // what it means at its step (statusfehler gives the common meanings).
    void senden(const QByteArray& methode, const QUrl& adresse, const kopfzeilen& kopf,
                const QByteArray& koerper, std::function<void(const http_antwort&)> fertig);

    // Ends every request under way; their `fertig` get abgebrochen.
    void abbrechen();
    int unterwegs() const { return static_cast<int>(laufend_.size()); }

private:
    void schicken(const QByteArray& methode, const QUrl& adresse, const kopfzeilen& kopf,
                  const QByteArray& koerper, std::function<void(const http_antwort&)> fertig,
                  int umleitungen);

    QNetworkAccessManager netz_;
    QByteArray anmeldung_;
    int zeitlimit_ = 30000;
    bool abgebrochen_ = false;
    QSet<QNetworkReply*> laufend_;
};

// The server's name as the messages give it: host, and the port when it is
// not the scheme's.
QString servername(const QUrl& adresse);

// The message for an HTTP status that ends the step: 401, 403, 404, 412,
// others, naming the server and the path asked for.
http_antwort statusfehler(const http_antwort& a, const QUrl& adresse);

// True for 127.0.0.1 (any 127.x), ::1 and localhost.
bool ist_loopback(const QUrl& adresse);

// One response of a multistatus answer (RFC 4918 §13), the properties found
// with a 200 status; hrefs as paths, percent-decoding left to QUrl.
struct dav_antwort {
    QString href;
    QByteArray etag;
    QStringList typen;        // resourcetype children, "DAV:collection", "urn:ietf:params:xml:ns:caldav:calendar"
    QString name;             // displayname
    QString prinzipal;        // current-user-principal href
    QString heimat;           // calendar-home-set href
    QStringList komponenten;  // supported-calendar-component-set names
    QByteArray daten;         // calendar-data
    bool vorhanden = true;    // false: the response reports 404 for the href
    QByteArray synctoken;     // the collection's sync-token (RFC 6578)
};

// The responses of a multistatus body; false when it is none.
// A sync-collection report's new token goes to `token`.
bool multistatus_lesen(const QByteArray& xml, std::vector<dav_antwort>& aus, QByteArray* token = nullptr);

}  // namespace horalo
