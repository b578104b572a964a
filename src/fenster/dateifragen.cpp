#include "fenster/dateifragen.h"

#include "dokument/dateien.h"
#include "dokument/stundenplan.h"

#include <QDir>
#include <QFileInfo>

namespace horalo {

namespace {

// A question whose safe answer, Nein, is the default and the Escape key's.
bool jaGesagt(Fragen& fragen, const QString& name, const QString& text)
{
    return fragen.fragen({name, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No, QMessageBox::No})
           == QMessageBox::Yes;
}

}  // namespace

bool ersetzen_erlaubt(Fragen& fragen, const QString& name, const QString& bisher)
{
    // Anything but a regular file is the writer's to refuse; the file this
    // window wrote or read last is replaced without asking.
    if (!QFileInfo(name).isFile() || dieselbe_datei(name, bisher))
        return true;
    return jaGesagt(fragen, QStringLiteral("ersetzenFrage"),
                    QStringLiteral("%1 existiert bereits. Ersetzen?").arg(QDir::toNativeSeparators(name)));
}

bool veraendert_erlaubt(Fragen& fragen, const Stundenplan& plan, const QString& name)
{
    // Another window or program wrote it since: saving would throw that
    // away. A file that has gone since loses nothing.
    if (!dieselbe_datei(name, plan.datei()))
        return true;
    const dateistand jetzt = dateistand_von(name);
    if (!jetzt.vorhanden || jetzt == plan.plattenstand())
        return true;
    return jaGesagt(fragen, QStringLiteral("veraendertFrage"),
                    QStringLiteral("%1 wurde seit dem Öffnen verändert. Trotzdem speichern?")
                        .arg(QDir::toNativeSeparators(name)));
}

bool exportziel_erlaubt(Fragen& fragen, const Stundenplan& plan, const QString& name)
{
    if (!dieselbe_datei(name, plan.datei()))
        return true;
    fragen.fehler(zugleich_meldung(plan.datei()));
    return false;
}

std::optional<QString> exportziel_waehlen(Fragen& fragen, const Stundenplan& plan,
                                          const exportdialog& wie)
{
    // "Wintersemester.pdf" for Wintersemester.ini: the file's own name would
    // become "Wintersemester.ini.pdf".
    const QString stamm = QFileInfo(plan.datei()).completeBaseName();
    const QString vorschlag = wie.eigenerName && !stamm.isEmpty() ? stamm + wie.endung : QString();
    const std::optional<QString> gewaehlt =
        fragen.dateiWaehlen({dateiwahl::speichern, wie.titel, wie.filter, wie.nurName, vorschlag});
    if (!gewaehlt)
        return std::nullopt;
    const bool andere = !wie.andereEndung.isEmpty() && endung_ergaenzen(*gewaehlt, wie.andereEndung) == *gewaehlt;
    const QString name = andere ? *gewaehlt : endung_ergaenzen(*gewaehlt, wie.endung);
    if (!exportziel_erlaubt(fragen, plan, name))
        return std::nullopt;
    // Exporting again after a change replaces the last export without asking.
    if (!ersetzen_erlaubt(fragen, name, plan.exportziel()))
        return std::nullopt;
    return name;
}

bool export_schreiben(Fragen& fragen, Stundenplan& plan, const QString& name,
                      const std::string& bytes, const QString& warum)
{
    // An empty document is none (a PDF that could not be made): the old file
    // stays, as for any other failed export.
    if (!bytes.empty() && sicher_schreiben(name, bytes)) {
        plan.exportiert(name);
        return true;
    }
    QString text = QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QDir::toNativeSeparators(name));
    if (bytes.empty() && !warum.isEmpty())
        text += QLatin1Char('\n') + warum;
    fragen.fehler(text);
    return false;
}

}  // namespace horalo
