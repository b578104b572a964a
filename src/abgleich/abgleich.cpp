#include "abgleich/abgleich.h"

#include "dokument/kodierung.h"
#include "model/zeile.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <QEventLoop>
#include <QTimer>

namespace horalo {

namespace {

// The resource's path relative to the collection, normalised for comparing.
QString ohne_schraegstrich(QString pfad)
{
    while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/')))
        pfad.chop(1);
    return pfad;
}

QString pfad_von(const QString& href)
{
    if (href.startsWith(QLatin1String("http://")) || href.startsWith(QLatin1String("https://")))
        return QUrl(href).path();
    return href;
}

// The first UID of a calendar object, lines unfolded.
QString uid_von(QByteArray daten)
{
    daten.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "").replace("\n\t", "");
    for (const QByteArray& zeile : daten.split('\n')) {
        const QByteArray z = zeile.trimmed();
        if (z.startsWith("UID:"))
            return QString::fromUtf8(z.mid(4));
        if (z.startsWith("UID;")) {
            const qsizetype doppelpunkt = z.indexOf(':');
            if (doppelpunkt > 0)
                return QString::fromUtf8(z.mid(doppelpunkt + 1));
        }
    }
    return QString();
}

// What an event says, however a server writes it again: the lines of its
// VEVENT (and VALARM) unfolded, without DTSTAMP, parameters and lines sorted
// (servers reorder both), a UTC mark after a TZID dropped (one server adds
// it to UTC zones).
QByteArray inhaltskern(QByteArray daten)
{
    daten.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "").replace("\n\t", "");
    QByteArrayList zeilen;
    bool drin = false;
    for (QByteArray z : daten.split('\n')) {
        z = z.trimmed();
        if (z == "BEGIN:VEVENT")
            drin = true;
        if (!drin)
            continue;
        if (z == "END:VEVENT")
            break;
        const qsizetype doppelpunkt = z.indexOf(':');
        if (doppelpunkt < 0)
            continue;
        QByteArrayList kopf = z.left(doppelpunkt).split(';');
        QByteArray wert = z.mid(doppelpunkt + 1);
        const QByteArray name = kopf.takeFirst().toUpper();
        if (name == "DTSTAMP")
            continue;
        std::sort(kopf.begin(), kopf.end());
        const bool mit_zone = std::any_of(kopf.begin(), kopf.end(),
                                          [](const QByteArray& p) { return p.toUpper().startsWith("TZID="); });
        if (mit_zone && wert.endsWith('Z'))
            wert.chop(1);
        zeilen << name + ';' + kopf.join(';') + ':' + wert;
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen.join('\n');
}

const QByteArray auflisten_koerper =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/><D:getetag/><D:sync-token/></D:prop></D:propfind>\n";

}  // namespace

QByteArray abgleich_fingerabdruck(const QByteArray& daten)
{
    // Each line with its newline (the last one given one), DTSTAMP left out;
    // read in place, as it runs for every event of every sync.
    QCryptographicHash h(QCryptographicHash::Sha256);
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype ende = daten.indexOf('\n', anfang);
        const QByteArrayView zeile(daten.constData() + anfang, (ende < 0 ? daten.size() : ende) - anfang);
        if (!zeile.startsWith("DTSTAMP:") && !zeile.startsWith("DTSTAMP;")) {
            if (ende < 0) {
                h.addData(zeile);
                h.addData("\n");
            } else {
                h.addData(QByteArrayView(zeile.data(), zeile.size() + 1));
            }
        }
        if (ende < 0)
            break;
        anfang = ende + 1;
    }
    return h.result().toHex();
}

