#include "storage/profil.h"

#include "model/zahltext.h"

#include <algorithm>
#include <utility>

namespace horalo {

std::optional<std::uint32_t> ini_nummer(std::string_view name)
{
    constexpr std::size_t stellen = 6;  // of ini_hoechste_nummer
    if (name.empty() || name.size() > stellen || (name.size() > 1 && name.front() == '0'))
        return std::nullopt;
    std::uint32_t n = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return n;
}

void ini_auswahl::nummern_merken(const std::vector<std::string_view>& schluessel, std::size_t hoechstens)
{
    nummern_merken({}, schluessel, hoechstens);
}

void ini_auswahl::nummern_merken(std::string_view vorsilbe, const std::vector<std::string_view>& schluessel,
                                 std::size_t hoechstens)
{
    familie_ f;
    f.vorsilbe = klein(vorsilbe);
    f.schluessel.assign(schluessel.begin(), schluessel.end());
    f.hoechstens = hoechstens;
    for (familie_& alt : familien_)
        if (alt.vorsilbe == f.vorsilbe) {
            alt = std::move(f);
            return;
        }
    familien_.push_back(std::move(f));
}

std::optional<std::pair<std::size_t, std::uint32_t>> ini_auswahl::nummer_finden(std::string_view name) const
{
    for (std::size_t i = 0; i < familien_.size(); ++i) {
        const familie_& f = familien_[i];
        if (f.hoechstens == 0 || name.size() <= f.vorsilbe.size()
            || !gleich_ohne_gross(name.substr(0, f.vorsilbe.size()), f.vorsilbe))
            continue;
        if (const std::optional<std::uint32_t> n = ini_nummer(name.substr(f.vorsilbe.size())))
            return std::make_pair(i, *n);
    }
    return std::nullopt;
}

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
    if (zustaende_.size() != auswahl_->abschnitte_.size()) {
        zustaende_.assign(auswahl_->abschnitte_.size(), zustand{});
        werte_.assign(auswahl_->werte_, std::nullopt);
    }
    if (familien_.size() != auswahl_->familien_.size())
        familien_.resize(auswahl_->familien_.size());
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
    nummer_abschliessen();
    aktuell_.reset();
    for (familienstand& f : familien_) {
        f.nummern.clear();
        for (const nummernabschnitt& a : f.behalten)
            f.nummern.push_back(a.nummer);
    }
}

const ini_profil::familienstand* ini_profil::familie(std::string_view vorsilbe) const
{
    for (std::size_t i = 0; i < auswahl_->familien_.size() && i < familien_.size(); ++i)
        if (gleich_ohne_gross(auswahl_->familien_[i].vorsilbe, vorsilbe))
            return &familien_[i];
    return nullptr;
}

const std::vector<std::uint32_t>& ini_profil::nummern(std::string_view vorsilbe) const
{
    static const std::vector<std::uint32_t> keine;
    const familienstand* f = familie(vorsilbe);
    return f ? f->nummern : keine;
}

bool ini_profil::weitere_nummern(std::string_view vorsilbe) const
{
    const familienstand* f = familie(vorsilbe);
    return f && f->weitere;
}

void ini_profil::nummer_abschliessen()
{
    if (!laufend_)
        return;
    nummernabschnitt a = std::move(*laufend_);
    laufend_.reset();
    if (!a.vorhanden)
        return;
    familienstand& f = familien_[a.familie];
    const std::size_t hoechstens = auswahl_->familien_[a.familie].hoechstens;
    const auto stelle = std::lower_bound(
        f.behalten.begin(), f.behalten.end(), a.nummer,
        [](const nummernabschnitt& b, std::uint32_t n) { return b.nummer < n; });
    f.behalten.insert(stelle, std::move(a));
    if (f.behalten.size() > hoechstens) {
        f.behalten.pop_back();
        f.weitere = true;
    }
}

