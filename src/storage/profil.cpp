/*
 * Collects the values of preselected INI keys while the text streams through the parser, then
 * answers lookups from them. The selection maps each section to a run of slots in one flat value
 * array, and each reader has its own array. The parser calls back into abschnitt, which picks the
 * current section, and schluessel, which fills its slots. Selection comes first, then the pieces,
 * then fertig, then the lookups.
 */
#include "storage/profil.h"

#include "model/zahltext.h"

#include <utility>

namespace horalo {

void ini_auswahl::merken(std::string_view abschnitt, const std::vector<std::string_view>& schluessel)
{
    const auto [stelle, neu] = index_.try_emplace(klein(abschnitt), abschnitte_.size());
    if (neu)
        abschnitte_.emplace_back();
    std::vector<std::string>& liste = abschnitte_[stelle->second].schluessel;
    liste.insert(liste.end(), schluessel.begin(), schluessel.end());
    // Offsets are recomputed for all sections because a repeated call may lengthen an earlier one.
    // With 2 and 3 keys the starts are 0 and 2; one more key in the first moves the second to 3.
    werte_ = 0;
    for (abschnitt_& a : abschnitte_) {
        a.erster = werte_;
        werte_ += a.schluessel.size();
    }
}

std::optional<std::size_t> ini_auswahl::finden(std::string_view name) const
{
    const auto gefunden = index_.find(klein(name));
    if (gefunden == index_.end())
        return std::nullopt;
    return gefunden->second;
}

ini_profil::ini_profil() : eigene_(std::make_shared<ini_auswahl>()), auswahl_(eigene_) {}

ini_profil::ini_profil(std::shared_ptr<const ini_auswahl> auswahl) : auswahl_(std::move(auswahl)) {}

void ini_profil::merken(std::string_view abschnitt, const std::vector<std::string_view>& schluessel)
{
    if (eigene_)
        eigene_->merken(abschnitt, schluessel);
}

void ini_profil::bereitstellen()
{
    // Sizes differ on the first piece, so later pieces keep the values already collected.
    if (zustaende_.size() != auswahl_->abschnitte_.size()) {
        zustaende_.assign(auswahl_->abschnitte_.size(), zustand{});
        werte_.assign(auswahl_->werte_, std::nullopt);
    }
}

void ini_profil::lesen(std::string_view stueck)
{
    // Must precede the parser, whose callbacks index both arrays unchecked.
    bereitstellen();
    zerleger_.lesen(stueck);
}

void ini_profil::fertig()
{
    bereitstellen();
    zerleger_.fertig();
    aktuell_.reset();
}

bool ini_profil::abschnitt(std::optional<std::string_view> name)
{
    aktuell_.reset();
    if (!name || (abgelehnt_ && *abgelehnt_ == *name))
        return false;
    const std::optional<std::size_t> i = auswahl_->finden(*name);
    if (!i || zustaende_[*i].gesehen) {
        // Not asked for, or a later duplicate, which is not read.
        abgelehnt_ = std::string(*name);
        return false;
    }
    zustaende_[*i].gesehen = true;
    aktuell_ = i;
    return true;
}

void ini_profil::schluessel(std::optional<std::string_view> name, std::string_view wert)
{
    if (!aktuell_)
        return;
    // Set before the name is examined, so a nameless or unselected key also makes the section
    // present.
    zustaende_[*aktuell_].vorhanden = true;
    if (!name)
        return;
    const ini_auswahl::abschnitt_& a = auswahl_->abschnitte_[*aktuell_];
    for (std::size_t k = 0; k < a.schluessel.size(); ++k) {
        if (gleich_ohne_gross(a.schluessel[k], *name)) {
            std::optional<std::string>& w = werte_[a.erster + k];
            // An empty value fills the slot too, so a later duplicate cannot replace it.
            if (!w)
                w = std::string(wert);
            return;
        }
    }
}

const std::optional<std::string>* ini_profil::wert(std::string_view abschnitt,
                                                  std::string_view schluessel) const
{
    const std::optional<std::size_t> i = auswahl_->finden(abschnitt);
    // Before the first piece there are no slots to point into.
    if (!i || werte_.empty())
        return nullptr;
    const ini_auswahl::abschnitt_& a = auswahl_->abschnitte_[*i];
    for (std::size_t k = 0; k < a.schluessel.size(); ++k)
        if (gleich_ohne_gross(a.schluessel[k], schluessel))
            return &werte_[a.erster + k];
    return nullptr;
}

bool ini_profil::abschnitt_vorhanden(std::string_view abschnitt) const
{
    const std::optional<std::size_t> i = auswahl_->finden(abschnitt);
    return i && *i < zustaende_.size() && zustaende_[*i].vorhanden;
}

std::string ini_profil::text_lesen(std::string_view abschnitt, std::string_view schluessel,
                                   std::string_view vorgabe) const
{
    const std::optional<std::string>* w = wert(abschnitt, schluessel);
    // The default covers both an unselected key and one without a value; a key read with empty
    // text returns that empty text.
    return w && *w ? **w : std::string(vorgabe);
}

std::int32_t ini_profil::zahl_lesen(std::string_view abschnitt, std::string_view schluessel,
                                    std::int32_t vorgabe) const
{
    const std::optional<std::string>* w = wert(abschnitt, schluessel);
    return w && *w ? text_zu_zahl(**w, vorgabe) : vorgabe;
}

}  // namespace horalo
