#include "storage/ini.h"

#include <algorithm>

#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#endif

namespace horalo {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

char klein(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Scanning sixteen bytes at a time where the processor has SSE2 (every
// x86-64 does), one at a time elsewhere; both give the same answers.
#if defined(__SSE2__) && defined(__GNUC__)
#define HORALO_SSE2 1
using block = __m128i;

block laden(const char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const block*>(p));
}

unsigned maske(block b)
{
    return static_cast<unsigned>(_mm_movemask_epi8(b));
}

// 0xFF where the byte is white space: 9 to 13 or 32, as ini_leerzeichen says.
block leer_block(block b)
{
    const block ab9 = _mm_sub_epi8(b, _mm_set1_epi8(9));
    const block steuer = _mm_cmpeq_epi8(_mm_min_epu8(ab9, _mm_set1_epi8(4)), ab9);
    return _mm_or_si128(steuer, _mm_cmpeq_epi8(b, _mm_set1_epi8(' ')));
}
#endif

constexpr bool leer_wie_block(unsigned char b)
{
    return (b >= 9 && b <= 13) || b == ' ';
}

constexpr bool gleiche_regel()
{
    for (int b = 0; b < 256; ++b)
        if (leer_wie_block(static_cast<unsigned char>(b)) != ini_leerzeichen(static_cast<char>(b)))
            return false;
    return true;
}
static_assert(gleiche_regel(), "the block scan must know white space as the reader does");

// Where the first byte that is none of a, b, c, d stands, or text.size().
std::size_t bis(std::string_view text, char a, char b, char c, char d)
{
    // Short lines end right away; that costs no block.
    if (!text.empty() && (text[0] == a || text[0] == b || text[0] == c || text[0] == d))
        return 0;
    std::size_t i = 0;
#ifdef HORALO_SSE2
    const block va = _mm_set1_epi8(a);
    const block vb = _mm_set1_epi8(b);
    const block vc = _mm_set1_epi8(c);
    const block vd = _mm_set1_epi8(d);
    for (; i + 16 <= text.size(); i += 16) {
        const block x = laden(text.data() + i);
        const unsigned m = maske(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                              _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd))));
        if (m != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(m));
    }
#endif
    for (; i < text.size(); ++i) {
        const char x = text[i];
        if (x == a || x == b || x == c || x == d)
            return i;
    }
    return text.size();
}

std::size_t bis_zeilenende(std::string_view text)
{
    return bis(text, '\r', '\n', '\r', '\n');
}

// Where the first byte that is no white space stands, or text.size().
std::size_t erstes_nicht_leer(std::string_view text)
{
    if (!text.empty() && !ini_leerzeichen(text[0]))
        return 0;
    std::size_t i = 0;
#ifdef HORALO_SSE2
    for (; i + 16 <= text.size(); i += 16) {
        const unsigned m = ~maske(leer_block(laden(text.data() + i))) & 0xFFFFu;
        if (m != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(m));
    }
#endif
    for (; i < text.size(); ++i)
        if (!ini_leerzeichen(text[i]))
            return i;
    return text.size();
}

// Where the last byte that is no white space stands, or npos.
std::size_t letztes_nicht_leer(std::string_view text)
{
    std::size_t i = text.size();
    if (i > 0 && !ini_leerzeichen(text[i - 1]))
        return i - 1;
#ifdef HORALO_SSE2
    for (; i >= 16; i -= 16) {
        const unsigned m = ~maske(leer_block(laden(text.data() + i - 16))) & 0xFFFFu;
        if (m != 0)
            return i - 16 + static_cast<std::size_t>(31 - __builtin_clz(m));
    }
#endif
    while (i > 0) {
        --i;
        if (!ini_leerzeichen(text[i]))
            return i;
    }
    return std::string_view::npos;
}

// How many bytes from the start are ASCII (below 0x80), or the opposite.
std::size_t ascii_lauf(std::string_view text, bool ascii)
{
    std::size_t i = 0;
#ifdef HORALO_SSE2
    for (; i + 16 <= text.size(); i += 16) {
        const unsigned m = maske(laden(text.data() + i)) ^ (ascii ? 0u : 0xFFFFu);
        if (m != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(m));
    }
#endif
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) < 0x80) != ascii)
            return i;
    return text.size();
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
    const bool blank = ini_leerzeichen(c);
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

