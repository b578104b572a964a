#include "fenster/abgleichbefehle.h"

#include "abgleich/abgleichwahl.h"
#include "abgleich/zustand.h"
#include "dokument/exporte.h"
#include "dokument/kalendermerken.h"
#include "dokument/semester.h"
#include "dokument/stundenplan.h"
#include "dokument/vorschlaege.h"
#include "fenster/abgleichdialog.h"
#include "fenster/fragen.h"

#include <QDate>
#include <QProgressDialog>

namespace horalo {

Abgleichbefehle::Abgleichbefehle(Stundenplan& plan, Fragen& fragen, QWidget* fenster, QObject* parent)
    : QObject(parent), plan_(plan), fragen_(fragen), fenster_(fenster)
{
    connect(&plan_, &Stundenplan::gespeichertAls, this, &Abgleichbefehle::nachDemSpeichern);
}

Abgleichbefehle::~Abgleichbefehle() = default;

void Abgleichbefehle::synchronisieren()
{
    if (laeuft())
        return;
    if (plan_.datei().isEmpty()) {
        fragen_.melden({QMessageBox::Information,
                        QStringLiteral("Bitte den Stundenplan zuerst speichern: Der Abgleich merkt sich für "
                                       "die Datei, was er auf den Server gebracht hat."),
                        {}, QStringLiteral("abgleichOhneDatei")});
        return;
    }
    QString fehlt;
    abgleichmodul* modul = abgleichmodul_laden(&fehlt);
    if (!modul) {
        fragen_.melden({QMessageBox::Warning, fehlt, {}, QStringLiteral("abgleichFehler")});
        return;
    }
    const QString datei = plan_.datei();
    if (!dialog_)
        dialog_ = new Abgleichdialog(plan_.titel(), fenster_);
    const abgleichwahl gemerkt = gemerkte_abgleichwahl(datei);
    dialog_->setzen(gemerkt, gemerkte_erinnerung());
    dialog_->passwortSetzen(QString());
    if (!gemerkt.benutzer.isEmpty() && gemerkt.server.isValid()) {
        QPointer<Abgleichdialog> d = dialog_;
        modul->passwort_lesen(modul->passwort_schluessel(gemerkt.server, gemerkt.benutzer), this,
                       [d](const gelesenes_passwort& g) {
                           if (d && g.passwort)
                               d->passwortVorschlagen(*g.passwort);
                       });
    }
    if (fragen_.dialogZeigen(*dialog_) != QDialog::Accepted)
        return;

    abgleichwahl wahl;
    wahl.server = dialog_->server();
    wahl.benutzer = dialog_->benutzer();
    wahl.nach_speichern = dialog_->nachSpeichern();
    wahl.http_bestaetigt = unverschluesselt(wahl.server) && dialog_->httpErlaubt();
    if (unverschluesselt(wahl.server) && !wahl.http_bestaetigt)
        return;
    erinnerung_merken(dialog_->erinnerung());
    const QString passwort = dialog_->passwort();
    hinweis_.clear();
    modul->passwort_speichern(modul->passwort_schluessel(wahl.server, wahl.benutzer), passwort, this,
                       [this](bool gespeichert, const QString& meldung) {
                           if (!gespeichert)
                               hinweis_ = QStringLiteral("Das Passwort ist nicht im Schlüsselbund (%1): "
                                                         "Horalo fragt beim nächsten Mal wieder.")
                                              .arg(meldung);
                       });
    const bool http = wahl.http_bestaetigt;
    if (const std::optional<QUrl> k = dialog_->kalender()) {
        wahl.kalender = *k;
        abgleichwahl_merken(datei, wahl);
        starten(*k, wahl.benutzer, passwort, http);
        return;
    }
    // A new calendar first, named after the timetable.
    anlage_ = std::make_unique<kalendersuchlauf>(*modul, wahl.server, wahl.benutzer, passwort, http);
    connect(anlage_.get(), &kalendersuchlauf::gefunden, this, [this] { anlage_->anlegen(plan_.titel()); });
    connect(anlage_.get(), &kalendersuchlauf::angelegt, this,
            [this, wahl, datei, passwort, http](const gefundener_kalender& k) mutable {
                wahl.kalender = k.adresse;
                abgleichwahl_merken(datei, wahl);
                anlage_.release()->deleteLater();
                starten(k.adresse, wahl.benutzer, passwort, http);
            });
    connect(anlage_.get(), &kalendersuchlauf::fehlgeschlagen, this, [this](abgleichfehler f, const QString& m) {
        anlage_.release()->deleteLater();
        abgleichergebnis e;
        e.fehler = f;
        e.meldung = m;
        beendet(e);
    });
    anlage_->suchen();
}

void Abgleichbefehle::nachDemSpeichern(const QString& datei)
{
    if (laeuft() || datei.isEmpty())
        return;
    const abgleichwahl w = gemerkte_abgleichwahl(datei);
    if (!w.nach_speichern || w.kalender.isEmpty())
        return;
    QString fehlt;
    abgleichmodul* modul = abgleichmodul_laden(&fehlt);
    if (!modul) {
        fragen_.melden({QMessageBox::Warning, QStringLiteral("Der Kalender wurde nicht synchronisiert. ") + fehlt, {},
                        QStringLiteral("abgleichFehler")});
        return;
    }
    modul->passwort_lesen(modul->passwort_schluessel(w.server, w.benutzer), this, [this, w](const gelesenes_passwort& g) {
        if (!g.passwort) {
            fragen_.melden({QMessageBox::Warning,
                            QStringLiteral("Der Kalender wurde nicht synchronisiert: Der Schlüsselbund hat kein "
                                           "Passwort für „%1“. Bitte „Kalender synchronisieren...“ wählen.")
                                .arg(w.benutzer),
                            {}, QStringLiteral("abgleichFehler")});
            return;
        }
        starten(w.kalender, w.benutzer, *g.passwort, w.http_bestaetigt);
    });
}

void Abgleichbefehle::starten(const QUrl& kalender, const QString& benutzer, const QString& passwort,
                              bool http_erlaubt)
{
    if (laeuft())
        return;
    // What the calendar export writes: the semester the file carries, else
    // the period and days off remembered; the reminder remembered. As
    // `horalo --sync` sends it too.
    const semesterdaten& semester = plan_.semester();
    const vorlesungstage tage = gespeicherte_tage(semester).value_or(vorgeschlagene_tage(QDate::currentDate()));
    std::optional<bundesland> land = gemerktes_land();
    std::vector<freie_zeit> frei = vorgeschlagene_freie_zeiten(tage.von, tage.bis);
    if (!semester.leer()) {
        land = gespeichertes_land(semester);
        frei = gespeicherte_freie_zeiten(semester);
    }
    kalenderwahl wahl;
    wahl.erinnerung = gemerkte_erinnerung();
    const kalenderdatei datei =
        kalender_export(plan_.tabelle(), plan_.titel(), tage.von, tage.bis, land, frei, wahl);
    abgleichauftrag a;
    a.kalender = kalender;
    a.benutzer = benutzer;
    a.passwort = passwort;
    a.zustand = zustandsdatei(plan_.datei(), kalender);
    // Only reached with the module loaded (synchronisieren, nachDemSpeichern).
    abgleichmodul& modul = *abgleichmodul_laden();
    a.soll = modul.ressourcen_aus(datei, plan_.tabelle());
    a.http_erlaubt = http_erlaubt || !unverschluesselt(kalender);
    kalendername_ = kalender.toDisplayString();
    abgleich_ = std::make_unique<abgleichlauf>(modul, std::move(a));

    fortschritt_ = new QProgressDialog(QStringLiteral("Der Kalender wird abgeglichen …"), QStringLiteral("Abbrechen"),
                                       0, 0, fenster_);
    fortschritt_->setObjectName(QStringLiteral("abgleichFortschritt"));
    fortschritt_->setWindowTitle(QStringLiteral("Kalender synchronisieren"));
    fortschritt_->setWindowModality(Qt::WindowModal);
    fortschritt_->setMinimumDuration(0);
    fortschritt_->setAutoClose(false);
    fortschritt_->setAutoReset(false);
    connect(fortschritt_, &QProgressDialog::canceled, this, &Abgleichbefehle::abbrechen);
    connect(abgleich_.get(), &abgleichlauf::fortschritt, fortschritt_, [this](int erledigt, int gesamt) {
        if (!fortschritt_)
            return;
        fortschritt_->setMaximum(gesamt);
        fortschritt_->setValue(erledigt);
    });
    connect(abgleich_.get(), &abgleichlauf::rueckfrage, this, &Abgleichbefehle::rueckfrage);
    connect(abgleich_.get(), &abgleichlauf::fertig, this, &Abgleichbefehle::beendet);
    fortschritt_->show();
    abgleich_->starten();
}

void Abgleichbefehle::abbrechen()
{
    if (abgleich_)
        abgleich_->abbrechen();
}

void Abgleichbefehle::rueckfrage(const QStringList& namen)
{
    frage f;
    f.name = QStringLiteral("abgleichFrage");
    f.symbol = QMessageBox::Warning;
    f.text = (namen.size() == 1 ? QStringLiteral("Auf dem Server wurde seit dem letzten Abgleich geändert:\n")
                                : QStringLiteral("Auf dem Server wurden seit dem letzten Abgleich %1 Termine "
                                                 "geändert:\n")
                                      .arg(namen.size())) +
             namen.join(QLatin1Char('\n')) +
             QStringLiteral("\n\nJa: mit dem Stundenplan überschreiben. Nein: die Fassung des Servers "
                            "behalten. Abbrechen: diesmal nichts abgleichen.");
    f.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    f.vorgabe = QMessageBox::Cancel;
    f.flucht = QMessageBox::Cancel;
    const QMessageBox::StandardButton k = fragen_.fragen(f);
    if (!abgleich_)
        return;
    abgleich_->antworten(k == QMessageBox::Yes  ? konfliktantwort::ueberschreiben
                         : k == QMessageBox::No ? konfliktantwort::server_behalten
                                                : konfliktantwort::abbrechen);
}

void Abgleichbefehle::beendet(const abgleichergebnis& e)
{
    if (fortschritt_)
        fortschritt_->deleteLater();
    if (abgleich_)
        abgleich_.release()->deleteLater();
    QString text;
    if (e.fehler == abgleichfehler::abgebrochen) {
        text = QStringLiteral("Der Abgleich wurde abgebrochen; was schon auf dem Server ist, bleibt dort. "
                              "Der nächste Abgleich macht den Rest.");
    } else if (e.fehler != abgleichfehler::keiner) {
        text = e.meldung + QStringLiteral("\nDer Stundenplan bleibt, wie er ist.");
    } else {
        text = QStringLiteral("Der Kalender ist abgeglichen: %1 neu, %2 geändert, %3 gelöscht.")
                   .arg(e.angelegt)
                   .arg(e.geaendert)
                   .arg(e.geloescht);
        if (!e.belassen.isEmpty())
            text += QStringLiteral("\nSo belassen, wie der Server sie hat:\n") + e.belassen.join(QLatin1Char('\n'));
    }
    if (!hinweis_.isEmpty())
        text += QLatin1Char('\n') + hinweis_;
    const bool gut = e.fehler == abgleichfehler::keiner;
    emit abgeglichen(e);
    fragen_.melden({gut ? QMessageBox::Information : QMessageBox::Warning, text, {},
                    gut ? QStringLiteral("abgleichFertig") : QStringLiteral("abgleichFehler")});
}

}  // namespace horalo
