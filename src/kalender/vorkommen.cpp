#include "kalender/vorkommen.h"

#include <algorithm>
#include <tuple>

namespace horalo {

namespace {

constexpr int minuten_am_tag = 24 * 60;

bool ein_tag(const plantype& e)
{
    return e.Beginn >= 0 && e.Beginn < minuten_am_tag && e.Dauer > 0;
}

}  // namespace

bool semesterzeit::gueltig() const
{
    return horalo::gueltig(von) && horalo::gueltig(bis) && von <= bis;
}

freie_tage_im_semester::freie_tage_im_semester(const semesterzeit& s)
{
    if (!s.gueltig())
        return;
    anfang_ = tagnummer(s.von);
    const std::int64_t ende = tagnummer(s.bis);
    tage_.assign(static_cast<std::size_t>(ende - anfang_ + 1), freigrund::keiner);
    for (const datumsspanne& f : s.frei) {
        if (!horalo::gueltig(f.von) || !horalo::gueltig(f.bis))
            continue;
        for (std::int64_t n = std::max(tagnummer(f.von), anfang_); n <= std::min(tagnummer(f.bis), ende); ++n)
            tage_[static_cast<std::size_t>(n - anfang_)] = freigrund::vorlesungsfrei;
    }
    // A holiday inside a free period is named as the holiday.
    for (int jahr = s.von.jahr; jahr <= s.bis.jahr; ++jahr)
        for (const horalo::feiertag& f : feiertage(jahr, s.land)) {
            const std::int64_t n = tagnummer(f.tag);
            if (n < anfang_ || n > ende)
                continue;
            tage_[static_cast<std::size_t>(n - anfang_)] = freigrund::feiertag;
            feiertage_.push_back(f);
        }
}

freigrund freie_tage_im_semester::grund(const datum& d) const
{
    const std::int64_t n = tagnummer(d) - anfang_;
    if (n < 0 || n >= static_cast<std::int64_t>(tage_.size()))
        return freigrund::keiner;
    return tage_[static_cast<std::size_t>(n)];
}

std::string_view freie_tage_im_semester::feiertagsname(const datum& d) const
{
    for (const horalo::feiertag& f : feiertage_)
        if (f.tag == d)
            return f.name;
    return {};
}

datum erster_montag(const semesterzeit& s)
{
    return aus_tagnummer(tagnummer(s.von) - wochentag(s.von));
}

wochenart woche_von(const semesterzeit& s, const datum& d)
{
    const std::int64_t wochen = (tagnummer(d) - tagnummer(erster_montag(s)));
    const std::int64_t w = (wochen >= 0 ? wochen : wochen - 6) / 7;
    return w % 2 == 0 ? wochenart::A : wochenart::B;
}

serie serie_bilden(const plantype& e, const semesterzeit& s, const freie_tage_im_semester& frei)
{
    serie ergebnis;
    if (!s.gueltig()) {
        ergebnis.ohne = serienlos::tag_nicht_im_zeitraum;
        return ergebnis;
    }
    // The entry's own span, inside the period.
    datum von = s.von;
    datum bis = s.bis;
    if (e.Ab && gueltig(*e.Ab) && von < *e.Ab)
        von = *e.Ab;
    if (e.Bis && gueltig(*e.Bis) && *e.Bis < bis)
        bis = *e.Bis;
    const std::int64_t ende = tagnummer(bis);
    std::int64_t n = tagnummer(naechster_wochentag(von, tagindex(e.Tag)));
    if (bis < von || n > ende) {
        ergebnis.ohne = serienlos::tag_nicht_im_zeitraum;
        return ergebnis;
    }
    std::int64_t schritt = 7;
    if (e.Woche != wochenart::jede) {
        schritt = 14;
        if (woche_von(s, aus_tagnummer(n)) != e.Woche)
            n += 7;
        if (n > ende) {
            ergebnis.ohne = serienlos::woche_nicht_im_zeitraum;
            return ergebnis;
        }
    }
    for (; n <= ende; n += schritt) {
        const datum d = aus_tagnummer(n);
        ergebnis.letzter = d;
        const bool faellt_aus = frei.grund(d) != freigrund::keiner
                                || std::binary_search(e.Ausfall.begin(), e.Ausfall.end(), d);
        if (!faellt_aus)
            ergebnis.gehalten.push_back(d);
        else if (!ergebnis.gehalten.empty())
            ergebnis.ausfall.push_back(d);
    }
    if (ergebnis.gehalten.empty())
        ergebnis.ohne = serienlos::jeder_termin_frei;
    return ergebnis;
}

std::vector<sitzung> sitzungen_zwischen(const plantabelle& t, const semesterzeit& s, const datum& von,
                                          const datum& bis)
{
    std::vector<sitzung> liste;
    if (!gueltig(von) || !gueltig(bis) || bis < von)
        return liste;
    if (s.gueltig()) {
        const freie_tage_im_semester frei(s);
        const int anzahl = std::max(0, std::min(t.anzahl, plangroesse));
        for (int i = 0; i < anzahl; ++i) {
            const plantype& e = t.plan[static_cast<std::size_t>(i)];
            if (!ein_tag(e))
                continue;
            const serie folge = serie_bilden(e, s, frei);
            for (const datum& d : folge.gehalten)
                if (von <= d && d <= bis)
                    liste.push_back({d, e.Beginn, e.Dauer, i, -1});
        }
    }
    for (std::size_t k = 0; k < t.termine.size(); ++k) {
        const termintype& x = t.termine[k];
        if (ein_tag(x) && von <= x.Datum && x.Datum <= bis)
            liste.push_back({x.Datum, x.Beginn, x.Dauer, -1, static_cast<int>(k)});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const sitzung& a, const sitzung& b) {
        return std::make_tuple(tagnummer(a.tag), a.beginn, a.termin >= 0)
               < std::make_tuple(tagnummer(b.tag), b.beginn, b.termin >= 0);
    });
    return liste;
}

std::vector<sitzung> sitzungen_der_woche(const plantabelle& t, const semesterzeit& s, const datum& tag)
{
    if (!gueltig(tag))
        return {};
    const std::int64_t montag = tagnummer(tag) - wochentag(tag);
    return sitzungen_zwischen(t, s, aus_tagnummer(montag), aus_tagnummer(montag + 6));
}

bool ueberschneiden(const sitzung& a, const sitzung& b)
{
    if (a.tag != b.tag)
        return false;
    const std::int64_t a_ende = std::int64_t{a.beginn} + a.dauer;
    const std::int64_t b_ende = std::int64_t{b.beginn} + b.dauer;
    return a.beginn < b_ende && b.beginn < a_ende;
}

std::vector<std::vector<int>> ueberschneidungen(const std::vector<sitzung>& liste)
{
    std::vector<std::vector<int>> mit(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i)
        for (std::size_t k = i + 1; k < liste.size() && liste[k].tag == liste[i].tag; ++k)
            if (ueberschneiden(liste[i], liste[k])) {
                mit[i].push_back(static_cast<int>(k));
                mit[k].push_back(static_cast<int>(i));
            }
    return mit;
}

}  // namespace horalo
