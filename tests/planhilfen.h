#pragma once
// Byte and table helpers shared by the tests of the timetable file.

#include "model/plan.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cstdint>
#include <string>
#include <string_view>

namespace planhilfen {

inline std::string_view ansicht(const QByteArray& b)
{
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

inline QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// An entry with every field of the file given.
inline horalo::plantype eintrag(const char* tag, int beginn, int dauer, const char* vorlesung, const char* typ,
                                const char* trennzeichen, const char* hoersaal, std::int32_t farbe,
                                horalo::wochenart woche = horalo::wochenart::jede)
{
    horalo::plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = typ;
    e.Trennzeichen = trennzeichen;
    e.Hoersaal = hoersaal;
    e.Farbe = farbe;
    e.Woche = woche;
    return e;
}

// One line per entry in table order, every field of the file:
// Tag|Beginn|Dauer|Vorlesung|Typ|Trennzeichen|Hoersaal|Farbe, and |A or |B
// for an entry held in A- or B-weeks only.
inline QByteArray beschreiben(const horalo::plantabelle& t)
{
    QByteArrayList zeilen;
    for (int i = 0; i < t.anzahl; ++i) {
        const horalo::plantype& e = t.plan[static_cast<std::size_t>(i)];
        zeilen << bytes(e.Tag) + '|' + QByteArray::number(e.Beginn) + '|'
                      + QByteArray::number(e.Dauer) + '|' + bytes(e.Vorlesung) + '|' + bytes(e.Typ)
                      + '|' + bytes(e.Trennzeichen) + '|' + bytes(e.Hoersaal) + '|'
                      + QByteArray::number(e.Farbe);
        if (e.Woche != horalo::wochenart::jede)
            zeilen.last() += e.Woche == horalo::wochenart::A ? "|A" : "|B";
    }
    return zeilen.join('\n');
}

}  // namespace planhilfen
