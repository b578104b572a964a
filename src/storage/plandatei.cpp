#include "storage/plandatei.h"

#include "model/zahltext.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace horalo {

namespace {

constexpr std::string_view titelabschnitt = "Titel";
constexpr std::string_view titelschluessel = "Caption";

// The kinds of value an entry's key holds, each with what a missing key or a
// value that does not read gives.
struct textfeld {
    std::string plantype::*feld;
    std::string_view vorgabe;
};
struct zahlfeld {
    std::int32_t plantype::*feld;
    std::int32_t vorgabe;
};
// Written only for an A- or B-week entry, as "A" or "B", so files of entries
// held every week stay as they were. Read exactly: every other value, "a"
// and "b" included, and a missing key are every week.
struct wochenfeld {
    wochenart plantype::*feld;
};

struct planschluessel {
    std::string_view name;
    std::variant<textfeld, zahlfeld, wochenfeld> feld;
};

// An entry's keys in the order Save writes them.
constexpr planschluessel planschluessel_[] = {
    {"Vorlesung", textfeld{&plantype::Vorlesung, "Diffnum"}},
    {"Typ", textfeld{&plantype::Typ, "V"}},
    {"Trennzeichen", textfeld{&plantype::Trennzeichen, "/"}},
    {"Hoersaal", textfeld{&plantype::Hoersaal, "Audimax"}},
    {"Tag", textfeld{&plantype::Tag, "Mo"}},
    {"Farbe", zahlfeld{&plantype::Farbe, 0}},
    // 8:00, where the editor's own default is 8:15.
    {"Beginn", zahlfeld{&plantype::Beginn, 480}},
    {"Dauer", zahlfeld{&plantype::Dauer, 90}},
    {"Woche", wochenfeld{&plantype::Woche}},
};

// The optional parts (see plandatei.h).
constexpr std::string_view abschluessel = "Ab";
constexpr std::string_view bisschluessel = "Bis";
constexpr std::string_view ausfallschluessel = "Ausfall";
constexpr std::string_view terminvorsilbe = "Termin";
constexpr std::string_view datumschluessel = "Datum";
constexpr std::string_view semesterabschnitt = "Semester";
constexpr std::string_view semester_von = "Von";
constexpr std::string_view semester_bis = "Bis";
constexpr std::string_view semester_land = "Land";
constexpr std::string_view semester_frei = "Frei";

bool termin_schluessel(std::string_view name)
{
    return name != "Tag" && name != "Woche";
}

std::string terminname(int i)
{
    return std::string(terminvorsilbe) + zahl_zu_text(i);
}

// The pieces of a comma-separated list, each trimmed; empty pieces dropped.
std::vector<std::string_view> teile(std::string_view text)
{
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t komma = text.find(',');
        std::string_view teil = text.substr(0, komma);
        while (!teil.empty() && ini_leerzeichen(teil.front()))
            teil.remove_prefix(1);
        while (!teil.empty() && ini_leerzeichen(teil.back()))
            teil.remove_suffix(1);
        if (!teil.empty())
            out.push_back(teil);
        if (komma == std::string_view::npos)
            return out;
        text.remove_prefix(komma + 1);
    }
}

wochenart woche_aus_text(std::string_view text)
{
    if (text == "A")
        return wochenart::A;
    if (text == "B")
        return wochenart::B;
    return wochenart::jede;
}

// Reading drops the blanks at the ends of a value and then one pair of
// quotation marks around what is left. The blanks are meant to go; the marks
// are the user's text, so a value that would lose them is written inside one
// more pair and reads back as it was. Every other value is written as it is.
std::string_view gerahmt(std::string_view wert, std::string& puffer)
{
    std::string_view kern = wert;
    while (!kern.empty() && ini_leerzeichen(kern.front()))
        kern.remove_prefix(1);
    while (!kern.empty() && ini_leerzeichen(kern.back()))
        kern.remove_suffix(1);
    if (kern.size() < 2 || (kern.front() != '"' && kern.front() != '\'') || kern.back() != kern.front())
        return wert;
    puffer.assign("\"").append(kern).append("\"");
    return puffer;
}

}  // namespace