bool ini_profil::nummer_beginnen(std::size_t familie, std::uint32_t nummer)
{
    familienstand& f = familien_[familie];
    const ini_auswahl::familie_& art = auswahl_->familien_[familie];
    if (nummer < f.gesehen.size() && f.gesehen[nummer])
        return false;  // a later duplicate, which is not read
    if (nummer >= f.gesehen.size())
        f.gesehen.resize(std::clamp<std::size_t>(f.gesehen.size() * 2, nummer + 1,
                                                 std::size_t{ini_hoechste_nummer} + 1));
    f.gesehen[nummer] = true;
    // Beyond all of a full set of kept ones it can only tell that there are
    // more; once that is known, it tells nothing.
    const bool dahinter = f.behalten.size() >= art.hoechstens
                          && (f.behalten.empty() || nummer > f.behalten.back().nummer);
    if (dahinter && f.weitere)
        return false;
    laufend_ = nummernabschnitt{nummer, false, {}, familie};
    if (!dahinter)
        laufend_->werte.assign(art.schluessel.size(), std::nullopt);
    return true;
}

bool ini_profil::abschnitt(std::optional<std::string_view> name)
{
    aktuell_.reset();
    nummer_abschliessen();
    if (!name || (abgelehnt_ && *abgelehnt_ == *name))
        return false;
    const std::optional<std::size_t> i = auswahl_->finden(*name);
    if (!i) {
        if (const auto n = auswahl_->nummer_finden(*name); n && nummer_beginnen(n->first, n->second))
            return true;
    }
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
    if (laufend_) {
        laufend_->vorhanden = true;
        if (!name || laufend_->werte.empty())
            return;
        const std::vector<std::string>& namen = auswahl_->familien_[laufend_->familie].schluessel;
        for (std::size_t k = 0; k < namen.size(); ++k) {
            if (gleich_ohne_gross(namen[k], *name)) {
                if (!laufend_->werte[k])
                    laufend_->werte[k] = std::string(wert);
                return;
            }
        }
        return;
    }
    if (!aktuell_)
        return;
    zustaende_[*aktuell_].vorhanden = true;
    if (!name)
        return;
    const ini_auswahl::abschnitt_& a = auswahl_->abschnitte_[*aktuell_];
    for (std::size_t k = 0; k < a.schluessel.size(); ++k) {
        if (gleich_ohne_gross(a.schluessel[k], *name)) {
            std::optional<std::string>& w = werte_[a.erster + k];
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
    if (!i) {
        const nummernabschnitt* a = behaltener(abschnitt);
        if (!a)
            return nullptr;
        const std::vector<std::string>& namen = auswahl_->familien_[a->familie].schluessel;
        for (std::size_t k = 0; k < namen.size(); ++k)
            if (gleich_ohne_gross(namen[k], schluessel))
                return &a->werte[k];
        return nullptr;
    }
    if (werte_.empty())
        return nullptr;
    const ini_auswahl::abschnitt_& a = auswahl_->abschnitte_[*i];
    for (std::size_t k = 0; k < a.schluessel.size(); ++k)
        if (gleich_ohne_gross(a.schluessel[k], schluessel))
            return &werte_[a.erster + k];
    return nullptr;
}

const ini_profil::nummernabschnitt* ini_profil::behaltener(std::string_view abschnitt) const
{
    const auto n = auswahl_->nummer_finden(abschnitt);
    if (!n || n->first >= familien_.size())
        return nullptr;
    const std::vector<nummernabschnitt>& behalten = familien_[n->first].behalten;
    const auto stelle = std::lower_bound(
        behalten.begin(), behalten.end(), n->second,
        [](const nummernabschnitt& b, std::uint32_t m) { return b.nummer < m; });
    return stelle != behalten.end() && stelle->nummer == n->second ? &*stelle : nullptr;
}

bool ini_profil::abschnitt_vorhanden(std::string_view abschnitt) const
{
    const std::optional<std::size_t> i = auswahl_->finden(abschnitt);
    if (!i)
        return behaltener(abschnitt) != nullptr;
    return *i < zustaende_.size() && zustaende_[*i].vorhanden;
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
