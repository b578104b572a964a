#pragma once
// Finds the user's calendars from the server's address (RFC 6764: the
// /.well-known/caldav address, then current-user-principal and
// calendar-home-set, RFC 5397 and RFC 4791 §6.2.1), and creates a new one
// with MKCALENDAR where the server allows it.

#include "abgleich/caldav.h"

#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace horalo {

struct gefundener_kalender {
    QUrl adresse;
    QString name;  // its display name, or the last part of its path
};

class kalendersuche : public QObject {
    Q_OBJECT
public:
    // `http_erlaubt`: plain HTTP, after the caller's warning or for loopback.
    kalendersuche(const QUrl& server, const QString& benutzer, const QString& passwort,
                  bool http_erlaubt, QObject* eltern = nullptr);
    ~kalendersuche() override;

    void suchen();
    // After gefunden: a new calendar for events in the calendar home.
    void anlegen(const QString& name);
    void abbrechen();
    void zeitlimitSetzen(int ms);

signals:
    void gefunden(const QList<horalo::gefundener_kalender>& kalender);
    void angelegt(const horalo::gefundener_kalender& kalender);
    void fehlgeschlagen(horalo::abgleichfehler fehler, const QString& meldung);

private:
    void prinzipal_fragen(const QUrl& adresse, bool letzter_versuch);
    void heimat_fragen(const QUrl& prinzipal);
    void kalender_auflisten();
    void scheitern(const http_antwort& a);

    QUrl server_;
    QUrl heimat_;
    bool http_erlaubt_ = false;
    std::unique_ptr<caldav_verbindung> verbindung_;
};

}  // namespace horalo

Q_DECLARE_METATYPE(horalo::gefundener_kalender)
