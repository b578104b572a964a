#include "storage/plandatei.h"

#include "model/zahltext.h"

#include <memory>
#include <utility>
#include <vector>

namespace horalo {

namespace {

constexpr std::string_view titelabschnitt = "Titel";
constexpr std::string_view titelschluessel = "Caption";
constexpr std::string_view vorgabetitel = "Pers\xF6nlicher Stundenplan";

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
        const std::vector<std::string_view> schluessel = {
            "Vorlesung", "Typ", "Trennzeichen", "Hoersaal", "Tag", "Farbe", "Beginn", "Dauer"};
        for (int i = 0; i < plangroesse; ++i)
            a->merken(zahl_zu_text(i), schluessel);
        // Only whether it is there: it tells that entries were left out.
        a->merken(zahl_zu_text(plangroesse), {});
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
    g.titel = profil_.text_lesen(titelabschnitt, titelschluessel, vorgabetitel);
    // Up to the first missing number.
    int i = 0;
    for (; i < plangroesse; ++i) {
        const std::string name = zahl_zu_text(i);
        if (!profil_.abschnitt_vorhanden(name))
            break;
        plantype e;
        e.Vorlesung = profil_.text_lesen(name, "Vorlesung", "Diffnum");
        e.Typ = profil_.text_lesen(name, "Typ", "V");
        e.Trennzeichen = profil_.text_lesen(name, "Trennzeichen", "/");
        e.Hoersaal = profil_.text_lesen(name, "Hoersaal", "Audimax");
        e.Farbe = profil_.zahl_lesen(name, "Farbe", 0);
        e.Dauer = profil_.zahl_lesen(name, "Dauer", 90);
        e.Beginn = profil_.zahl_lesen(name, "Beginn", 480);
        e.Tag = profil_.text_lesen(name, "Tag", "Mo");
        // The minutes go in as they are: a detour through an hhmm text would
        // leave the 32-bit range for begin times beyond about 1.29e9 minutes.
        einfuegen(g.tabelle, std::move(e));
    }
    g.mehr_als_101 = i == plangroesse && profil_.abschnitt_vorhanden(zahl_zu_text(plangroesse));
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
        zeile("Vorlesung", e.Vorlesung);
        zeile("Typ", e.Typ);
        zeile("Trennzeichen", e.Trennzeichen);
        zeile("Hoersaal", e.Hoersaal);
        zeile("Tag", e.Tag);
        zeile("Farbe", zahl_zu_text(e.Farbe));
        zeile("Beginn", zahl_zu_text(e.Beginn));
        zeile("Dauer", zahl_zu_text(e.Dauer));
    }
    return out;
}

}  // namespace horalo
