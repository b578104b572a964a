#include "dokument/ueberschneidungstext.h"

#include "dokument/kodierung.h"

#include <QStringList>

#include <cstdint>

namespace horalo {

namespace {

QString uhrzeit(std::int64_t minuten)
{
    return QStringLiteral("%1:%2").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

QString beschreibung(const plantype& e, const datum* am)
{
    QString name = von1252(e.Vorlesung).simplified();
    const QString typ = von1252(e.Typ).simplified();
    if (!typ.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + typ;
    QString wann = QString::fromLatin1(tagname(e.Tag));
    if (am)
        wann += u' ' + QString::fromStdString(datum_anzeige(*am));
    wann += u' ' + uhrzeit(e.Beginn) + QStringLiteral("–") + uhrzeit(std::int64_t{e.Beginn} + e.Dauer);
    return name + QStringLiteral(" (") + wann + u')';
}

}  // namespace

QString ueberschneidung_mit(const plantabelle& t, const std::vector<terminbezug>& andere)
{
    QStringList teile;
    for (const terminbezug& b : andere) {
        if (b.datiert && b.index >= 0 && b.index < int(t.termine.size()))
            teile << beschreibung(t.termine[std::size_t(b.index)], &t.termine[std::size_t(b.index)].Datum);
        else if (!b.datiert && b.index >= 0 && b.index < t.anzahl)
            teile << beschreibung(t.plan[std::size_t(b.index)], nullptr);
    }
    return teile.join(QStringLiteral(", "));
}

QString ueberschneidung_hinweis(const plantabelle& t, const std::vector<terminbezug>& andere)
{
    const QString mit = ueberschneidung_mit(t, andere);
    return mit.isEmpty() ? QString() : QStringLiteral("Überschneidung mit ") + mit;
}

}  // namespace horalo