std::vector<kalenderressource> ressourcen_aus(const kalenderdatei& datei, const plantabelle& t)
{
    std::vector<kalenderressource> aus;
    aus.reserve(datei.ereignisse.size());
    for (const kalenderereignis& e : datei.ereignisse) {
        kalenderressource r;
        r.uid = QString::fromStdString(e.uid);
        r.daten = QByteArray::fromStdString(kalender_einzeln(datei, e));
        r.inhalt = abgleich_fingerabdruck(r.daten);
        if (e.index >= 0 && e.index < t.anzahl) {
            r.name = von1252(zeile(t.plan[static_cast<std::size_t>(e.index)])).simplified();
        } else if (e.termin >= 0 && static_cast<std::size_t>(e.termin) < t.termine.size()) {
            const termintype& s = t.termine[static_cast<std::size_t>(e.termin)];
            char tag[16];
            std::snprintf(tag, sizeof tag, "%02d.%02d.%04d", s.Datum.tag, s.Datum.monat, s.Datum.jahr);
            r.name = QString::fromLatin1(tag) + QLatin1Char(' ') + von1252(zeile(s)).simplified();
        }
        if (r.name.isEmpty())
            r.name = r.uid;
        aus.push_back(std::move(r));
    }
    return aus;
}

kalenderabgleich::kalenderabgleich(abgleichauftrag auftrag, QObject* eltern)
    : QObject(eltern), auftrag_(std::move(auftrag))
{
    qRegisterMetaType<horalo::abgleichergebnis>();
    for (const kalenderressource& r : auftrag_.soll)
        soll_[r.uid] = &r;
    // The collection's address ends in a slash, so its members resolve below it.
    QString pfad = auftrag_.kalender.path();
    if (!pfad.endsWith(QLatin1Char('/')))
        auftrag_.kalender.setPath(pfad + QLatin1Char('/'));
}

kalenderabgleich::~kalenderabgleich() = default;

QUrl kalenderabgleich::adresse_von(const QString& href) const
{
    QUrl u = auftrag_.kalender;
    u.setPath(href);
    u.setQuery(QString());
    u.setFragment(QString());
    return u;
}

QString kalenderabgleich::name_von(const QString& uid) const
{
    if (const auto s = soll_.find(uid); s != soll_.end())
        return s->second->name;
    if (const auto z = zustand_.ereignisse.find(uid); z != zustand_.ereignisse.end() && !z->second.name.isEmpty())
        return z->second.name;
    return uid;
}

void kalenderabgleich::starten()
{
    const QUrl& k = auftrag_.kalender;
    if (!k.isValid() || k.host().isEmpty() ||
        (k.scheme() != QLatin1String("https") && k.scheme() != QLatin1String("http"))) {
        ergebnis_.fehler = abgleichfehler::fehlt;
        ergebnis_.meldung = QStringLiteral("„%1“ ist keine Adresse eines Kalenders (https://…).")
                                .arg(k.toDisplayString());
        QTimer::singleShot(0, this, [this] { beenden(); });
        return;
    }
    if (k.scheme() == QLatin1String("http") && !auftrag_.http_erlaubt) {
        ergebnis_.fehler = abgleichfehler::unsicher;
        ergebnis_.meldung = QStringLiteral("„%1“ ist nicht verschlüsselt (http://): Passwort und Kalender "
                                           "gingen lesbar über das Netz. Bitte https:// verwenden.")
                                .arg(servername(k));
        QTimer::singleShot(0, this, [this] { beenden(); });
        return;
    }
    verbindung_ = std::make_unique<caldav_verbindung>(auftrag_.benutzer, auftrag_.passwort);
    verbindung_->zeitlimitSetzen(auftrag_.zeitlimit);
    zustand_ = zustand_laden(auftrag_.zustand);
    if (!zustand_.synctoken.isEmpty())
        aenderungen_lesen([this] { unbekannte_lesen(); });
    else
        auflisten([this] { unbekannte_lesen(); });
}

