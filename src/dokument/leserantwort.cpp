#include "dokument/leserantwort.h"

#include <QList>

#include "model/datum.h"
#include "model/plan.h"

#include <string>
#include <string_view>

namespace horalo {

namespace {

constexpr std::string_view kennung = "HORALO-KALENDERLESER 1";
constexpr std::string_view schluss = "ENDE";
// A field holds 2047 bytes; a reason names one and a date beside it.
constexpr qsizetype texthoechstlaenge = 4096;

// Tabs and line breaks are the answer's own; a text never has them, but a
// blank stands in should one come.
std::string ohne_trenner(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

void feld(QByteArray& aus, const std::string& text)
{
    aus += '\t';
    aus += QByteArray::fromStdString(ohne_trenner(text));
}

void feld(QByteArray& aus, long long zahl)
{
    aus += '\t';
    aus += QByteArray::number(zahl);
}

std::optional<long long> zahl(const QByteArray& text, long long von, long long bis)
{
    bool ok = false;
    const long long z = text.toLongLong(&ok);
    // toLongLong takes blanks and a plus sign; the answer has neither.
    if (!ok || text.isEmpty() || text.front() == ' ' || text.front() == '+' || z < von || z > bis)
        return std::nullopt;
    return z;
}

// A date as its day number since 1970, which needs no parsing of forms.
std::string datumtext(const datum& d)
{
    return std::to_string(tagnummer(d));
}

std::optional<datum> datum_aus(const QByteArray& text)
{
    // Years 1 .. 9999, the dates gueltig takes.
    const auto n = zahl(text, tagnummer({1, 1, 1}), tagnummer({9999, 12, 31}));
    if (!n)
        return std::nullopt;
    return aus_tagnummer(*n);
}

std::optional<std::string> text(const QByteArray& t)
{
    if (t.size() > texthoechstlaenge)
        return std::nullopt;
    return t.toStdString();
}

// The fields an entry and a dated sitting share, from Beginn to Farbe, stand
// in the same order on both kinds of line.
void gemeinsame_felder(QByteArray& aus, const plantype& p)
{
    feld(aus, p.Beginn);
    feld(aus, p.Dauer);
    feld(aus, p.Vorlesung);
    feld(aus, p.Typ);
    feld(aus, p.Hoersaal);
    feld(aus, p.Trennzeichen);
    feld(aus, p.Farbe);
}

// Reads them back from f[ab] on; false where one is not what the writer
// writes.
bool gemeinsame_felder_lesen(const QList<QByteArray>& f, qsizetype ab, plantype& p)
{
    const auto beginn = zahl(f[ab], 0, 1439);
    const auto dauer = zahl(f[ab + 1], 1, 1440);
    const auto vorlesung = text(f[ab + 2]);
    const auto typ = text(f[ab + 3]);
    const auto saal = text(f[ab + 4]);
    const auto trenner = text(f[ab + 5]);
    const auto farbe = zahl(f[ab + 6], 0, 0xFFFFFF);
    if (!beginn || !dauer || !vorlesung || !typ || !saal || !trenner || !farbe)
        return false;
    p.Beginn = static_cast<std::int32_t>(*beginn);
    p.Dauer = static_cast<std::int32_t>(*dauer);
    p.Vorlesung = *vorlesung;
    p.Typ = *typ;
    p.Hoersaal = *saal;
    p.Trennzeichen = *trenner;
    p.Farbe = static_cast<std::int32_t>(*farbe);
    return true;
}

}  // namespace

QByteArray antwort_schreiben(const kalendereinlesung& gelesen)
{
    QByteArray aus(kennung.data(), static_cast<qsizetype>(kennung.size()));
    aus += '\n';
    const importergebnis& r = gelesen.ergebnis;
    if (!gelesen.fehler.isEmpty()) {
        aus += "fehler";
        feld(aus, gelesen.fehler.toStdString());
        aus += '\n';
    }
    aus += "zone";
    feld(aus, r.zeitzone_bekannt ? 1 : 0);
    aus += '\n';
    if (r.titel) {
        aus += "titel";
        feld(aus, *r.titel);
        aus += '\n';
    }
    for (const importeintrag& e : r.eintraege) {
        const plantype& p = e.eintrag;
        aus += "eintrag";
        feld(aus, p.Tag);
        gemeinsame_felder(aus, p);
        feld(aus, static_cast<long long>(p.Woche));
        feld(aus, e.termine);
        feld(aus, p.Ab ? datumtext(*p.Ab) : std::string());
        feld(aus, p.Bis ? datumtext(*p.Bis) : std::string());
        std::string ausfall;
        for (const datum& d : p.Ausfall)
            ausfall += (ausfall.empty() ? "" : ",") + datumtext(d);
        feld(aus, ausfall);
        aus += '\n';
    }
    for (const importtermin& t : r.termine) {
        const termintype& s = t.termin;
        aus += "termin";
        feld(aus, datumtext(s.Datum));
        gemeinsame_felder(aus, s);
        feld(aus, t.grund);
        aus += '\n';
    }
    for (const ausgelassenes& a : r.ausgelassen) {
        aus += "ausgelassen";
        feld(aus, static_cast<long long>(a.grund));
        feld(aus, a.was);
        feld(aus, a.text);
        aus += '\n';
    }
    aus += "ungenannt";
    feld(aus, static_cast<long long>(r.ungenannt));
    aus += '\n';
    aus += QByteArray(schluss.data(), static_cast<qsizetype>(schluss.size()));
    aus += '\n';
    return aus;
}

std::optional<kalendereinlesung> antwort_lesen(const QByteArray& antwort)
{
    if (antwort.size() > antwort_hoechstgroesse || !antwort.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> zeilen = antwort.chopped(1).split('\n');
    if (zeilen.size() < 2 || zeilen.front() != QByteArray(kennung.data(), qsizetype(kennung.size())) ||
        zeilen.back() != QByteArray(schluss.data(), qsizetype(schluss.size())))
        return std::nullopt;
    kalendereinlesung aus;
    importergebnis& r = aus.ergebnis;
    bool zone = false, ungenannt = false;
    for (qsizetype i = 1; i + 1 < zeilen.size(); ++i) {
        const QList<QByteArray> f = zeilen.at(i).split('\t');
        const QByteArray& art = f.front();
        if (art == "fehler" && f.size() == 2 && aus.fehler.isEmpty() && !f[1].isEmpty() &&
            f[1].size() <= texthoechstlaenge) {
            aus.fehler = QString::fromUtf8(f[1]);
        } else if (art == "titel" && f.size() == 2 && !r.titel) {
            const auto t = text(f[1]);
            if (!t)
                return std::nullopt;
            r.titel = *t;
        } else if (art == "zone" && f.size() == 2 && !zone) {
            const auto z = zahl(f[1], 0, 1);
            if (!z)
                return std::nullopt;
            r.zeitzone_bekannt = *z == 1;
            zone = true;
        } else if (art == "eintrag" && f.size() == 14 && r.eintraege.size() < plangroesse) {
            importeintrag e;
            plantype& p = e.eintrag;
            const auto tag = text(f[1]);
            const auto woche = zahl(f[9], 0, 2);
            const auto termine = zahl(f[10], 1, 1000000);
            // Only the seven days themselves: every other text reads as "Mo".
            if (!tag || tagname(*tag) != *tag || !gemeinsame_felder_lesen(f, 2, p) || !woche || !termine)
                return std::nullopt;
            p.Tag = *tag;
            p.Woche = static_cast<wochenart>(*woche);
            e.termine = static_cast<int>(*termine);
            if (!f[11].isEmpty() && !(p.Ab = datum_aus(f[11])))
                return std::nullopt;
            if (!f[12].isEmpty() && !(p.Bis = datum_aus(f[12])))
                return std::nullopt;
            if (!f[13].isEmpty()) {
                const QList<QByteArray> tage = f[13].split(',');
                if (tage.size() > ausfallgrenze)
                    return std::nullopt;
                for (const QByteArray& t : tage) {
                    const std::optional<datum> d = datum_aus(t);
                    if (!d || (!p.Ausfall.empty() && !(p.Ausfall.back() < *d)))
                        return std::nullopt;
                    p.Ausfall.push_back(*d);
                }
            }
            r.eintraege.push_back(std::move(e));
        } else if (art == "termin" && f.size() == 10 && r.termine.size() < std::size_t{termingroesse}) {
            importtermin t;
            termintype& s = t.termin;
            const auto tag = datum_aus(f[1]);
            const auto grund = text(f[9]);
            if (!tag || !gemeinsame_felder_lesen(f, 2, s) || !grund)
                return std::nullopt;
            s.Datum = *tag;
            s.Tag = tagkuerzel(wochentag(*tag));
            t.grund = *grund;
            r.termine.push_back(std::move(t));
        } else if (art == "ausgelassen" && f.size() == 4 && r.ausgelassen.size() < hoechstens_genannt) {
            const auto grund = zahl(f[1], 0, static_cast<long long>(letzter_importgrund));
            const auto was = text(f[2]);
            const auto warum = text(f[3]);
            if (!grund || !was || !warum)
                return std::nullopt;
            r.ausgelassen.push_back({static_cast<importgrund>(*grund), *was, *warum});
        } else if (art == "ungenannt" && f.size() == 2 && !ungenannt) {
            const auto n = zahl(f[1], 0, qint64{1} << 40);
            if (!n)
                return std::nullopt;
            r.ungenannt = static_cast<std::size_t>(*n);
            ungenannt = true;
        } else {
            return std::nullopt;
        }
    }
    if (!zone || !ungenannt)
        return std::nullopt;
    return aus;
}

}  // namespace horalo
