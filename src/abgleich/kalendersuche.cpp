#include "abgleich/kalendersuche.h"

#include <QRandomGenerator>
#include <QTimer>

namespace horalo {

namespace {

const QByteArray xml_typ = "application/xml; charset=utf-8";

QByteArray propfind(const QByteArray& props)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<D:propfind xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:prop>" +
           props + "</D:prop></D:propfind>\n";
}

QUrl aufgeloest(const QUrl& basis, const QString& href)
{
    if (href.startsWith(QLatin1String("http://")) || href.startsWith(QLatin1String("https://")))
        return QUrl(href);
    QUrl u = basis;
    u.setPath(href);
    u.setQuery(QString());
    return u;
}

http_antwort keine_caldav(const http_antwort& a, const QUrl& server)
{
    http_antwort f = a;
    f.fehler = abgleichfehler::fehlt;
    f.meldung = QStringLiteral("Auf „%1“ wurde kein CalDAV-Kalender gefunden. Bitte die Adresse "
                               "prüfen, die der Anbieter für CalDAV nennt.").arg(servername(server));
    return f;
}

QString xml_text(const QString& text)
{
    return text.toHtmlEscaped();
}

}  // namespace

kalendersuche::kalendersuche(const QUrl& server, const QString& benutzer, const QString& passwort,
                             bool http_erlaubt, QObject* eltern)
    : QObject(eltern), server_(server), http_erlaubt_(http_erlaubt),
      verbindung_(std::make_unique<caldav_verbindung>(benutzer, passwort))
{
    qRegisterMetaType<horalo::gefundener_kalender>();
    qRegisterMetaType<QList<horalo::gefundener_kalender>>();
    qRegisterMetaType<horalo::abgleichfehler>();
}

kalendersuche::~kalendersuche() = default;

void kalendersuche::zeitlimitSetzen(int ms)
{
    verbindung_->zeitlimitSetzen(ms);
}

void kalendersuche::abbrechen()
{
    verbindung_->abbrechen();
}

void kalendersuche::scheitern(const http_antwort& a)
{
    emit fehlgeschlagen(a.fehler, a.meldung);
}

void kalendersuche::suchen()
{
    const bool https = server_.scheme() == QLatin1String("https");
    if (!server_.isValid() || server_.host().isEmpty() || (!https && server_.scheme() != QLatin1String("http"))) {
        QTimer::singleShot(0, this, [this] {
            emit fehlgeschlagen(abgleichfehler::fehlt,
                                QStringLiteral("„%1“ ist keine Adresse eines Servers (https://…).")
                                    .arg(server_.toDisplayString()));
        });
        return;
    }
    if (!https && !http_erlaubt_) {
        QTimer::singleShot(0, this, [this] {
            emit fehlgeschlagen(abgleichfehler::unsicher,
                                QStringLiteral("„%1“ ist nicht verschlüsselt (http://). Bitte https:// verwenden.")
                                    .arg(servername(server_)));
        });
        return;
    }
    // RFC 6764 §5: the well-known address first; a server that has none
    // may answer at the address given.
    QUrl bekannt = server_;
    bekannt.setPath(QStringLiteral("/.well-known/caldav"));
    bekannt.setQuery(QString());
    const bool eigener_pfad = !server_.path().isEmpty() && server_.path() != QLatin1String("/");
    if (eigener_pfad)
        prinzipal_fragen(server_, false);
    else
        prinzipal_fragen(bekannt, false);
}

void kalendersuche::prinzipal_fragen(const QUrl& adresse, bool letzter_versuch)
{
    verbindung_->senden(
        "PROPFIND", adresse, {{"Depth", "0"}, {"Content-Type", xml_typ}},
        propfind("<D:current-user-principal/><D:resourcetype/><C:calendar-home-set/>"),
        [this, adresse, letzter_versuch](const http_antwort& a) {
            if (a.fehler != abgleichfehler::keiner && a.fehler != abgleichfehler::fehlt &&
                a.fehler != abgleichfehler::server)
                return scheitern(a);
            if (a.status == 401)
                return scheitern(statusfehler(a, adresse));
            std::vector<dav_antwort> antworten;
            if (a.status == 207 && multistatus_lesen(a.koerper, antworten) && !antworten.empty()) {
                const dav_antwort& d = antworten.front();
                const QUrl hier = a.adresse.isValid() ? a.adresse : adresse;
                if (!d.heimat.isEmpty()) {
                    heimat_ = aufgeloest(hier, d.heimat);
                    return kalender_auflisten();
                }
                if (!d.prinzipal.isEmpty())
                    return heimat_fragen(aufgeloest(hier, d.prinzipal));
            }
            if (letzter_versuch)
                return scheitern(keine_caldav(a, server_));
            // The other of the two: the address itself, or the well-known one.
            QUrl anders = server_;
            if (adresse.path() == server_.path()) {
                anders.setPath(QStringLiteral("/.well-known/caldav"));
                anders.setQuery(QString());
            }
            prinzipal_fragen(anders, true);
        });
}

