#include "abgleich/abgleichwahl.h"

#include "dokument/einstellungen.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>

namespace horalo {

namespace {

const QString erinnerungSchluessel = QStringLiteral("kalender/erinnerung");

// One group per timetable file, however its path is spelled; a hash, since
// QSettings would read the slashes of a path as groups.
QString gruppe(const QString& stundenplan)
{
    const QFileInfo info(stundenplan);
    const QString pfad = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QStringLiteral("abgleich/") +
           QString::fromLatin1(QCryptographicHash::hash(pfad.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

}  // namespace

abgleichwahl gemerkte_abgleichwahl(const QString& stundenplan)
{
    const auto s = einstellungen();
    s->beginGroup(gruppe(stundenplan));
    abgleichwahl w;
    w.server = QUrl(s->value(QStringLiteral("server")).toString());
    w.kalender = QUrl(s->value(QStringLiteral("kalender")).toString());
    w.benutzer = s->value(QStringLiteral("benutzer")).toString();
    w.nach_speichern = s->value(QStringLiteral("nach_speichern"), false).toBool();
    w.http_bestaetigt = s->value(QStringLiteral("http_bestaetigt"), false).toBool();
    return w;
}

void abgleichwahl_merken(const QString& stundenplan, const abgleichwahl& wahl)
{
    const auto s = einstellungen();
    s->beginGroup(gruppe(stundenplan));
    s->setValue(QStringLiteral("datei"), QFileInfo(stundenplan).absoluteFilePath());
    s->setValue(QStringLiteral("server"), wahl.server.toString());
    s->setValue(QStringLiteral("kalender"), wahl.kalender.toString());
    s->setValue(QStringLiteral("benutzer"), wahl.benutzer);
    s->setValue(QStringLiteral("nach_speichern"), wahl.nach_speichern);
    s->setValue(QStringLiteral("http_bestaetigt"), wahl.http_bestaetigt);
}

int gemerkte_erinnerung()
{
    const int m = einstellungen()->value(erinnerungSchluessel, 0).toInt();
    return m > 0 && m <= hoechste_erinnerung ? m : 0;
}

void erinnerung_merken(int minuten)
{
    einstellungen()->setValue(erinnerungSchluessel, minuten);
}

}  // namespace horalo