namespace {

// What a timetable reader keeps, the same for every read.
std::shared_ptr<const ini_auswahl> planauswahl()
{
    static const std::shared_ptr<const ini_auswahl> auswahl = [] {
        auto a = std::make_shared<ini_auswahl>();
        a->merken(titelabschnitt, {titelschluessel});
        a->merken(semesterabschnitt, {semester_von, semester_bis, semester_land, semester_frei});
        std::vector<std::string_view> terminschluessel{datumschluessel};
        for (const planschluessel& p : planschluessel_)
            if (termin_schluessel(p.name))
                terminschluessel.push_back(p.name);
        // Like the entries: the lowest-numbered, whatever their numbers.
        a->nummern_merken(terminvorsilbe, terminschluessel, termingroesse);
        std::vector<std::string_view> schluessel;
        for (const planschluessel& p : planschluessel_)
            schluessel.push_back(p.name);
        schluessel.insert(schluessel.end(), {abschluessel, bisschluessel, ausfallschluessel});
        // The lowest-numbered entry sections, whatever their numbers: a gap
        // left by a hand edit loses nothing behind it.
        a->nummern_merken(schluessel, plangroesse);
        return a;
    }();
    return auswahl;
}

}  // namespace

planleser::planleser() : profil_(planauswahl()) {}

void planleser::lesen(std::string_view stueck)
{
    profil_.lesen(stueck);
}

geladener_plan planleser::fertig()
{
    profil_.fertig();
    geladener_plan g;
    g.titel = profil_.text_lesen(titelabschnitt, titelschluessel, plan_vorgabetitel);
    // In the order of their numbers, as Save numbers them.
    for (const std::uint32_t nummer : profil_.nummern()) {
        const std::string name = zahl_zu_text(nummer);
        plantype e;
        for (const planschluessel& p : planschluessel_) {
            if (const auto* text = std::get_if<textfeld>(&p.feld))
                e.*text->feld = profil_.text_lesen(name, p.name, text->vorgabe);
            else if (const auto* zahl = std::get_if<zahlfeld>(&p.feld))
                e.*zahl->feld = profil_.zahl_lesen(name, p.name, zahl->vorgabe);
            else if (const auto* woche = std::get_if<wochenfeld>(&p.feld))
                e.*woche->feld = woche_aus_text(profil_.text_lesen(name, p.name, ""));
        }
        e.Ab = datum_aus_text(profil_.text_lesen(name, abschluessel, ""));
        e.Bis = datum_aus_text(profil_.text_lesen(name, bisschluessel, ""));
        const std::string ausfall = profil_.text_lesen(name, ausfallschluessel, "");
        for (const std::string_view teil : teile(ausfall))
            if (const std::optional<datum> d = datum_aus_text(teil))
                ausfall_hinzufuegen(e, *d);
        // The minutes go in as they are: a detour through an hhmm text would
        // leave the 32-bit range for begin times beyond about 1.29e9 minutes.
        einfuegen(g.tabelle, std::move(e));
    }
    g.mehr_als_101 = profil_.weitere_nummern();

    for (const std::uint32_t nummer : profil_.nummern(terminvorsilbe)) {
        const std::string name = std::string(terminvorsilbe) + zahl_zu_text(nummer);
        const std::optional<datum> tag = datum_aus_text(profil_.text_lesen(name, datumschluessel, ""));
        if (!tag) {
            ++g.termine_ohne_datum;
            continue;
        }
        termintype s;
        s.Datum = *tag;
        for (const planschluessel& p : planschluessel_) {
            if (const auto* text = std::get_if<textfeld>(&p.feld); text && termin_schluessel(p.name))
                s.*text->feld = profil_.text_lesen(name, p.name, text->vorgabe);
            else if (const auto* zahl = std::get_if<zahlfeld>(&p.feld))
                s.*zahl->feld = profil_.zahl_lesen(name, p.name, zahl->vorgabe);
        }
        termin_einfuegen(g.tabelle, std::move(s));
    }
    g.mehr_als_500 = profil_.weitere_nummern(terminvorsilbe);

    semesterdaten& sem = g.tabelle.semester;
    sem.von = datum_aus_text(profil_.text_lesen(semesterabschnitt, semester_von, ""));
    sem.bis = datum_aus_text(profil_.text_lesen(semesterabschnitt, semester_bis, ""));
    sem.land = profil_.text_lesen(semesterabschnitt, semester_land, "");
    const std::string frei = profil_.text_lesen(semesterabschnitt, semester_frei, "");
    for (const std::string_view teil : teile(frei)) {
        const std::size_t doppelpunkt = teil.find(':');
        if (doppelpunkt == std::string_view::npos || static_cast<int>(sem.frei.size()) >= freigrenze)
            continue;
        const std::optional<datum> von = datum_aus_text(teil.substr(0, doppelpunkt));
        const std::optional<datum> bis = datum_aus_text(teil.substr(doppelpunkt + 1));
        if (von && bis)
            sem.frei.push_back({*von, *bis});
    }
    return g;
}

