#include "dokument/stundenplan.h"

#include <utility>

namespace horalo {

QString voll_meldung()
{
    return QStringLiteral("Der Stundenplan ist voll: er fasst höchstens %1 Einträge.").arg(plangroesse);
}

QString termine_voll_meldung()
{
    return QStringLiteral("Die Terminliste ist voll: sie fasst höchstens %1 Termine.").arg(termingroesse);
}

// Marks a change from its first announcement to its last signal.
class Stundenplan::Wandel {
public:
    explicit Wandel(Stundenplan& plan) : plan_(plan) { ++plan_.aenderungen_; }
    ~Wandel() { --plan_.aenderungen_; }
    Wandel(const Wandel&) = delete;
    Wandel& operator=(const Wandel&) = delete;

private:
    Stundenplan& plan_;
};

Stundenplan::Stundenplan(QObject* parent) : QObject(parent) {}

const plantype* Stundenplan::eintrag(int i) const
{
    if (i < 0 || i >= tabelle_.anzahl)
        return nullptr;
    return &tabelle_.plan[static_cast<std::size_t>(i)];
}

std::optional<int> Stundenplan::hinzufuegen(const plantype& neu)
{
    if (tabelle_.anzahl >= plangroesse)
        return std::nullopt;
    const Wandel wandel(*this);
    const int i = einsortieren(neu);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return i;
}

std::optional<int> Stundenplan::aendern(int i, const plantype& neu)
{
    if (!eintrag(i))
        return std::nullopt;
    const Wandel wandel(*this);
    // Out and in again: a changed entry stands behind the others of its day
    // and begin, even where its key stayed the same. Its dates are not the
    // form's to change.
    plantype mit_daten = neu;
    const plantype& alt = tabelle_.plan[static_cast<std::size_t>(i)];
    mit_daten.Ab = alt.Ab;
    mit_daten.Bis = alt.Bis;
    mit_daten.Ausfall = alt.Ausfall;
    entfernen(i);
    const int ziel = einsortieren(mit_daten);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return ziel;
}

int Stundenplan::einsortieren(const plantype& neu)
{
    // The views hear of the new line before the table has it.
    const int ziel = einsortierstelle(tabelle_, neu);
    // The announced index must be the place einfuegen then chooses, as its own result is not
    // looked at.
    emit eintragKommt(ziel);
    einfuegen(tabelle_, neu);
    emit eintragGekommen(ziel);
    return ziel;
}

void Stundenplan::entfernen(int i)
{
    emit eintragGeht(i);
    // Qualified because the member loeschen hides the free function of that name.
    horalo::loeschen(tabelle_, i);
    emit eintragGegangen(i);
}

bool Stundenplan::loeschen(int i)
{
    if (!eintrag(i))
        return false;
    const Wandel wandel(*this);
    entfernen(i);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return true;
}

std::size_t Stundenplan::hinzufuegenAlle(const std::vector<plantype>& neu)
{
    const Wandel wandel(*this);
    std::size_t n = 0;
    for (const plantype& e : neu) {
        if (tabelle_.anzahl >= plangroesse)
            break;
        einsortieren(e);
        ++n;
    }
    if (n == 0)
        return 0;
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return n;
}

const termintype* Stundenplan::termin(int i) const
{
    if (i < 0 || i >= static_cast<int>(tabelle_.termine.size()))
        return nullptr;
    return &tabelle_.termine[static_cast<std::size_t>(i)];
}

int Stundenplan::terminEinsortieren(const termintype& neu)
{
    const int ziel = termin_einsortierstelle(tabelle_, neu);
    emit terminKommt(ziel);
    termin_einfuegen(tabelle_, neu);
    emit terminGekommen(ziel);
    return ziel;
}

void Stundenplan::terminEntfernen(int i)
{
    emit terminGeht(i);
    termin_loeschen(tabelle_, i);
    emit terminGegangen(i);
}

std::optional<int> Stundenplan::terminHinzufuegen(const termintype& neu)
{
    if (static_cast<int>(tabelle_.termine.size()) >= termingroesse || !gueltig(neu.Datum))
        return std::nullopt;
    const Wandel wandel(*this);
    const int i = terminEinsortieren(neu);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return i;
}

std::optional<int> Stundenplan::terminAendern(int i, const termintype& neu)
{
    if (!termin(i) || !gueltig(neu.Datum))
        return std::nullopt;
    const Wandel wandel(*this);
    terminEntfernen(i);
    const int ziel = terminEinsortieren(neu);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return ziel;
}

bool Stundenplan::terminLoeschen(int i)
{
    if (!termin(i))
        return false;
    const Wandel wandel(*this);
    terminEntfernen(i);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return true;
}

bool Stundenplan::eintragsdatenSetzen(int i, std::optional<datum> ab, std::optional<datum> bis,
                                      std::vector<datum> ausfall)
{
    if (!eintrag(i))
        return false;
    plantype neu = tabelle_.plan[static_cast<std::size_t>(i)];
    neu.Ab = ab;
    neu.Bis = bis;
    neu.Ausfall.clear();
    for (const datum& d : ausfall)
        if (gueltig(d))
            ausfall_hinzufuegen(neu, d);
    plantype& alt = tabelle_.plan[static_cast<std::size_t>(i)];
    if (neu.Ab == alt.Ab && neu.Bis == alt.Bis && neu.Ausfall == alt.Ausfall)
        return false;
    const Wandel wandel(*this);
    alt = std::move(neu);
    emit eintragsdatenGeaendert(i);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return true;
}

void Stundenplan::semesterSetzen(const semesterdaten& semester, bool alsAenderung)
{
    const semesterdaten& alt = tabelle_.semester;
    if (alt.von == semester.von && alt.bis == semester.bis && alt.land == semester.land && alt.frei == semester.frei)
        return;
    const Wandel wandel(*this);
    tabelle_.semester = semester;
    emit semesterGeaendert();
    if (alsAenderung)
        ungespeichertSetzen(true);
    emit inhaltGeaendert();
}

void Stundenplan::titelSetzen(const QString& titel)
{
    if (titel == titel_)
        return;
    const Wandel wandel(*this);
    titel_ = titel;
    emit titelGeaendert(titel_);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
}

void Stundenplan::ersetzen(const QString& titel, const plantabelle& tabelle, const QString& datei)
{
    const Wandel wandel(*this);
    plattenstand_ = datei.isEmpty() ? dateistand{} : dateistand_von(datei);
    emit tabelleKommt();
    tabelle_ = tabelle;
    emit tabelleGekommen();
    if (titel != titel_) {
        titel_ = titel;
        emit titelGeaendert(titel_);
    }
    if (datei != datei_) {
        datei_ = datei;
        emit dateiGeaendert(datei_);
    }
    ungespeichertSetzen(false);
    emit inhaltGeaendert();
}

void Stundenplan::leeren(const QString& titel)
{
    ersetzen(titel, plantabelle{}, QString());
    exportziel_.clear();
}

void Stundenplan::gespeichert(const QString& datei)
{
    plattenstand_ = dateistand_von(datei);
    if (datei != datei_) {
        datei_ = datei;
        emit dateiGeaendert(datei_);
    }
    ungespeichertSetzen(false);
    emit gespeichertAls(datei_);
}

void Stundenplan::exportiert(const QString& datei)
{
    exportziel_ = datei;
}

void Stundenplan::ungespeichertSetzen(bool ja)
{
    if (ja == ungespeichert_)
        return;
    ungespeichert_ = ja;
    emit ungespeichertGeaendert(ja);
}

}  // namespace horalo
