#include "fenster/abgleichdialog.h"

#include "fenster/erinnerungsfeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalo {

namespace {

constexpr int neuRolle = Qt::UserRole + 1;

// "cloud.example.org" is meant as https://cloud.example.org.
QUrl adresse_aus(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QUrl u(t.contains(QLatin1String("://")) ? t : QStringLiteral("https://") + t, QUrl::StrictMode);
    return u.isValid() && !u.host().isEmpty() ? u : QUrl();
}

}  // namespace

bool unverschluesselt(const QUrl& adresse)
{
    return adresse.scheme() != QLatin1String("https");
}

Abgleichdialog::Abgleichdialog(const QString& titel, QWidget* parent) : QDialog(parent), titel_(titel)
{
    setObjectName(QStringLiteral("abgleichDialog"));
    setWindowTitle(QStringLiteral("Kalender synchronisieren"));

    server_ = new QLineEdit(this);
    server_->setObjectName(QStringLiteral("serverFeld"));
    server_->setPlaceholderText(QStringLiteral("https://cloud.example.org"));
    server_->setAccessibleName(QStringLiteral("Server"));
    benutzer_ = new QLineEdit(this);
    benutzer_->setObjectName(QStringLiteral("benutzerFeld"));
    benutzer_->setAccessibleName(QStringLiteral("Benutzername"));
    passwort_ = new QLineEdit(this);
    passwort_->setObjectName(QStringLiteral("passwortFeld"));
    passwort_->setAccessibleName(QStringLiteral("Passwort"));
    passwort_->setEchoMode(QLineEdit::Password);
    http_ = new QCheckBox(QStringLiteral("Unverschlüsselt verbinden (http://): Passwort und Kalender gehen "
                                         "lesbar über das Netz"),
                          this);
    http_->setObjectName(QStringLiteral("httpErlauben"));
    suchen_ = new QPushButton(QStringLiteral("Kalender s&uchen"), this);
    suchen_->setObjectName(QStringLiteral("kalenderSuchen"));
    suchen_->setAutoDefault(false);
    kalender_ = new QComboBox(this);
    kalender_->setObjectName(QStringLiteral("kalenderFeld"));
    kalender_->setAccessibleName(QStringLiteral("Kalender"));
    erinnerung_ = erinnerungsfeld(this);
    nachSpeichern_ = new QCheckBox(QStringLiteral("Nach jedem Speichern synchronisieren"), this);
    nachSpeichern_->setObjectName(QStringLiteral("nachSpeichern"));
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("abgleichHinweis"));
    hinweis_->setWordWrap(true);

    auto* kalenderZeile = new QHBoxLayout;
    kalenderZeile->addWidget(kalender_, 1);
    kalenderZeile->addWidget(suchen_);
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("&Server:"), server_);
    felder->addRow(http_);
    felder->addRow(QStringLiteral("&Benutzername:"), benutzer_);
    felder->addRow(QStringLiteral("&Passwort:"), passwort_);
    // A row of two widgets takes no buddy by itself: the label gets the list.
    auto* kalenderBeschriftung = new QLabel(QStringLiteral("&Kalender:"), this);
    kalenderBeschriftung->setBuddy(kalender_);
    felder->addRow(kalenderBeschriftung, kalenderZeile);
    felder->addRow(hinweis_);
    felder->addRow(QStringLiteral("E&rinnerung:"), erinnerung_);
    felder->addRow(nachSpeichern_);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = knoepfe->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("S&ynchronisieren"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addWidget(knoepfe);

    // A new calendar is always offered; the server's own come with the search.
    kalender_->addItem(QStringLiteral("Neuer Kalender „%1“").arg(titel_));
    kalender_->setItemData(0, true, neuRolle);

    for (QLineEdit* feld : {server_, benutzer_, passwort_})
        connect(feld, &QLineEdit::textChanged, this, &Abgleichdialog::pruefen);
    connect(http_, &QCheckBox::toggled, this, &Abgleichdialog::pruefen);
    connect(suchen_, &QPushButton::clicked, this, &Abgleichdialog::suchen);
    pruefen();
}

Abgleichdialog::~Abgleichdialog() = default;

void Abgleichdialog::pruefen()
{
    const QUrl s = adresse_aus(server_->text());
    const bool http = s.isValid() && unverschluesselt(s);
    http_->setVisible(http);
    const bool erreichbar = s.isValid() && (!http || http_->isChecked());
    const bool anmeldung = !benutzer_->text().isEmpty() && !passwort_->text().isEmpty();
    suchen_->setEnabled(erreichbar && anmeldung);
    ok_->setEnabled(erreichbar && anmeldung && kalender_->count() > 0);
}

