#pragma once
// The program's side of the sync module: loaded on first use, then the same
// engine for the window and the command line.

#include "abgleich/abgleichmodul.h"

#include <QObject>

#include <memory>

namespace horalo {

// The module, loaded once; nullptr when it is missing or unusable, with the
// German reason in *fehler.
abgleichmodul* abgleichmodul_laden(QString* fehler = nullptr);

// A sync in progress, with the signals the window connects to.
class abgleichlauf : public QObject {
    Q_OBJECT
public:
    abgleichlauf(abgleichmodul& modul, abgleichauftrag auftrag, QObject* eltern = nullptr);
    ~abgleichlauf() override;

    void starten();
    void abbrechen();
    void antworten(konfliktantwort antwort);

signals:
    void fortschritt(int erledigt, int gesamt);
    void rueckfrage(const QStringList& namen);
    void fertig(const horalo::abgleichergebnis& ergebnis);

private:
    std::unique_ptr<abgleichkern> kern_;
};

// The calendars on a server, or a new one made there.
class kalendersuchlauf : public QObject {
    Q_OBJECT
public:
    kalendersuchlauf(abgleichmodul& modul, const QUrl& server, const QString& benutzer, const QString& passwort,
                     bool http_erlaubt, QObject* eltern = nullptr);
    ~kalendersuchlauf() override;

    void suchen();
    void anlegen(const QString& name);
    void abbrechen();
    void zeitlimitSetzen(int ms);

signals:
    void gefunden(const QList<horalo::gefundener_kalender>& kalender);
    void angelegt(const horalo::gefundener_kalender& kalender);
    void fehlgeschlagen(horalo::abgleichfehler fehler, const QString& meldung);

private:
    std::unique_ptr<suchkern> kern_;
};

}  // namespace horalo
