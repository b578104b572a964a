#include "abgleich/caldav.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QXmlStreamReader>

#include <memory>

namespace horalo {

namespace {

constexpr int hoechstens_umleitungen = 5;

bool gleicher_ursprung(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

QString netztext(QNetworkReply* r)
{
    QString t = r->errorString();
    return t.isEmpty() ? QStringLiteral("unbekannter Fehler") : t;
}

}  // namespace

QString servername(const QUrl& adresse)
{
    const int standard = adresse.scheme() == QLatin1String("https") ? 443 : 80;
    const int port = adresse.port(standard);
    QString host = adresse.host();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return port == standard ? host : host + QLatin1Char(':') + QString::number(port);
}

bool ist_loopback(const QUrl& adresse)
{
    const QString host = adresse.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

http_antwort statusfehler(const http_antwort& a, const QUrl& adresse)
{
    http_antwort f = a;
    const QString server = servername(adresse);
    switch (a.status) {
    case 401:
        f.fehler = abgleichfehler::anmeldung;
        f.meldung = QStringLiteral("Die Anmeldung bei „%1“ ist fehlgeschlagen: Benutzername oder "
                                   "Passwort ist falsch.").arg(server);
        break;
    case 403:
        f.fehler = abgleichfehler::berechtigung;
        f.meldung = QStringLiteral("„%1“ erlaubt diesem Benutzer den Zugriff auf „%2“ nicht.")
                        .arg(server, adresse.path());
        break;
    case 404:
    case 410:
        f.fehler = abgleichfehler::fehlt;
        f.meldung = QStringLiteral("Den Kalender „%1“ gibt es auf „%2“ nicht.").arg(adresse.path(), server);
        break;
    case 412:
        f.fehler = abgleichfehler::vorbedingung;
        f.meldung = QStringLiteral("Auf „%1“ hat sich „%2“ während des Abgleichs geändert. "
                                   "Bitte noch einmal synchronisieren.").arg(server, adresse.path());
        break;
    default:
        f.fehler = abgleichfehler::server;
        f.meldung = QStringLiteral("„%1“ antwortet auf „%2“ mit dem Fehler %3.")
                        .arg(server, adresse.path())
                        .arg(a.status);
        break;
    }
    return f;
}

caldav_verbindung::caldav_verbindung(const QString& benutzer, const QString& passwort, QObject* eltern)
    : QObject(eltern)
{
    // Basic, as every CalDAV server offers it; only ever sent over a
    // connection the caller allowed (HTTPS, loopback, or after the warning).
    anmeldung_ = "Basic " + (benutzer + QLatin1Char(':') + passwort).toUtf8().toBase64();
    netz_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    netz_.setCookieJar(nullptr);
}

void caldav_verbindung::senden(const QByteArray& methode, const QUrl& adresse, const kopfzeilen& kopf,
                               const QByteArray& koerper, std::function<void(const http_antwort&)> fertig)
{
    schicken(methode, adresse, kopf, koerper, std::move(fertig), 0);
}

void caldav_verbindung::schicken(const QByteArray& methode, const QUrl& adresse, const kopfzeilen& kopf,
                                 const QByteArray& koerper,
                                 std::function<void(const http_antwort&)> fertig, int umleitungen)
{
    if (abgebrochen_) {
        http_antwort a;
        a.fehler = abgleichfehler::abgebrochen;
        a.meldung = QStringLiteral("Der Abgleich wurde abgebrochen.");
        fertig(a);
        return;
    }
    QNetworkRequest anfrage(adresse);
    anfrage.setRawHeader("Authorization", anmeldung_);
    anfrage.setRawHeader("User-Agent", "Horalo");
    for (const auto& [name, wert] : kopf)
        anfrage.setRawHeader(name, wert);
    anfrage.setTransferTimeout(zeitlimit_);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* r = netz_.sendCustomRequest(anfrage, methode, koerper);
    laufend_.insert(r);
    auto zertifikatfehler = std::make_shared<QString>();
    // Never ignored: the reply ends with the handshake error, and the reason
    // goes into the message.
    connect(r, &QNetworkReply::sslErrors, this, [zertifikatfehler](const QList<QSslError>& fehler) {
        if (!fehler.isEmpty() && zertifikatfehler->isEmpty())
            *zertifikatfehler = fehler.first().errorString();
    });
    connect(r, &QNetworkReply::finished, this,
            [this, r, methode, adresse, kopf, koerper, fertig = std::move(fertig), umleitungen,
             zertifikatfehler]() {
                laufend_.remove(r);
                r->deleteLater();
                http_antwort a;
                a.adresse = adresse;
                a.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (r->isOpen())
                    a.koerper = r->readAll();
                a.etag = r->rawHeader("ETag");
                const QNetworkReply::NetworkError fehler = r->error();
                const QString server = servername(adresse);
                if (abgebrochen_) {
                    a.fehler = abgleichfehler::abgebrochen;
                    a.meldung = QStringLiteral("Der Abgleich wurde abgebrochen.");
                } else if (!zertifikatfehler->isEmpty()) {
                    a.status = 0;
                    a.fehler = abgleichfehler::zertifikat;
                    a.meldung = QStringLiteral("Das Zertifikat von „%1“ ist nicht vertrauenswürdig (%2). "
                                               "Horalo verbindet sich nicht mit diesem Server.")
                                    .arg(server, *zertifikatfehler);
                } else if (fehler == QNetworkReply::SslHandshakeFailedError) {
                    a.status = 0;
                    a.fehler = abgleichfehler::zertifikat;
                    a.meldung = QStringLiteral("Mit „%1“ kam keine sichere Verbindung zustande (%2).")
                                    .arg(server, netztext(r));
                } else if (fehler == QNetworkReply::OperationCanceledError ||
                           fehler == QNetworkReply::TimeoutError) {
                    a.status = 0;
                    a.fehler = abgleichfehler::zeitueberschreitung;
                    a.meldung = QStringLiteral("„%1“ antwortet nicht (nach %2 Sekunden ohne Antwort "
                                               "abgebrochen).").arg(server).arg(zeitlimit_ / 1000.0);
                } else if (a.status == 0) {
                    a.fehler = abgleichfehler::netz;
                    a.meldung = QStringLiteral("Keine Verbindung zu „%1“: %2.").arg(server, netztext(r));
                } else if (a.status >= 300 && a.status < 400 && a.status != 304) {
                    const QUrl ziel = adresse.resolved(QUrl::fromEncoded(r->rawHeader("Location")));
                    // The password goes along: only to the same server, or
                    // from http:// to https:// on the same host.
                    const bool erlaubt =
                        ziel.isValid() &&
                        (gleicher_ursprung(ziel, adresse) ||
                         (ziel.scheme() == QLatin1String("https") &&
                          ziel.host().compare(adresse.host(), Qt::CaseInsensitive) == 0));
                    if (erlaubt && umleitungen < hoechstens_umleitungen) {
                        schicken(methode, ziel, kopf, koerper, fertig, umleitungen + 1);
                        return;
                    }
                    a = statusfehler(a, adresse);
                }
                fertig(a);
            });
}

void caldav_verbindung::abbrechen()
{
    abgebrochen_ = true;
    const QSet<QNetworkReply*> alle = laufend_;
    for (QNetworkReply* r : alle)
        r->abort();
}

namespace {

constexpr auto dav = QLatin1String("DAV:");
constexpr auto caldav = QLatin1String("urn:ietf:params:xml:ns:caldav");

QString erstes_href(QXmlStreamReader& x)
{
    // Inside an element that holds one <href>: its text; the element is read to its end.
    QString href;
    const int tiefe_anfang = 1;
    int tiefe = tiefe_anfang;
    while (tiefe > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++tiefe;
            if (x.namespaceUri() == dav && x.name() == QLatin1String("href") && href.isEmpty()) {
                href = x.readElementText().trimmed();
                --tiefe;
            }
        } else if (x.isEndElement()) {
            --tiefe;
        }
    }
    return href;
}

void prop_lesen(QXmlStreamReader& x, dav_antwort& a)
{
    // At <prop>; reads its children up to </prop>.
    while (x.readNextStartElement()) {
        const QStringView ns = x.namespaceUri();
        const QStringView name = x.name();
        if (ns == dav && name == QLatin1String("getetag")) {
            a.etag = x.readElementText().trimmed().toUtf8();
        } else if (ns == dav && name == QLatin1String("sync-token")) {
            a.synctoken = x.readElementText().trimmed().toUtf8();
        } else if (ns == dav && name == QLatin1String("displayname")) {
            a.name = x.readElementText().trimmed();
        } else if (ns == dav && name == QLatin1String("resourcetype")) {
            while (x.readNextStartElement()) {
                a.typen << x.namespaceUri().toString() + x.name().toString();
                x.skipCurrentElement();
            }
        } else if (ns == dav && name == QLatin1String("current-user-principal")) {
            a.prinzipal = erstes_href(x);
        } else if (ns == caldav && name == QLatin1String("calendar-home-set")) {
            a.heimat = erstes_href(x);
        } else if (ns == caldav && name == QLatin1String("supported-calendar-component-set")) {
            while (x.readNextStartElement()) {
                if (x.name() == QLatin1String("comp"))
                    a.komponenten << x.attributes().value(QLatin1String("name")).toString().toUpper();
                x.skipCurrentElement();
            }
        } else if (ns == caldav && name == QLatin1String("calendar-data")) {
            a.daten = x.readElementText().toUtf8();
        } else {
            x.skipCurrentElement();
        }
    }
}

}  // namespace

bool multistatus_lesen(const QByteArray& xml, std::vector<dav_antwort>& aus, QByteArray* token)
{
    QXmlStreamReader x(xml);
    if (!x.readNextStartElement() || x.namespaceUri() != dav || x.name() != QLatin1String("multistatus"))
        return false;
    while (x.readNextStartElement()) {
        if (x.namespaceUri() == dav && x.name() == QLatin1String("sync-token")) {
            const QByteArray t = x.readElementText().trimmed().toUtf8();
            if (token)
                *token = t;
            continue;
        }
        if (x.namespaceUri() != dav || x.name() != QLatin1String("response")) {
            x.skipCurrentElement();
            continue;
        }
        dav_antwort a;
        while (x.readNextStartElement()) {
            if (x.namespaceUri() == dav && x.name() == QLatin1String("href")) {
                a.href = QUrl::fromPercentEncoding(x.readElementText().trimmed().toUtf8());
            } else if (x.namespaceUri() == dav && x.name() == QLatin1String("status")) {
                // A response with a status of its own and no propstat.
                if (x.readElementText().contains(QLatin1String(" 404")))
                    a.vorhanden = false;
            } else if (x.namespaceUri() == dav && x.name() == QLatin1String("propstat")) {
                dav_antwort gefunden;
                bool gut = false;
                while (x.readNextStartElement()) {
                    if (x.namespaceUri() == dav && x.name() == QLatin1String("prop"))
                        prop_lesen(x, gefunden);
                    else if (x.namespaceUri() == dav && x.name() == QLatin1String("status"))
                        gut = x.readElementText().contains(QLatin1String(" 200"));
                    else
                        x.skipCurrentElement();
                }
                if (gut) {
                    if (!gefunden.etag.isEmpty())
                        a.etag = gefunden.etag;
                    if (!gefunden.name.isEmpty())
                        a.name = gefunden.name;
                    a.typen << gefunden.typen;
                    if (!gefunden.prinzipal.isEmpty())
                        a.prinzipal = gefunden.prinzipal;
                    if (!gefunden.heimat.isEmpty())
                        a.heimat = gefunden.heimat;
                    a.komponenten << gefunden.komponenten;
                    if (!gefunden.daten.isEmpty())
                        a.daten = gefunden.daten;
                    if (!gefunden.synctoken.isEmpty())
                        a.synctoken = gefunden.synctoken;
                }
            } else {
                x.skipCurrentElement();
            }
        }
        aus.push_back(a);
    }
    return !x.hasError();
}

}  // namespace horalo
