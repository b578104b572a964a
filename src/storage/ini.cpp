#include "storage/ini.h"

#include <algorithm>

namespace horalo {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

bool leerzeichen(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool gleich_ohne_gross(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

std::string klein(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = klein(c);
    return out;
}

void ini_zerleger::gekappt::zeichen(char c)
{
    const bool blank = leerzeichen(c);
    if (gesehen == 0 && blank)
        return;
    if (anfang.size() < grenze)
        anfang.push_back(c);
    ++gesehen;
    if (!blank) {
        laenge = gesehen;
        letztes = c;
    }
}

void ini_zerleger::gekappt::leeren()
{
    anfang.clear();
    gesehen = 0;
    laenge = 0;
    letztes = 0;
}

ini_zerleger::ini_zerleger(ini_empfaenger& empfaenger) : empfaenger_(empfaenger) {}

void ini_zerleger::lesen(std::string_view stueck)
{
    if (kodierung_ == kodierung::offen) {
        while (!stueck.empty() && vorspann_.size() < bom.size()) {
            vorspann_.push_back(stueck.front());
            stueck.remove_prefix(1);
            if (bom.substr(0, vorspann_.size()) != vorspann_) {
                kodierung_ = kodierung::cp1252;
                einspeisen(vorspann_);
                vorspann_.clear();
                break;
            }
        }
        if (kodierung_ == kodierung::offen) {
            if (vorspann_.size() < bom.size())
                return;
            kodierung_ = kodierung::utf8;
            vorspann_.clear();
        }
    }
    einspeisen(stueck);
}

void ini_zerleger::fertig()
{
    if (kodierung_ == kodierung::offen) {
        // Shorter than a BOM: plain bytes.
        kodierung_ = kodierung::cp1252;
        einspeisen(vorspann_);
        vorspann_.clear();
    }
    if (kodierung_ == kodierung::utf8)
        utf8_.fertig([this](char c) { zeichen(c); });
    zeilenende();
}

void ini_zerleger::einspeisen(std::string_view text)
{
    if (kodierung_ == kodierung::utf8) {
        utf8_.lesen(text, [this](char c) { zeichen(c); });
        return;
    }
    for (const char c : text)
        zeichen(c);
}

void ini_zerleger::zeichen(char c)
{
    if (c == '\r' || c == '\n') {
        zeilenende();
        return;
    }
    switch (art_) {
    case art::leer:
        if (leerzeichen(c))
            return;
        if (c == ';') {
            art_ = art::kommentar;
            return;
        }
        if (c == '[') {
            // Not part of the section name, but the start of the key should
            // the line show no "]".
            art_ = art::kopf;
            schluessel_.zeichen(c);
            return;
        }
        art_ = art::sonst;
        break;
    case art::kommentar:
        return;
    case art::kopf:
        if (c == ']') {
            klammer_ = true;
            kopflaenge_ = kopf_.laenge;
        }
        kopf_.zeichen(c);
        break;
    case art::sonst:
        break;
    }
    if (!gleich_) {
        if (c == '=')
            gleich_ = true;
        else
            schluessel_.zeichen(c);
    } else {
        wert_.zeichen(c);
    }
}

void ini_zerleger::zeilenende()
{
    if (art_ == art::kopf && klammer_) {
        if (kopflaenge_ <= ini_namenslaenge)
            empfaenger_.abschnitt(std::string_view(kopf_.anfang.data(), kopflaenge_));
        else
            empfaenger_.abschnitt(std::nullopt);
    } else if ((art_ == art::kopf || art_ == art::sonst) && gleich_) {
        std::optional<std::string_view> name;
        if (schluessel_.laenge <= ini_namenslaenge)
            name = std::string_view(schluessel_.anfang.data(), schluessel_.laenge);

        // The quotation marks go first, then the value is cut; a cut value
        // has lost its closing mark with the rest.
        std::string_view wert = wert_.anfang;
        const std::uint64_t laenge = wert_.laenge;
        if (laenge >= 2 && (wert[0] == '"' || wert[0] == '\'') && wert_.letztes == wert[0])
            wert = wert.substr(1, static_cast<std::size_t>(std::min<std::uint64_t>(laenge - 2, ini_wertlaenge)));
        else
            wert = wert.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(laenge, ini_wertlaenge)));
        empfaenger_.schluessel(name, wert);
    }
    art_ = art::leer;
    gleich_ = false;
    klammer_ = false;
    kopflaenge_ = 0;
    kopf_.leeren();
    schluessel_.leeren();
    wert_.leeren();
}

}  // namespace horalo
