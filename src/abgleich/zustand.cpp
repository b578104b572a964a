#include "abgleich/zustand.h"

#include "dokument/dateien.h"
#include "dokument/einstellungen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace horalo {

QString zustandsdatei(const QString& stundenplan, const QUrl& kalender)
{
    const QFileInfo info(stundenplan);
    const QString pfad = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray schluessel =
        pfad.toUtf8() + '\n' + kalender.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments)
                                   .toString(QUrl::FullyEncoded)
                                   .toUtf8();
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(schluessel, QCryptographicHash::Sha256).toHex().left(32));
    const QString ordner = QFileInfo(einstellungen()->fileName()).absolutePath();
    return ordner + QStringLiteral("/abgleich/") + name + QStringLiteral(".json");
}

abgleichzustand zustand_laden(const QString& datei)
{
    abgleichzustand z;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return z;
    const QJsonObject wurzel = QJsonDocument::fromJson(f.read(64 * 1024 * 1024)).object();
    const QJsonObject ereignisse = wurzel.value(QStringLiteral("ereignisse")).toObject();
    for (auto it = ereignisse.begin(); it != ereignisse.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        abgelegtes_ereignis a;
        a.href = e.value(QStringLiteral("href")).toString();
        a.etag = e.value(QStringLiteral("etag")).toString().toUtf8();
        a.inhalt = e.value(QStringLiteral("inhalt")).toString().toLatin1();
        a.name = e.value(QStringLiteral("name")).toString();
        if (!it.key().isEmpty() && a.href.startsWith(QLatin1Char('/')))
            z.ereignisse[it.key()] = a;
    }
    const QJsonObject liste = wurzel.value(QStringLiteral("liste")).toObject();
    for (auto it = liste.begin(); it != liste.end(); ++it)
        if (it.key().startsWith(QLatin1Char('/')))
            z.liste[it.key()] = it.value().toString().toUtf8();
    z.synctoken = wurzel.value(QStringLiteral("synctoken")).toString().toUtf8();
    return z;
}

bool zustand_speichern(const QString& datei, const abgleichzustand& z)
{
    QJsonObject ereignisse;
    for (const auto& [uid, a] : z.ereignisse) {
        QJsonObject e;
        e.insert(QStringLiteral("href"), a.href);
        e.insert(QStringLiteral("etag"), QString::fromUtf8(a.etag));
        e.insert(QStringLiteral("inhalt"), QString::fromLatin1(a.inhalt));
        e.insert(QStringLiteral("name"), a.name);
        ereignisse.insert(uid, e);
    }
    QJsonObject liste;
    for (const auto& [href, etag] : z.liste)
        liste.insert(href, QString::fromUtf8(etag));
    QJsonObject wurzel;
    wurzel.insert(QStringLiteral("ereignisse"), ereignisse);
    wurzel.insert(QStringLiteral("liste"), liste);
    wurzel.insert(QStringLiteral("synctoken"), QString::fromUtf8(z.synctoken));
    if (!QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;
    return sicher_schreiben(datei, QJsonDocument(wurzel).toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace horalo