// Only what changed since the last listing (RFC 6578), added to it; a
// server that no longer knows the token, or has no such report, is listed whole.
void kalenderabgleich::aenderungen_lesen(std::function<void()> weiter)
{
    const QByteArray koerper = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<D:sync-collection xmlns:D=\"DAV:\"><D:sync-token>" +
                               QString::fromUtf8(zustand_.synctoken).toHtmlEscaped().toUtf8() +
                               "</D:sync-token><D:sync-level>1</D:sync-level>"
                               "<D:prop><D:getetag/></D:prop></D:sync-collection>\n";
    verbindung_->senden(
        "REPORT", auftrag_.kalender, {{"Content-Type", "application/xml; charset=utf-8"}}, koerper,
        [this, weiter = std::move(weiter)](const http_antwort& a) mutable {
            if (a.fehler != abgleichfehler::keiner)
                return scheitern(a);
            if (a.status == 401 || a.status == 404 || a.status == 410)
                return scheitern(statusfehler(a, auftrag_.kalender));
            std::vector<dav_antwort> antworten;
            QByteArray token;
            if (a.status != 207 || !multistatus_lesen(a.koerper, antworten, &token) || token.isEmpty())
                return auflisten(std::move(weiter));
            server_ = zustand_.liste;
            const QString eigener = ohne_schraegstrich(auftrag_.kalender.path());
            for (const dav_antwort& d : antworten) {
                if (d.href.isEmpty())
                    continue;
                const QString pfad = pfad_von(d.href);
                if (ohne_schraegstrich(pfad) == eigener)
                    continue;
                if (!d.vorhanden)
                    server_.erase(pfad);
                else if (!d.etag.isEmpty())
                    server_[pfad] = d.etag;
            }
            zustand_.liste = server_;
            zustand_.synctoken = token;
            weiter();
        });
}

void kalenderabgleich::auflisten(std::function<void()> weiter)
{
    verbindung_->senden(
        "PROPFIND", auftrag_.kalender,
        {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}}, auflisten_koerper,
        [this, weiter = std::move(weiter)](const http_antwort& a) {
            if (a.fehler != abgleichfehler::keiner)
                return scheitern(a);
            if (a.status != 207)
                return scheitern(statusfehler(a, auftrag_.kalender));
            std::vector<dav_antwort> antworten;
            if (!multistatus_lesen(a.koerper, antworten)) {
                http_antwort f = a;
                f.fehler = abgleichfehler::server;
                f.meldung = QStringLiteral("„%1“ gibt auf die Frage nach dem Kalender keine lesbare Antwort.")
                                .arg(servername(auftrag_.kalender));
                return scheitern(f);
            }
            const QString eigener = ohne_schraegstrich(auftrag_.kalender.path());
            bool kalender = false;
            server_.clear();
            for (const dav_antwort& d : antworten) {
                if (d.href.isEmpty() || !d.vorhanden)
                    continue;
                const QString pfad = pfad_von(d.href);
                if (ohne_schraegstrich(pfad) == eigener) {
                    kalender = d.typen.contains(QStringLiteral("urn:ietf:params:xml:ns:caldavcalendar"));
                    continue;
                }
                if (!d.typen.contains(QStringLiteral("DAV:collection")))
                    server_[pfad] = d.etag;
            }
            QByteArray token;
            for (const dav_antwort& d : antworten)
                if (ohne_schraegstrich(pfad_von(d.href)) == eigener)
                    token = d.synctoken;
            zustand_.liste = server_;
            zustand_.synctoken = token;
            if (!kalender) {
                http_antwort f = a;
                f.fehler = abgleichfehler::fehlt;
                f.meldung = QStringLiteral("„%1“ auf „%2“ ist kein Kalender.")
                                .arg(auftrag_.kalender.path(), servername(auftrag_.kalender));
                return scheitern(f);
            }
            weiter();
        });
}

void kalenderabgleich::abholen(const std::vector<QString>& hrefs,
                               std::function<void(const std::vector<dav_antwort>&)> weiter)
{
    QByteArray liste;
    for (const QString& href : hrefs) {
        QUrl u;
        u.setPath(href);
        liste += "<D:href>" + u.toString(QUrl::FullyEncoded).toUtf8() + "</D:href>\n";
    }
    const QByteArray koerper =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<C:calendar-multiget xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">\n"
        "<D:prop><D:getetag/><C:calendar-data/></D:prop>\n" +
        liste + "</C:calendar-multiget>\n";
    verbindung_->senden(
        "REPORT", auftrag_.kalender, {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}},
        koerper, [this, weiter = std::move(weiter)](const http_antwort& a) {
            if (a.fehler != abgleichfehler::keiner)
                return scheitern(a);
            if (a.status != 207)
                return scheitern(statusfehler(a, auftrag_.kalender));
            std::vector<dav_antwort> antworten;
            multistatus_lesen(a.koerper, antworten);
            for (dav_antwort& d : antworten)
                d.href = pfad_von(d.href);
            weiter(antworten);
        });
}