void Abgleichdialog::setzen(const abgleichwahl& wahl, int erinnerung)
{
    server_->setText(wahl.server.toString());
    benutzer_->setText(wahl.benutzer);
    http_->setChecked(wahl.http_bestaetigt);
    nachSpeichern_->setChecked(wahl.nach_speichern);
    erinnerungWaehlen(erinnerung_, erinnerung);
    if (!wahl.kalender.isEmpty()) {
        // The one chosen last, until the search lists them all.
        QString name = wahl.kalender.path();
        while (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        kalender_->insertItem(0, name.section(QLatin1Char('/'), -1), wahl.kalender);
        kalender_->setCurrentIndex(0);
    }
    pruefen();
}

void Abgleichdialog::passwortVorschlagen(const QString& passwort)
{
    if (passwort_->text().isEmpty())
        passwort_->setText(passwort);
}

void Abgleichdialog::serverSetzen(const QString& adresse)
{
    server_->setText(adresse);
}

void Abgleichdialog::benutzerSetzen(const QString& name)
{
    benutzer_->setText(name);
}

void Abgleichdialog::passwortSetzen(const QString& passwort)
{
    passwort_->setText(passwort);
}

void Abgleichdialog::httpErlauben(bool ja)
{
    http_->setChecked(ja);
}

void Abgleichdialog::suchen()
{
    const QUrl s = adresse_aus(server_->text());
    if (!s.isValid()) {
        hinweis_->setText(QStringLiteral("„%1“ ist keine Adresse eines Servers.").arg(server_->text()));
        emit gesucht(false);
        return;
    }
    QString fehlt;
    abgleichmodul* modul = abgleichmodul_laden(&fehlt);
    if (!modul) {
        hinweis_->setText(fehlt);
        emit gesucht(false);
        return;
    }
    hinweis_->setText(QStringLiteral("Suche die Kalender auf „%1“ …").arg(modul->servername(s)));
    suchen_->setEnabled(false);
    suche_ = std::make_unique<kalendersuchlauf>(*modul, s, benutzer_->text(), passwort_->text(),
                                                !unverschluesselt(s) || http_->isChecked());
    connect(suche_.get(), &kalendersuchlauf::gefunden, this, &Abgleichdialog::gefunden);
    connect(suche_.get(), &kalendersuchlauf::fehlgeschlagen, this, [this](abgleichfehler, const QString& meldung) {
        hinweis_->setText(meldung);
        pruefen();
        emit gesucht(false);
    });
    suche_->suchen();
}

void Abgleichdialog::gefunden(const QList<gefundener_kalender>& liste)
{
    const QVariant vorher = kalender_->currentData();
    kalender_->clear();
    for (const gefundener_kalender& k : liste)
        kalender_->addItem(k.name, k.adresse);
    kalender_->addItem(QStringLiteral("Neuer Kalender „%1“").arg(titel_));
    kalender_->setItemData(kalender_->count() - 1, true, neuRolle);
    const int i = vorher.isValid() ? kalender_->findData(vorher) : -1;
    kalender_->setCurrentIndex(std::max(i, 0));
    hinweis_->setText(liste.isEmpty() ? QStringLiteral("Auf dem Server ist noch kein Kalender.")
                      : liste.size() == 1 ? QStringLiteral("1 Kalender gefunden.")
                                          : QStringLiteral("%1 Kalender gefunden.").arg(liste.size()));
    pruefen();
    emit gesucht(true);
}

bool Abgleichdialog::kalenderWaehlen(const QUrl& adresse)
{
    const int i = kalender_->findData(adresse);
    if (i >= 0)
        kalender_->setCurrentIndex(i);
    return i >= 0;
}

void Abgleichdialog::neuenKalenderWaehlen()
{
    for (int i = 0; i < kalender_->count(); ++i)
        if (kalender_->itemData(i, neuRolle).toBool())
            kalender_->setCurrentIndex(i);
}

void Abgleichdialog::erinnerungSetzen(int minuten)
{
    erinnerungWaehlen(erinnerung_, minuten);
}

void Abgleichdialog::nachSpeichernSetzen(bool ja)
{
    nachSpeichern_->setChecked(ja);
}

QUrl Abgleichdialog::server() const
{
    return adresse_aus(server_->text());
}

QString Abgleichdialog::benutzer() const
{
    return benutzer_->text();
}

QString Abgleichdialog::passwort() const
{
    return passwort_->text();
}

bool Abgleichdialog::httpErlaubt() const
{
    return http_->isChecked();
}

std::optional<QUrl> Abgleichdialog::kalender() const
{
    if (kalender_->currentData(neuRolle).toBool())
        return std::nullopt;
    return kalender_->currentData().toUrl();
}

int Abgleichdialog::erinnerung() const
{
    return erinnerungVon(erinnerung_);
}

bool Abgleichdialog::nachSpeichern() const
{
    return nachSpeichern_->isChecked();
}

QString Abgleichdialog::hinweis() const
{
    return hinweis_->text();
}

}  // namespace horalo
