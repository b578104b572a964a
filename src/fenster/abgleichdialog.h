#pragma once
// The sync's question: the server's address, the user name and password,
// which calendar (found on the server, or a new one named after the
// timetable), the reminder, and whether each save syncs.

#include "abgleich/abgleichwahl.h"
#include "abgleich/zugang.h"

#include <QDialog>
#include <QUrl>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace horalo {

class Abgleichdialog : public QDialog {
    Q_OBJECT

public:
    // `titel` names the new calendar the dialog offers.
    Abgleichdialog(const QString& titel, QWidget* parent = nullptr);
    ~Abgleichdialog() override;

    void setzen(const abgleichwahl& wahl, int erinnerung);
    // Only while the field is still empty: the keyring answers late.
    void passwortVorschlagen(const QString& passwort);

    void serverSetzen(const QString& adresse);
    void benutzerSetzen(const QString& name);
    void passwortSetzen(const QString& passwort);
    void httpErlauben(bool ja);
    // Looks for the calendars on the server; gesucht() when done.
    void suchen();
    // Chooses the found calendar at `adresse`; false when there is none.
    bool kalenderWaehlen(const QUrl& adresse);
    void neuenKalenderWaehlen();
    void erinnerungSetzen(int minuten);
    void nachSpeichernSetzen(bool ja);

    QUrl server() const;
    QString benutzer() const;
    QString passwort() const;
    bool httpErlaubt() const;
    // The chosen calendar, or none when a new one is to be made.
    std::optional<QUrl> kalender() const;
    int erinnerung() const;
    bool nachSpeichern() const;
    // The text under the fields: what the search found, or why it failed.
    QString hinweis() const;

signals:
    void gesucht(bool gefunden);

private:
    void pruefen();
    void gefunden(const QList<gefundener_kalender>& liste);

    QString titel_;
    QLineEdit* server_ = nullptr;
    QLineEdit* benutzer_ = nullptr;
    QLineEdit* passwort_ = nullptr;
    QCheckBox* http_ = nullptr;
    QPushButton* suchen_ = nullptr;
    QComboBox* kalender_ = nullptr;
    QComboBox* erinnerung_ = nullptr;
    QCheckBox* nachSpeichern_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::unique_ptr<kalendersuchlauf> suche_;
};

// Plain HTTP: anything but https.
bool unverschluesselt(const QUrl& adresse);

}  // namespace horalo