geladener_plan plan_lesen(std::string_view ganze_datei)
{
    planleser leser;
    leser.lesen(ganze_datei);
    return leser.fertig();
}

std::string plan_schreiben(std::string_view titel, const plantabelle& t)
{
    std::string out;
    std::string puffer;
    const auto zeile = [&out, &puffer](std::string_view schluessel, std::string_view wert) {
        out.append(schluessel).append("=").append(gerahmt(wert, puffer)).append("\r\n");
    };
    out.append("[").append(titelabschnitt).append("]\r\n");
    zeile(titelschluessel, titel);
    for (int i = 0; i < t.anzahl; ++i) {
        const plantype& e = t.plan[i];
        out.append("[").append(zahl_zu_text(i)).append("]\r\n");
        for (const planschluessel& p : planschluessel_) {
            if (const auto* text = std::get_if<textfeld>(&p.feld))
                zeile(p.name, e.*text->feld);
            else if (const auto* zahl = std::get_if<zahlfeld>(&p.feld))
                zeile(p.name, zahl_zu_text(e.*zahl->feld));
            else if (const auto* woche = std::get_if<wochenfeld>(&p.feld);
                     woche && e.*woche->feld != wochenart::jede)
                zeile(p.name, e.*woche->feld == wochenart::A ? "A" : "B");
        }
        if (e.Ab)
            zeile(abschluessel, datum_text(*e.Ab));
        if (e.Bis)
            zeile(bisschluessel, datum_text(*e.Bis));
        if (!e.Ausfall.empty()) {
            std::string liste;
            for (std::size_t k = 0; k < e.Ausfall.size() && k < std::size_t{ausfallgrenze}; ++k)
                liste.append(k ? "," : "").append(datum_text(e.Ausfall[k]));
            zeile(ausfallschluessel, liste);
        }
    }
    const int termine = static_cast<int>(t.termine.size());
    for (int i = 0; i < termine; ++i) {
        const termintype& s = t.termine[static_cast<std::size_t>(i)];
        out.append("[").append(terminname(i)).append("]\r\n");
        zeile(datumschluessel, datum_text(s.Datum));
        for (const planschluessel& p : planschluessel_) {
            if (!termin_schluessel(p.name))
                continue;
            if (const auto* text = std::get_if<textfeld>(&p.feld))
                zeile(p.name, s.*text->feld);
            else if (const auto* zahl = std::get_if<zahlfeld>(&p.feld))
                zeile(p.name, zahl_zu_text(s.*zahl->feld));
        }
    }
    const semesterdaten& sem = t.semester;
    if (!sem.leer()) {
        out.append("[").append(semesterabschnitt).append("]\r\n");
        if (sem.von)
            zeile(semester_von, datum_text(*sem.von));
        if (sem.bis)
            zeile(semester_bis, datum_text(*sem.bis));
        if (!sem.land.empty())
            zeile(semester_land, sem.land);
        if (!sem.frei.empty()) {
            std::string liste;
            for (std::size_t k = 0; k < sem.frei.size() && k < std::size_t{freigrenze}; ++k)
                liste.append(k ? "," : "")
                    .append(datum_text(sem.frei[k].von))
                    .append(":")
                    .append(datum_text(sem.frei[k].bis));
            zeile(semester_frei, liste);
        }
    }
    return out;
}

}  // namespace horalo