// Resources the state does not know may be this timetable's events written
// by another machine, or by a sync whose answer was lost: their UIDs tell.
void kalenderabgleich::unbekannte_lesen()
{
    std::set<QString> bekannt;
    for (const auto& [uid, e] : zustand_.ereignisse)
        bekannt.insert(e.href);
    std::vector<QString> hrefs;
    for (const auto& [href, etag] : server_)
        if (!bekannt.count(href))
            hrefs.push_back(href);
    if (hrefs.empty())
        return planen();
    abholen(hrefs, [this](const std::vector<dav_antwort>& antworten) {
        for (const dav_antwort& d : antworten) {
            if (!d.vorhanden || d.daten.isEmpty())
                continue;
            const QString uid = uid_von(d.daten);
            const auto s = soll_.find(uid);
            if (s == soll_.end())
                continue;
            auto z = zustand_.ereignisse.find(uid);
            // Taken over when the state has none, or its resource is gone.
            if (z != zustand_.ereignisse.end() && server_.count(z->second.href))
                continue;
            abgelegtes_ereignis e;
            e.href = d.href;
            e.etag = d.etag.isEmpty() ? server_[e.href] : d.etag;
            e.name = s->second->name;
            // Sent again unless it already says what this export says.
            if (inhaltskern(d.daten) == inhaltskern(s->second->daten))
                e.inhalt = s->second->inhalt;
            zustand_.ereignisse[uid] = e;
        }
        planen();
    });
}

void kalenderabgleich::planen()
{
    for (const kalenderressource& r : auftrag_.soll) {
        const auto z = zustand_.ereignisse.find(r.uid);
        if (z == zustand_.ereignisse.end()) {
            offen_.push_back({art::anlegen, r.uid, auftrag_.kalender.path() + r.uid + QStringLiteral(".ics"), {}});
            continue;
        }
        const abgelegtes_ereignis& e = z->second;
        const auto s = server_.find(e.href);
        if (s == server_.end())
            offen_.push_back({art::anlegen, r.uid, e.href, {}});
        else if (s->second != e.etag)
            konflikte_.push_back({art::aendern, r.uid, e.href});
        else if (e.inhalt != r.inhalt)
            offen_.push_back({art::aendern, r.uid, e.href, e.etag});
    }
    std::vector<QString> verschwunden;
    for (const auto& [uid, e] : zustand_.ereignisse) {
        if (soll_.count(uid))
            continue;
        const auto s = server_.find(e.href);
        if (s == server_.end())
            verschwunden.push_back(uid);
        else if (s->second != e.etag)
            konflikte_.push_back({art::loeschen, uid, e.href});
        else
            offen_.push_back({art::loeschen, uid, e.href, e.etag});
    }
    for (const QString& uid : verschwunden)
        zustand_.ereignisse.erase(uid);
    konflikte_pruefen();
}

// Changed on the server, but to what this export says (another machine
// synced the same change): no question, the server's ETag is taken.
void kalenderabgleich::konflikte_pruefen()
{
    std::vector<QString> hrefs;
    for (const konflikt& k : konflikte_)
        if (k.was == art::aendern)
            hrefs.push_back(k.href);
    if (hrefs.empty())
        return konflikte_klaeren();
    abholen(hrefs, [this](const std::vector<dav_antwort>& antworten) {
        std::map<QString, const dav_antwort*> nach_href;
        for (const dav_antwort& d : antworten)
            if (d.vorhanden && !d.daten.isEmpty())
                nach_href[d.href] = &d;
        std::vector<konflikt> echte;
        for (const konflikt& k : konflikte_) {
            const auto d = nach_href.find(k.href);
            const kalenderressource* r = k.was == art::aendern ? soll_.at(k.uid) : nullptr;
            if (r && d != nach_href.end() && inhaltskern(d->second->daten) == inhaltskern(r->daten)) {
                abgelegtes_ereignis& e = zustand_.ereignisse[k.uid];
                e.etag = d->second->etag.isEmpty() ? server_[k.href] : d->second->etag;
                e.inhalt = r->inhalt;
                continue;
            }
            echte.push_back(k);
        }
        konflikte_.swap(echte);
        konflikte_klaeren();
    });
}

