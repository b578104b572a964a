#pragma once
// Makes one CalDAV calendar hold exactly the events of the calendar export:
// one resource per event, created with If-None-Match: *, changed and removed
// with If-Match on the ETag last seen. Resources Horalo did not write are
// never touched; one changed on the server since the last sync is never
// overwritten without being asked. Works asynchronously in the event loop.

#include "abgleich/caldav.h"
#include "abgleich/zustand.h"

#include "kalender/kalender.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace horalo {

// One event as the calendar is to hold it.
struct kalenderressource {
    QString uid;
    QByteArray daten;   // a whole calendar object (kalender_einzeln)
    QByteArray inhalt;  // abgleich_fingerabdruck(daten)
    QString name;       // what the messages call it
};

// Equal for two exports of the same event at different moments: DTSTAMP
// left out.
QByteArray abgleich_fingerabdruck(const QByteArray& daten);

// The export's events as resources; names are the entries' list lines.
std::vector<kalenderressource> ressourcen_aus(const kalenderdatei& datei, const plantabelle& t);

struct abgleichauftrag {
    QUrl kalender;            // the calendar collection
    QString benutzer;
    QString passwort;
    QString zustand;          // the state file (zustandsdatei)
    std::vector<kalenderressource> soll;
    bool http_erlaubt = false;  // plain HTTP; the caller has warned or it is loopback
    bool fragen = true;         // false: a changed resource is left as it is and named
    int zeitlimit = 30000;      // ms without data
    // Requests under way at once. One: Radicale, which writes one at a time
    // anyway, can leave parallel writes unanswered after a restart.
    int gleichzeitig = 1;
};

enum class konfliktantwort { server_behalten, ueberschreiben, abbrechen };

struct abgleichergebnis {
    abgleichfehler fehler = abgleichfehler::keiner;
    QString meldung;        // German, when fehler
    int angelegt = 0;
    int geaendert = 0;
    int geloescht = 0;
    QStringList belassen;   // changed on the server and left as they are there
    // The calendar holds what the export writes.
    bool vollstaendig() const { return fehler == abgleichfehler::keiner && belassen.isEmpty(); }
};

class kalenderabgleich : public QObject {
    Q_OBJECT
public:
    explicit kalenderabgleich(abgleichauftrag auftrag, QObject* eltern = nullptr);
    ~kalenderabgleich() override;

    void starten();
    // Stops after the requests under way; what is done stays done and is
    // remembered.
    void abbrechen();
    // The answer to rueckfrage.
    void antworten(konfliktantwort antwort);

signals:
    void fortschritt(int erledigt, int gesamt);
    // These events were changed on the server since the last sync (their
    // names); antworten() goes on.
    void rueckfrage(const QStringList& namen);
    void fertig(const horalo::abgleichergebnis& ergebnis);

private:
    enum class art { anlegen, aendern, loeschen };
    struct schritt {
        art was;
        QString uid;
        QString href;
        QByteArray etag;  // If-Match
    };
    struct konflikt {
        art was;       // what the sync wanted: aendern or loeschen
        QString uid;
        QString href;
    };

    void auflisten(std::function<void()> weiter);
    void aenderungen_lesen(std::function<void()> weiter);
    void abholen(const std::vector<QString>& hrefs,
                 std::function<void(const std::vector<dav_antwort>&)> weiter);
    void unbekannte_lesen();
    void planen();
    void konflikte_pruefen();
    void konflikte_klaeren();
    void ausfuehren();
    void naechste();
    void erledigt(const schritt& s, const http_antwort& a);
    void scheitern(const http_antwort& a);
    void beenden();
    QUrl adresse_von(const QString& href) const;
    QString name_von(const QString& uid) const;

    abgleichauftrag auftrag_;
    std::unique_ptr<caldav_verbindung> verbindung_;
    abgleichzustand zustand_;
    std::map<QString, const kalenderressource*> soll_;   // by UID
    std::map<QString, QByteArray> server_;               // href -> ETag
    std::deque<schritt> offen_;
    std::vector<konflikt> konflikte_;
    std::vector<konflikt> spaete_konflikte_;  // a 412 while changing
    std::set<QString> ohne_etag_;  // written, the server sent no ETag
    bool zweite_runde_ = false;
    int erledigt_ = 0;
    int gesamt_ = 0;
    abgleichergebnis ergebnis_;
    bool fehlgeschlagen_ = false;
    bool beendet_ = false;
};

// The sync run to its end in a local event loop, for the command line:
// nobody to ask, so changed resources are left as they are and named.
abgleichergebnis abgleichen_und_warten(abgleichauftrag auftrag);

}  // namespace horalo

Q_DECLARE_METATYPE(horalo::abgleichergebnis)
