// The sync module: the engine behind the seam of abgleich/abgleichmodul.h.

#include "abgleich/abgleichmodul.h"

namespace horalo {

namespace {

class abgleich_im_modul final : public abgleichkern {
public:
    abgleich_im_modul(abgleichauftrag auftrag, meldungen an) : an_(std::move(an)), abgleich_(std::move(auftrag))
    {
        QObject::connect(&abgleich_, &kalenderabgleich::fortschritt, [this](int erledigt, int gesamt) {
            if (an_.fortschritt)
                an_.fortschritt(erledigt, gesamt);
        });
        QObject::connect(&abgleich_, &kalenderabgleich::rueckfrage, [this](const QStringList& namen) {
            if (an_.rueckfrage)
                an_.rueckfrage(namen);
        });
        QObject::connect(&abgleich_, &kalenderabgleich::fertig, [this](const abgleichergebnis& e) {
            if (an_.fertig)
                an_.fertig(e);
        });
    }
    void starten() override { abgleich_.starten(); }
    void abbrechen() override { abgleich_.abbrechen(); }
    void antworten(konfliktantwort antwort) override { abgleich_.antworten(antwort); }

private:
    meldungen an_;  // outlives the engine, which may still report while it goes
    kalenderabgleich abgleich_;
};

class suche_im_modul final : public suchkern {
public:
    suche_im_modul(const QUrl& server, const QString& benutzer, const QString& passwort, bool http_erlaubt,
                   meldungen an)
        : an_(std::move(an)), suche_(server, benutzer, passwort, http_erlaubt)
    {
        QObject::connect(&suche_, &kalendersuche::gefunden, [this](const QList<gefundener_kalender>& k) {
            if (an_.gefunden)
                an_.gefunden(k);
        });
        QObject::connect(&suche_, &kalendersuche::angelegt, [this](const gefundener_kalender& k) {
            if (an_.angelegt)
                an_.angelegt(k);
        });
        QObject::connect(&suche_, &kalendersuche::fehlgeschlagen, [this](abgleichfehler f, const QString& m) {
            if (an_.fehlgeschlagen)
                an_.fehlgeschlagen(f, m);
        });
    }
    void suchen() override { suche_.suchen(); }
    void anlegen(const QString& name) override { suche_.anlegen(name); }
    void abbrechen() override { suche_.abbrechen(); }
    void zeitlimitSetzen(int ms) override { suche_.zeitlimitSetzen(ms); }

private:
    meldungen an_;
    kalendersuche suche_;
};

class modul final : public abgleichmodul {
public:
    std::unique_ptr<abgleichkern> abgleich(abgleichauftrag auftrag, abgleichkern::meldungen an) override
    {
        return std::make_unique<abgleich_im_modul>(std::move(auftrag), std::move(an));
    }
    std::unique_ptr<suchkern> suche(const QUrl& server, const QString& benutzer, const QString& passwort,
                                    bool http_erlaubt, suchkern::meldungen an) override
    {
        return std::make_unique<suche_im_modul>(server, benutzer, passwort, http_erlaubt, std::move(an));
    }
    abgleichergebnis abgleichen_und_warten(abgleichauftrag auftrag) override
    {
        return horalo::abgleichen_und_warten(std::move(auftrag));
    }
    std::vector<kalenderressource> ressourcen_aus(const kalenderdatei& datei, const plantabelle& t) override
    {
        return horalo::ressourcen_aus(datei, t);
    }
    QString servername(const QUrl& adresse) override { return horalo::servername(adresse); }
    bool ist_loopback(const QUrl& adresse) override { return horalo::ist_loopback(adresse); }
    QString passwort_schluessel(const QUrl& adresse, const QString& benutzer) override
    {
        return horalo::passwort_schluessel(adresse, benutzer);
    }
    void passwort_lesen(const QString& schluessel, QObject* kontext,
                        std::function<void(const gelesenes_passwort&)> fertig) override
    {
        horalo::passwort_lesen(schluessel, kontext, std::move(fertig));
    }
    void passwort_speichern(const QString& schluessel, const QString& passwort, QObject* kontext,
                            std::function<void(bool, const QString&)> fertig) override
    {
        horalo::passwort_speichern(schluessel, passwort, kontext, std::move(fertig));
    }
};

}  // namespace

}  // namespace horalo

extern "C" __attribute__((visibility("default"))) horalo::abgleichmodul* horalo_abgleichmodul_1()
{
    static horalo::modul m;
    return &m;
}