void kalenderabgleich::konflikte_klaeren()
{
    if (konflikte_.empty())
        return ausfuehren();
    if (!auftrag_.fragen) {
        for (const konflikt& k : konflikte_)
            ergebnis_.belassen << name_von(k.uid);
        konflikte_.clear();
        return ausfuehren();
    }
    QStringList namen;
    for (const konflikt& k : konflikte_)
        namen << name_von(k.uid);
    emit rueckfrage(namen);
}

void kalenderabgleich::antworten(konfliktantwort antwort)
{
    if (konflikte_.empty() || beendet_)
        return;
    std::vector<konflikt> k;
    k.swap(konflikte_);
    switch (antwort) {
    case konfliktantwort::abbrechen:
        ergebnis_.fehler = abgleichfehler::abgebrochen;
        ergebnis_.meldung = QStringLiteral("Der Abgleich wurde abgebrochen.");
        offen_.clear();
        return beenden();
    case konfliktantwort::server_behalten:
        // Not asked again: the server's version counts as the one last seen,
        // until the entry changes here.
        for (const konflikt& x : k) {
            const auto s = server_.find(x.href);
            auto z = zustand_.ereignisse.find(x.uid);
            if (s != server_.end() && z != zustand_.ereignisse.end()) {
                z->second.etag = s->second;
                if (x.was == art::aendern)
                    z->second.inhalt = soll_.at(x.uid)->inhalt;
            }
            if (x.was == art::loeschen)
                zustand_.ereignisse.erase(x.uid);
        }
        break;
    case konfliktantwort::ueberschreiben:
        for (const konflikt& x : k) {
            const auto s = server_.find(x.href);
            if (s == server_.end())
                offen_.push_back({x.was == art::loeschen ? art::loeschen : art::anlegen, x.uid, x.href, {}});
            else
                offen_.push_back({x.was, x.uid, x.href, s->second});
        }
        break;
    }
    ausfuehren();
}

void kalenderabgleich::ausfuehren()
{
    gesamt_ = erledigt_ + static_cast<int>(offen_.size()) + verbindung_->unterwegs();
    emit fortschritt(erledigt_, gesamt_);
    naechste();
}

void kalenderabgleich::naechste()
{
    if (beendet_)
        return;
    while (!fehlgeschlagen_ && !offen_.empty() && verbindung_->unterwegs() < std::max(1, auftrag_.gleichzeitig)) {
        const schritt s = offen_.front();
        offen_.pop_front();
        const QUrl ziel = adresse_von(s.href);
        kopfzeilen kopf;
        QByteArray methode = "PUT";
        QByteArray koerper;
        if (s.was == art::loeschen) {
            methode = "DELETE";
        } else {
            koerper = soll_.at(s.uid)->daten;
            kopf.push_back({"Content-Type", "text/calendar; charset=utf-8"});
        }
        if (s.was == art::anlegen)
            kopf.push_back({"If-None-Match", "*"});
        else
            kopf.push_back({"If-Match", s.etag});
        verbindung_->senden(methode, ziel, kopf, koerper, [this, s](const http_antwort& a) { erledigt(s, a); });
    }
    if (verbindung_->unterwegs() > 0)
        return;
    if (fehlgeschlagen_)
        return beenden();
    if (!spaete_konflikte_.empty() && !zweite_runde_) {
        // Changed on the server between the listing and the request: asked
        // like the others, with the ETags as they are now.
        zweite_runde_ = true;
        konflikte_.swap(spaete_konflikte_);
        return auflisten([this] {
            std::vector<konflikt> noch;
            for (const konflikt& k : konflikte_)
                if (server_.count(k.href) || k.was != art::loeschen)
                    noch.push_back(k);
            konflikte_.swap(noch);
            konflikte_pruefen();
        });
    }
    for (const konflikt& k : spaete_konflikte_)
        ergebnis_.belassen << name_von(k.uid);
    spaete_konflikte_.clear();
    if (!ohne_etag_.empty()) {
        // A server that changes what it stores may keep the ETag to itself
        // (RFC 4791 §5.3.4): the listing gives it.
        std::set<QString> uids;
        uids.swap(ohne_etag_);
        return auflisten([this, uids] {
            for (const QString& uid : uids) {
                auto z = zustand_.ereignisse.find(uid);
                if (z == zustand_.ereignisse.end())
                    continue;
                if (const auto s = server_.find(z->second.href); s != server_.end())
                    z->second.etag = s->second;
            }
            beenden();
        });
    }
    beenden();
}

