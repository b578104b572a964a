#include "dokument/kalenderlesen.h"

#include "dokument/kalenderzone.h"
#include "dokument/kodierung.h"
#include "dokument/planladen.h"
#include "dokument/stundenplan.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <string_view>

namespace horalo {

namespace {

QString zu_gross_meldung(const QString& name)
{
    return QStringLiteral("%1 ist größer als %2 MiB und wird nicht eingelesen.")
        .arg(QDir::toNativeSeparators(name))
        .arg(kalender_hoechstgroesse / (1024 * 1024));
}

}  // namespace

bool ist_kalenderdatei(const QString& name)
{
    return QFileInfo(name).suffix().compare(QLatin1String("ics"), Qt::CaseInsensitive) == 0;
}

bool beginnt_als_kalender(const QString& name)
{
    // Asked before opening, since opening a pipe for reading can block until somebody writes to
    // it.
    if (vorfinden(name) != ladestand::gelesen)
        return false;
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // Byte-order mark, blank lines and keyword must all lie within these 4096 bytes, or the answer
    // is false.
    QByteArray anfang = datei.read(4096);
    if (anfang.startsWith("\xEF\xBB\xBF"))
        anfang.remove(0, 3);
    return anfang.trimmed().left(15).toUpper() == "BEGIN:VCALENDAR";
}

kalendereinlesung kalender_hier_einlesen(const QString& name)
{
    kalendereinlesung aus;
    switch (vorfinden(name)) {
    case ladestand::gelesen:
        break;
    case ladestand::keine_datei:
        aus.fehler = QStringLiteral("%1 ist keine Kalenderdatei.").arg(QDir::toNativeSeparators(name));
        return aus;
    case ladestand::fehlt:
    case ladestand::unlesbar:
    case ladestand::abgebrochen:
        aus.fehler = lesefehler_meldung(ladestand::unlesbar, name);
        return aus;
    }
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) {
        aus.fehler = lesefehler_meldung(ladestand::unlesbar, name);
        return aus;
    }
    if (datei.size() > kalender_hoechstgroesse) {
        aus.fehler = zu_gross_meldung(name);
        return aus;
    }
    // Never beyond the bound: a file may grow while it is read, and some
    // report no size at all.
    QByteArray bytes;
    bool zu_gross = false;
    const ladestand stand = stueckweise_lesen(datei, [&](std::string_view stueck) {
        zu_gross = bytes.size() + static_cast<qint64>(stueck.size()) > kalender_hoechstgroesse;
        if (!zu_gross)
            bytes.append(stueck.data(), static_cast<qsizetype>(stueck.size()));
        return !zu_gross;
    });
    if (zu_gross) {
        aus.fehler = zu_gross_meldung(name);
        return aus;
    }
    if (stand != ladestand::gelesen) {
        aus.fehler = lesefehler_meldung(ladestand::unlesbar, name);
        return aus;
    }
    const kalenderzeitzone zone;
    aus.ergebnis = kalender_importieren(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), zone.name());
    if (!aus.ergebnis.fehler.empty())
        aus.fehler = von1252(aus.ergebnis.fehler);
    return aus;
}

QString ausgelassen_text(const ausgelassenes& a)
{
    // Both texts go into one arg call, so a "%2" inside a.was is not taken for a placeholder.
    return QStringLiteral("%1: %2").arg(von1252(a.was), von1252(a.text));
}

QString ungenannt_text(const importergebnis& r)
{
    if (r.ungenannt == 0)
        return {};
    return QStringLiteral("%1 weitere, nicht einzeln genannt")
        .arg(QLocale(QLocale::German).toString(static_cast<qulonglong>(r.ungenannt)));
}

QString kalender_zugleich_meldung(const QString& kalender)
{
    return QStringLiteral("%1 ist Kalender und Ausgabe zugleich.").arg(QDir::toNativeSeparators(kalender));
}

QString kein_eintrag_meldung(const importergebnis& r, const QString& kalender, const QString& ausgabe)
{
    const QString warum = r.ausgelassen.empty() && r.ungenannt == 0
                              ? QStringLiteral("er enthält keine Termine")
                              : QStringLiteral("keiner seiner Termine wird übernommen");
    return QStringLiteral("Der Kalender %1 bringt keinen Eintrag: %2. %3 wird nicht geschrieben.")
        .arg(QDir::toNativeSeparators(kalender), warum, QDir::toNativeSeparators(ausgabe));
}

QString zeitzonen_hinweis(const importergebnis& r)
{
    if (r.zeitzone_bekannt)
        return {};
    return QStringLiteral("Die Zeitzone des Systems ist unbekannt: die Zeiten sind in UTC eingelesen.");
}

}  // namespace horalo
