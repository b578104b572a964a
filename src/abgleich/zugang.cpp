#include "abgleich/zugang.h"

#include "dokument/modulpfad.h"

#include <QDir>
#include <QLibrary>

namespace horalo {

namespace {

struct geladen {
    QLibrary* bibliothek = nullptr;  // never unloaded: its code runs until the program ends
    abgleichmodul* modul = nullptr;
    QString fehler;
};

geladen laden()
{
    geladen g;
    const QString pfad = modulpfad(QStringLiteral("horalo-abgleich.so"));
    g.bibliothek = new QLibrary(pfad);
    const auto eingang = reinterpret_cast<abgleichmodul_eingang_t>(g.bibliothek->resolve(abgleichmodul_eingang));
    if (eingang)
        g.modul = eingang();
    if (!g.modul)
        g.fehler = QStringLiteral("Der Kalenderabgleich ist nicht verfügbar: Sein Modul „%1“ fehlt oder lässt sich "
                                  "nicht laden. Bitte Horalo neu installieren.")
                       .arg(QDir::toNativeSeparators(pfad));
    return g;
}

}  // namespace

abgleichmodul* abgleichmodul_laden(QString* fehler)
{
    static const geladen g = laden();
    if (fehler)
        *fehler = g.fehler;
    return g.modul;
}

abgleichlauf::abgleichlauf(abgleichmodul& modul, abgleichauftrag auftrag, QObject* eltern) : QObject(eltern)
{
    abgleichkern::meldungen an;
    an.fortschritt = [this](int erledigt, int gesamt) { emit fortschritt(erledigt, gesamt); };
    an.rueckfrage = [this](const QStringList& namen) { emit rueckfrage(namen); };
    an.fertig = [this](const abgleichergebnis& e) { emit fertig(e); };
    kern_ = modul.abgleich(std::move(auftrag), std::move(an));
}

abgleichlauf::~abgleichlauf() = default;

void abgleichlauf::starten()
{
    kern_->starten();
}

void abgleichlauf::abbrechen()
{
    kern_->abbrechen();
}

void abgleichlauf::antworten(konfliktantwort antwort)
{
    kern_->antworten(antwort);
}

kalendersuchlauf::kalendersuchlauf(abgleichmodul& modul, const QUrl& server, const QString& benutzer,
                                   const QString& passwort, bool http_erlaubt, QObject* eltern)
    : QObject(eltern)
{
    suchkern::meldungen an;
    an.gefunden = [this](const QList<gefundener_kalender>& k) { emit gefunden(k); };
    an.angelegt = [this](const gefundener_kalender& k) { emit angelegt(k); };
    an.fehlgeschlagen = [this](abgleichfehler f, const QString& m) { emit fehlgeschlagen(f, m); };
    kern_ = modul.suche(server, benutzer, passwort, http_erlaubt, std::move(an));
}

kalendersuchlauf::~kalendersuchlauf() = default;

void kalendersuchlauf::suchen()
{
    kern_->suchen();
}

void kalendersuchlauf::anlegen(const QString& name)
{
    kern_->anlegen(name);
}

void kalendersuchlauf::abbrechen()
{
    kern_->abbrechen();
}

void kalendersuchlauf::zeitlimitSetzen(int ms)
{
    kern_->zeitlimitSetzen(ms);
}

}  // namespace horalo