void kalenderabgleich::erledigt(const schritt& s, const http_antwort& a)
{
    if (beendet_)
        return;
    if (a.fehler != abgleichfehler::keiner) {
        scheitern(a);
        return naechste();
    }
    const bool gut = a.status >= 200 && a.status < 300;
    if (s.was == art::loeschen) {
        if (gut || a.status == 404 || a.status == 410) {
            zustand_.ereignisse.erase(s.uid);
            if (gut)
                ++ergebnis_.geloescht;
        } else if (a.status == 412) {
            spaete_konflikte_.push_back({art::loeschen, s.uid, s.href});
        } else {
            scheitern(statusfehler(a, adresse_von(s.href)));
        }
    } else if (gut) {
        const kalenderressource& r = *soll_.at(s.uid);
        abgelegtes_ereignis& e = zustand_.ereignisse[s.uid];
        e.href = s.href;
        e.etag = a.etag;
        e.inhalt = r.inhalt;
        e.name = r.name;
        if (a.etag.isEmpty())
            ohne_etag_.insert(s.uid);
        if (s.was == art::anlegen)
            ++ergebnis_.angelegt;
        else
            ++ergebnis_.geaendert;
    } else if (a.status == 412) {
        spaete_konflikte_.push_back({art::aendern, s.uid, s.href});
    } else if (a.status == 404 && s.was == art::aendern) {
        offen_.push_back({art::anlegen, s.uid, s.href, {}});
        ++gesamt_;
    } else {
        scheitern(statusfehler(a, adresse_von(s.href)));
    }
    ++erledigt_;
    emit fortschritt(erledigt_, gesamt_);
    naechste();
}

void kalenderabgleich::scheitern(const http_antwort& a)
{
    if (!fehlgeschlagen_) {
        fehlgeschlagen_ = true;
        ergebnis_.fehler = a.fehler == abgleichfehler::keiner ? abgleichfehler::server : a.fehler;
        ergebnis_.meldung = a.meldung;
    }
    if (verbindung_ && verbindung_->unterwegs() == 0)
        beenden();
}

void kalenderabgleich::abbrechen()
{
    if (beendet_)
        return;
    if (!fehlgeschlagen_) {
        fehlgeschlagen_ = true;
        ergebnis_.fehler = abgleichfehler::abgebrochen;
        ergebnis_.meldung = QStringLiteral("Der Abgleich wurde abgebrochen.");
    }
    offen_.clear();
    konflikte_.clear();
    if (verbindung_ && verbindung_->unterwegs() > 0)
        verbindung_->abbrechen();
    else
        beenden();
}

void kalenderabgleich::beenden()
{
    if (beendet_)
        return;
    beendet_ = true;
    // What was done is remembered, also after a failure: the next sync goes on from there.
    if (verbindung_ && !zustand_speichern(auftrag_.zustand, zustand_) && ergebnis_.fehler == abgleichfehler::keiner) {
        ergebnis_.fehler = abgleichfehler::server;
        ergebnis_.meldung = QStringLiteral("Der Stand des Abgleichs kann nicht in „%1“ gespeichert werden.")
                                .arg(auftrag_.zustand);
    }
    emit fertig(ergebnis_);
}

abgleichergebnis abgleichen_und_warten(abgleichauftrag auftrag)
{
    auftrag.fragen = false;
    kalenderabgleich abgleich(std::move(auftrag));
    abgleichergebnis ergebnis;
    QEventLoop schleife;
    QObject::connect(&abgleich, &kalenderabgleich::fertig, &schleife, [&](const abgleichergebnis& e) {
        ergebnis = e;
        schleife.quit();
    });
    QTimer::singleShot(0, &abgleich, [&abgleich] { abgleich.starten(); });
    schleife.exec();
    return ergebnis;
}

}  // namespace horalo