void ini_zerleger::gekappt::stueck(std::string_view text)
{
    if (text.size() < 8) {
        for (const char c : text)
            zeichen(c);
        return;
    }
    if (gesehen == 0) {
        text.remove_prefix(erstes_nicht_leer(text));
        if (text.empty())
            return;
    }
    if (anfang.size() < grenze)
        anfang.append(text.substr(0, grenze - anfang.size()));
    const std::size_t letzt = letztes_nicht_leer(text);
    if (letzt != std::string_view::npos) {
        laenge = gesehen + letzt + 1;
        letztes = text[letzt];
    }
    gesehen += text.size();
}

void ini_zerleger::gekappt::leeren()
{
    anfang.clear();
    gesehen = 0;
    laenge = 0;
    letztes = 0;
}

ini_zerleger::ini_zerleger(ini_empfaenger& empfaenger)
    : empfaenger_(empfaenger), ohne_schluessel_(!empfaenger.vor_erstem_abschnitt_gefragt())
{
}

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
    if (kodierung_ == kodierung::utf8)
        einspeisen_utf8(text);
    else
        zeichen_lauf(text);
}

void ini_zerleger::einspeisen_utf8(std::string_view text)
{
    while (!text.empty()) {
        std::size_t n = 0;
        if (art_ == art::kommentar) {
            // Line ends are ASCII and end any sequence; whatever the bytes
            // before them decode to belongs to the comment.
            n = bis_zeilenende(text);
            if (n > 0) {
                utf8_.verwerfen();
                text.remove_prefix(n);
                continue;
            }
        }
        if (utf8_.bereit()) {
            // ASCII stands for itself.
            n = ascii_lauf(text, true);
            if (n > 0) {
                zeichen_lauf(text.substr(0, n));
                text.remove_prefix(n);
                continue;
            }
        }
        // The bytes up to the next ASCII one, or the ASCII byte that ends a
        // sequence under way.
        n = std::max<std::size_t>(ascii_lauf(text, false), 1);
        utf8_.lesen(text.substr(0, n), [this](char c) { zeichen(c); });
        text.remove_prefix(n);
    }
}

void ini_zerleger::zeichen_lauf(std::string_view text)
{
    while (!text.empty()) {
        // The characters up to the next one that could change the state go
        // at once; that one goes through zeichen().
        std::size_t n = 0;
        switch (art_) {
        case art::leer:
            // White space and line ends do nothing before a line's text.
            n = erstes_nicht_leer(text);
            break;
        case art::kommentar:
            n = bis_zeilenende(text);
            break;
        case art::kopf:
            n = gleich_ ? bis(text, '\r', '\n', ']', ']') : bis(text, '\r', '\n', ']', '=');
            if (n > 0) {
                kopf_.stueck(text.substr(0, n));
                (gleich_ ? wert_ : schluessel_).stueck(text.substr(0, n));
            }
            break;
        case art::sonst:
            n = gleich_ ? bis_zeilenende(text) : bis(text, '\r', '\n', '=', '=');
            if (n > 0)
                (gleich_ ? wert_ : schluessel_).stueck(text.substr(0, n));
            break;
        }
        text.remove_prefix(n);
        if (!text.empty()) {
            zeichen(text.front());
            text.remove_prefix(1);
        }
    }
}

void ini_zerleger::zeichen(char c)
{
    if (c == '\r' || c == '\n') {
        zeilenende();
        return;
    }
    switch (art_) {
    case art::leer:
        if (ini_leerzeichen(c))
            return;
        // A line that is no section header is a comment to a receiver to
        // whom the keys of this section do not matter.
        if (c == ';' || (ohne_schluessel_ && c != '[')) {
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
        std::optional<std::string_view> name;
        if (kopflaenge_ <= ini_namenslaenge)
            name = std::string_view(kopf_.anfang.data(), kopflaenge_);
        ohne_schluessel_ = !empfaenger_.abschnitt(name);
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
