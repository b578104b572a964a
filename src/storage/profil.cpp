#include "storage/profil.h"

#include "model/zahltext.h"

namespace horalo {

void ini_profil::merken(std::string_view abschnitt, const std::vector<std::string_view>& schluessel)
{
    const auto [stelle, neu] = index_.try_emplace(klein(abschnitt), abschnitte_.size());
    if (neu)
        abschnitte_.emplace_back();
    eintrag& e = abschnitte_[stelle->second];
    std::vector<std::string> liste;
    if (!neu)
        liste = schluessellisten_[e.liste];
    liste.insert(liste.end(), schluessel.begin(), schluessel.end());
    if (schluessellisten_.empty() || schluessellisten_.back() != liste)
        schluessellisten_.push_back(std::move(liste));
    e.liste = schluessellisten_.size() - 1;
    e.werte.resize(schluessellisten_.back().size());
}

void ini_profil::lesen(std::string_view stueck)
{
    zerleger_.lesen(stueck);
}

void ini_profil::fertig()
{
    zerleger_.fertig();
    aktuell_ = nullptr;
}

bool ini_profil::abschnitt(std::optional<std::string_view> name)
{
    aktuell_ = nullptr;
    if (!name)
        return false;
    const auto gefunden = index_.find(klein(*name));
    if (gefunden == index_.end())
        return false;
    eintrag& e = abschnitte_[gefunden->second];
    if (e.gesehen)
        return false;  // a later duplicate is not read
    e.gesehen = true;
    aktuell_ = &e;
    return true;
}

void ini_profil::schluessel(std::optional<std::string_view> name, std::string_view wert)
{
    if (!aktuell_)
        return;
    aktuell_->vorhanden = true;
    if (!name)
        return;
    const std::vector<std::string>& liste = schluessellisten_[aktuell_->liste];
    for (std::size_t k = 0; k < liste.size(); ++k) {
        if (gleich_ohne_gross(liste[k], *name)) {
            if (!aktuell_->werte[k])
                aktuell_->werte[k] = std::string(wert);
            return;
        }
    }
}

const ini_profil::eintrag* ini_profil::finden(std::string_view abschnitt) const
{
    const auto gefunden = index_.find(klein(abschnitt));
    return gefunden == index_.end() ? nullptr : &abschnitte_[gefunden->second];
}

bool ini_profil::abschnitt_vorhanden(std::string_view abschnitt) const
{
    const eintrag* e = finden(abschnitt);
    return e && e->vorhanden;
}

std::optional<std::string> ini_profil::text(std::string_view abschnitt,
                                            std::string_view schluessel) const
{
    const eintrag* e = finden(abschnitt);
    if (!e)
        return std::nullopt;
    const std::vector<std::string>& liste = schluessellisten_[e->liste];
    for (std::size_t k = 0; k < liste.size(); ++k)
        if (gleich_ohne_gross(liste[k], schluessel))
            return e->werte[k];
    return std::nullopt;
}

std::string ini_profil::text_lesen(std::string_view abschnitt, std::string_view schluessel,
                                   std::string_view vorgabe) const
{
    auto wert = text(abschnitt, schluessel);
    return wert ? std::move(*wert) : std::string(vorgabe);
}

std::int32_t ini_profil::zahl_lesen(std::string_view abschnitt, std::string_view schluessel,
                                    std::int32_t vorgabe) const
{
    const auto wert = text(abschnitt, schluessel);
    return wert ? text_zu_zahl(*wert, vorgabe) : vorgabe;
}

}  // namespace horalo
