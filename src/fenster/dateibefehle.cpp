#include "fenster/dateibefehle.h"

#include "dokument/dateien.h"
#include "dokument/kalenderlesen.h"
#include "dokument/kodierung.h"
#include "dokument/stundenplan.h"
#include "dokument/zuletzt.h"
#include "fenster/dateifragen.h"
#include "fenster/fragen.h"
#include "zeichnung/exportarten.h"
#include "fenster/ladedialog.h"
#include "storage/plandatei.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace horalo {

namespace {

// The timetable file's type, as the export table names it.
const QString& filter = exportform_von(exportart::stundenplan).filter;

// A drop is taken as a copy only: a source that deletes what was moved
// would take the user's file with it.
bool alsKopie(QDropEvent* ereignis)
{
    if (!(ereignis->possibleActions() & Qt::CopyAction))
        return false;
    ereignis->setDropAction(Qt::CopyAction);
    ereignis->accept();
    return true;
}

}  // namespace

Dateibefehle::Dateibefehle(Stundenplan& plan, Fragen& fragen, QWidget* fenster,
                           const QString& starttitel, QObject* parent)
    : QObject(parent), plan_(plan), fragen_(fragen), fenster_(fenster), starttitel_(starttitel)
{
}

void Dateibefehle::anfangen()
{
    // A fresh window's title, and nothing is unsaved yet.
    plan_.leeren(starttitel_);
    emit angefangen();
}

void Dateibefehle::neuBefehl()
{
    if (aenderungenSichern())
        anfangen();
}

