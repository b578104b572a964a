#include "dokument/stundenplan.h"

#include <utility>

namespace horalo {

QString voll_meldung()
{
    return QStringLiteral("Der Stundenplan ist voll: er fasst höchstens %1 Einträge.").arg(plangroesse);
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
    // and begin, even where its key stayed the same.
    entfernen(i);
    const int ziel = einsortieren(neu);
    ungespeichertSetzen(true);
    emit inhaltGeaendert();
    return ziel;
}

int Stundenplan::einsortieren(const plantype& neu)
{
    // The views hear of the new line before the table has it.
    const int ziel = einsortierstelle(tabelle_, neu);
    emit eintragKommt(ziel);
    einfuegen(tabelle_, neu);
    emit eintragGekommen(ziel);
    return ziel;
}

void Stundenplan::entfernen(int i)
{
    emit eintragGeht(i);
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