void kalendersuche::heimat_fragen(const QUrl& prinzipal)
{
    verbindung_->senden("PROPFIND", prinzipal, {{"Depth", "0"}, {"Content-Type", xml_typ}},
                        propfind("<C:calendar-home-set/>"), [this, prinzipal](const http_antwort& a) {
                            if (a.fehler != abgleichfehler::keiner)
                                return scheitern(a);
                            if (a.status != 207)
                                return scheitern(statusfehler(a, prinzipal));
                            std::vector<dav_antwort> antworten;
                            if (!multistatus_lesen(a.koerper, antworten) || antworten.empty() ||
                                antworten.front().heimat.isEmpty())
                                return scheitern(keine_caldav(a, server_));
                            heimat_ = aufgeloest(prinzipal, antworten.front().heimat);
                            kalender_auflisten();
                        });
}

void kalendersuche::kalender_auflisten()
{
    verbindung_->senden(
        "PROPFIND", heimat_, {{"Depth", "1"}, {"Content-Type", xml_typ}},
        propfind("<D:resourcetype/><D:displayname/><C:supported-calendar-component-set/>"),
        [this](const http_antwort& a) {
            if (a.fehler != abgleichfehler::keiner)
                return scheitern(a);
            if (a.status != 207)
                return scheitern(statusfehler(a, heimat_));
            std::vector<dav_antwort> antworten;
            multistatus_lesen(a.koerper, antworten);
            QList<gefundener_kalender> liste;
            for (const dav_antwort& d : antworten) {
                if (!d.typen.contains(QStringLiteral("urn:ietf:params:xml:ns:caldavcalendar")))
                    continue;
                // A calendar only for tasks takes no events.
                if (!d.komponenten.isEmpty() && !d.komponenten.contains(QStringLiteral("VEVENT")))
                    continue;
                gefundener_kalender k;
                k.adresse = aufgeloest(heimat_, d.href);
                k.name = d.name;
                if (k.name.isEmpty()) {
                    QString pfad = k.adresse.path();
                    while (pfad.endsWith(QLatin1Char('/')))
                        pfad.chop(1);
                    k.name = pfad.section(QLatin1Char('/'), -1);
                }
                liste << k;
            }
            emit gefunden(liste);
        });
}

void kalendersuche::anlegen(const QString& name)
{
    QUrl ziel = heimat_;
    QString pfad = ziel.path();
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    pfad += QStringLiteral("horalo-%1/").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    ziel.setPath(pfad);
    const QByteArray koerper =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<C:mkcalendar xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop>"
        "<D:displayname>" + xml_text(name).toUtf8() + "</D:displayname>"
        "<C:supported-calendar-component-set><C:comp name=\"VEVENT\"/></C:supported-calendar-component-set>"
        "</D:prop></D:set></C:mkcalendar>\n";
    verbindung_->senden("MKCALENDAR", ziel, {{"Content-Type", xml_typ}}, koerper,
                        [this, ziel, name](const http_antwort& a) {
                            if (a.fehler != abgleichfehler::keiner)
                                return scheitern(a);
                            if (a.status == 201) {
                                emit angelegt({ziel, name});
                                return;
                            }
                            if (a.status == 403 || a.status == 405 || a.status == 501) {
                                http_antwort f = a;
                                f.fehler = abgleichfehler::berechtigung;
                                f.meldung = QStringLiteral("„%1“ erlaubt nicht, einen Kalender anzulegen. "
                                                           "Bitte einen vorhandenen wählen.")
                                                .arg(servername(ziel));
                                return scheitern(f);
                            }
                            scheitern(statusfehler(a, ziel));
                        });
}

}  // namespace horalo
