#pragma once
// The seam to the sync module (horalo-abgleich.so): the sync engine brings
// Qt Network and the keyring's libraries along, which a start without a sync
// should not load. Plain abstract classes only, so neither side needs the
// other's meta-objects; the program's side is abgleich/zugang.h.

#include "abgleich/abgleich.h"
#include "abgleich/kalendersuche.h"
#include "abgleich/passwort.h"

#include <functional>
#include <memory>
#include <vector>

namespace horalo {

// A sync in progress; it reports through the functions given when it was made.
class abgleichkern {
public:
    struct meldungen {
        std::function<void(int erledigt, int gesamt)> fortschritt;
        std::function<void(const QStringList& namen)> rueckfrage;
        std::function<void(const abgleichergebnis& ergebnis)> fertig;
    };
    virtual ~abgleichkern() = default;
    virtual void starten() = 0;
    virtual void abbrechen() = 0;
    virtual void antworten(konfliktantwort antwort) = 0;
};

// A search for the calendars on a server, or the making of a new one.
class suchkern {
public:
    struct meldungen {
        std::function<void(const QList<gefundener_kalender>& kalender)> gefunden;
        std::function<void(const gefundener_kalender& kalender)> angelegt;
        std::function<void(abgleichfehler fehler, const QString& meldung)> fehlgeschlagen;
    };
    virtual ~suchkern() = default;
    virtual void suchen() = 0;
    virtual void anlegen(const QString& name) = 0;
    virtual void abbrechen() = 0;
    virtual void zeitlimitSetzen(int ms) = 0;
};

class abgleichmodul {
public:
    virtual ~abgleichmodul() = default;
    virtual std::unique_ptr<abgleichkern> abgleich(abgleichauftrag auftrag, abgleichkern::meldungen an) = 0;
    virtual std::unique_ptr<suchkern> suche(const QUrl& server, const QString& benutzer, const QString& passwort,
                                            bool http_erlaubt, suchkern::meldungen an) = 0;
    virtual abgleichergebnis abgleichen_und_warten(abgleichauftrag auftrag) = 0;
    virtual std::vector<kalenderressource> ressourcen_aus(const kalenderdatei& datei, const plantabelle& t) = 0;
    virtual QString servername(const QUrl& adresse) = 0;
    virtual bool ist_loopback(const QUrl& adresse) = 0;
    virtual QString passwort_schluessel(const QUrl& adresse, const QString& benutzer) = 0;
    virtual void passwort_lesen(const QString& schluessel, QObject* kontext,
                                std::function<void(const gelesenes_passwort&)> fertig) = 0;
    virtual void passwort_speichern(const QString& schluessel, const QString& passwort, QObject* kontext,
                                    std::function<void(bool gespeichert, const QString& meldung)> fertig) = 0;
};

// The module's one exported function; a changed seam changes its name, so an
// old module is not taken for a new one.
inline constexpr char abgleichmodul_eingang[] = "horalo_abgleichmodul_1";
using abgleichmodul_eingang_t = abgleichmodul* (*)();

}  // namespace horalo
