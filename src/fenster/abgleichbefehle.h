#pragma once
// The calendar sync: its dialog, the keyring's password, the sync itself in
// the background with progress and cancel, the question when an event was
// changed on the server, and the sync after each save where it is chosen.

#include "abgleich/zugang.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace horalo {

class Abgleichdialog;
class Fragen;
class Stundenplan;

class Abgleichbefehle : public QObject {
    Q_OBJECT

public:
    Abgleichbefehle(Stundenplan& plan, Fragen& fragen, QWidget* fenster, QObject* parent = nullptr);
    ~Abgleichbefehle() override;

    bool laeuft() const { return static_cast<bool>(abgleich_); }

public slots:
    // "Kalender synchronisieren...": the dialog, then the sync.
    void synchronisieren();
    // After a save: a sync without the dialog where the file asks for one.
    void nachDemSpeichern(const QString& datei);
    void abbrechen();

signals:
    // A sync has ended (also when it failed or was cancelled).
    void abgeglichen(const horalo::abgleichergebnis& ergebnis);

private:
    void starten(const QUrl& kalender, const QString& benutzer, const QString& passwort, bool http_erlaubt);
    void beendet(const abgleichergebnis& ergebnis);
    void rueckfrage(const QStringList& namen);

    Stundenplan& plan_;
    Fragen& fragen_;
    QWidget* fenster_;
    Abgleichdialog* dialog_ = nullptr;
    std::unique_ptr<abgleichlauf> abgleich_;
    std::unique_ptr<kalendersuchlauf> anlage_;
    QPointer<QProgressDialog> fortschritt_;
    QString kalendername_;
    QString hinweis_;  // said with the result (the keyring could not keep the password)
};

}  // namespace horalo