bool Dateibefehle::aenderungenSichern()
{
    if (!plan_.ungespeichert())
        return true;
    switch (fragen_.fragen({QStringLiteral("aenderungenFrage"), QMessageBox::Warning,
                            QStringLiteral("Der Stundenplan wurde geändert. Möchten Sie die Änderungen speichern?"),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                            QMessageBox::Save, QMessageBox::Cancel})) {
    case QMessageBox::Save:
        return sofortSpeichern();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool Dateibefehle::speichern()
{
    // The current file's folder and name, where it has one.
    const QString vorschlag = plan_.datei().isEmpty() ? QString() : QFileInfo(plan_.datei()).absoluteFilePath();
    const std::optional<QString> gewaehlt =
        fragen_.dateiWaehlen({dateiwahl::speichern, QString(), filter, false, vorschlag});
    if (!gewaehlt)
        return false;
    const QString name = endung_ergaenzen(*gewaehlt, QStringLiteral(".ini"));
    if (!ersetzen_erlaubt(fragen_, name, plan_.datei()) || !veraendert_erlaubt(fragen_, plan_, name))
        return false;
    return schreiben(name);
}

bool Dateibefehle::sofortSpeichern()
{
    // Another program's change, or a file gone since, is the dialog's to
    // settle; a file that was not there at Open and is still not there is
    // the one to write.
    const QString& name = plan_.datei();
    if (name.isEmpty() || dateistand_von(name) != plan_.plattenstand())
        return speichern();
    return schreiben(name);
}

bool Dateibefehle::schreiben(const QString& name)
{
    // The whole file replaces the old one at once, so no section of an
    // earlier, longer timetable survives and a failed save leaves it intact.
    if (!sicher_schreiben(name, plan_schreiben(nach1252(plan_.titel()), plan_.tabelle()))) {
        fragen_.fehler(QStringLiteral("nach %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(name)));
        return false;
    }
    plan_.gespeichert(name);
    zuletzt_merken(name);
    return true;
}

void Dateibefehle::speichernBefehl()
{
    speichern();
}

void Dateibefehle::sofortSpeichernBefehl()
{
    sofortSpeichern();
}

void Dateibefehle::oeffnenOderImportieren(const QString& name)
{
    if (beginnt_als_kalender(name))
        emit kalenderGebracht(name);
    else
        oeffnen(name);
}

void Dateibefehle::oeffnenBefehl()
{
    // Asked before the dialog: a user who saves first picks the file after.
    if (!aenderungenSichern())
        return;
    const std::optional<QString> name =
        fragen_.dateiWaehlen({dateiwahl::oeffnen, QString(), filter, false, QString()});
    if (!name)
        return;
    // A calendar is imported, never opened as an empty timetable bound to
    // it (Save would write a timetable over it).
    if (beginnt_als_kalender(*name))
        emit kalenderGebracht(*name);
    else
        planLaden(*name);
}

bool Dateibefehle::oeffnen(const QString& name, bool nurDateien)
{
    return aenderungenSichern() && planLaden(name, nurDateien);
}

bool Dateibefehle::planLaden(const QString& name, bool nurDateien)
{
    // Cancelled or unreadable: everything stays as it was, the current file
    // included, so that Save cannot put an empty timetable in its place.
    const ladeergebnis gelesen = plan_laden_mit_fortschritt(name, fenster_);
    if (gelesen.stand == ladestand::abgebrochen)
        return false;
    if (gelesen.stand == ladestand::unlesbar
        || (nurDateien && gelesen.stand == ladestand::keine_datei)) {
        fragen_.fehler(lesefehler_meldung(gelesen.stand, name));
        return false;
    }
    const geladener_plan& geladen = gelesen.plan;
    // A file that is not there yet becomes the one Save writes without asking.
    plan_.ersetzen(von1252(geladen.titel), geladen.tabelle, name);
    if (gelesen.stand == ladestand::gelesen)
        zuletzt_merken(name);
    if (geladen.mehr_als_101)
        fragen_.warnung(zu_viele_eintraege_meldung());
    if (geladen.mehr_als_500)
        fragen_.warnung(zu_viele_termine_meldung());
    if (geladen.termine_ohne_datum > 0)
        fragen_.warnung(termine_ohne_datum_meldung(geladen.termine_ohne_datum));
    return true;
}

void Dateibefehle::startdateiOeffnen(const QString& name)
{
    if (beginnt_als_kalender(name))
        emit kalenderGebracht(name);
    else
        oeffnen(name, true);
}

void Dateibefehle::zuletztFuellen(QMenu* menue)
{
    menue->clear();
    const QStringList dateien = zuletzt_geoeffnet();
    for (int i = 0; i < dateien.size(); ++i) {
        const QString& name = dateien.at(i);
        // "&1" .. "&8" as access keys; a "&" in a name shows as itself.
        QString gezeigt = QDir::toNativeSeparators(name);
        gezeigt.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* eintrag = menue->addAction(QStringLiteral("&%1 ").arg(i + 1) + gezeigt);
        eintrag->setObjectName(QStringLiteral("zuletztDatei%1").arg(i + 1));
        connect(eintrag, &QAction::triggered, this, [this, name] { oeffnenOderImportieren(name); });
    }
    if (dateien.isEmpty()) {
        QAction* leer = menue->addAction(QStringLiteral("(keine)"));
        leer->setEnabled(false);
    }
}

QString Dateibefehle::abgelegteDatei(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> adressen = mime->urls();
    if (adressen.size() != 1 || !adressen.first().isLocalFile())
        return {};
    const QString name = adressen.first().toLocalFile();
    return QFileInfo(name).isFile() ? name : QString();
}

void Dateibefehle::ablageAnnehmen(QWidget* ziel)
{
    ziel->setAcceptDrops(true);
    ziel->installEventFilter(this);
}

bool Dateibefehle::eventFilter(QObject* ziel, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* ziehen = static_cast<QDropEvent*>(ereignis);
        const QString name = abgelegteDatei(ziehen->mimeData());
        // Anything else is the target's own (a field takes text).
        if (name.isEmpty())
            break;
        if (ereignis->type() != QEvent::Drop) {
            alsKopie(ziehen);
            return true;
        }
        if (!alsKopie(ziehen))
            return true;
        // The question is not asked inside the drop: the file manager waits
        // for the drop to end.
        QTimer::singleShot(0, this, [this, name] { oeffnenOderImportieren(name); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(ziel, ereignis);
}

}  // namespace horalo
