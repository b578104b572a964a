#pragma once
// Profile-style INI text, read the way the Windows profile functions read it,
// so that files of the old Windows program open exactly as they did there:
// - a line ends at any run of CR and LF; lines are trimmed of ASCII white
//   space; empty lines are skipped;
// - "[" .. "]" is a section header, the name running to the last "]" and
//   trimmed; a line starting with ";" is a comment;
// - any other line with "=" is a key, split at the first "=", both sides
//   trimmed; a line without "=" is nothing;
// - a value of two or more characters between the same quotation marks (' or
//   ") loses them; values are cut to ini_wertlaenge characters;
// - a text starting with the UTF-8 byte-order mark is UTF-8 and is turned into
//   Windows-1252 ('?' for what it cannot hold); any other is Windows-1252.
//
// The text is taken in pieces of any size and never held whole: per line only
// a bounded start of the key, the section name and the value is kept.

#include "storage/utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horalo {

inline constexpr std::size_t ini_wertlaenge = 2047;

// The white space that reading trims from names and values and skips at the
// start of a line. Save puts quotation marks around a value exactly where
// this would otherwise change it, so both must use this one rule.
constexpr bool ini_leerzeichen(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Longest section or key name passed on. Longer names are passed on as
// "too long" (no name), which is all a reader needs: it only ever looks up
// short names of its own, and a trimmed name longer than any of them can never
// match one. This is what bounds the memory of a header line, whose name runs
// to its LAST "]": instead of the text we keep only the length of the trimmed
// name up to the latest "]" seen, and its first ini_namenslaenge characters.
inline constexpr std::size_t ini_namenslaenge = 64;

// Receives the meaning of each line. Names come trimmed and as written
// (compare them without regard to case); no name means "longer than
// ini_namenslaenge".
class ini_empfaenger {
public:
    // Returns whether the key lines up to the next section header may matter;
    // where they cannot, the reader passes them over without looking inside.
    virtual bool abschnitt(std::optional<std::string_view> name) = 0;
    // A line with "=" that is no comment and no section header.
    virtual void schluessel(std::optional<std::string_view> name, std::string_view wert) = 0;
    // The same for the lines before the first section header.
    virtual bool vor_erstem_abschnitt_gefragt() const { return true; }

protected:
    ~ini_empfaenger() = default;
};

// Whatever cannot change what the receiver is told (comments, runs of blank
// lines, names and values beyond what is kept, the key lines of a section
// whose keys do not matter) is stepped over sixteen bytes at a time; the
// result is the same as that of a reader that looks at every character.
class ini_zerleger {
public:
    explicit ini_zerleger(ini_empfaenger& empfaenger);

    void lesen(std::string_view stueck);
    // Ends the last line. Nothing may be read afterwards.
    void fertig();

private:
    // The start of a trimmed text of unknown length: its first `grenze`
    // characters from the first non-blank one on, and where its last
    // non-blank one stands.
    struct gekappt {
        explicit gekappt(std::size_t g) : grenze(g) {}
        void zeichen(char c);
        // The same as zeichen() for each character of `text`, at once.
        void stueck(std::string_view text);
        void leeren();

        std::size_t grenze;
        std::string anfang;
        std::uint64_t gesehen = 0;  // characters from the first non-blank one on
        std::uint64_t laenge = 0;   // trimmed length
        char letztes = 0;           // last non-blank character
    };

    enum class art { leer, kommentar, kopf, sonst };
    enum class kodierung { offen, cp1252, utf8 };

    void einspeisen(std::string_view text);
    void einspeisen_utf8(std::string_view text);
    // Windows-1252 characters; takes what it can in runs.
    void zeichen_lauf(std::string_view text);
    void zeichen(char c);
    void zeilenende();

    ini_empfaenger& empfaenger_;
    kodierung kodierung_ = kodierung::offen;
    std::string vorspann_;  // the first bytes, until it is clear whether they are a BOM
    utf8_nach1252 utf8_;

    art art_ = art::leer;
    bool ohne_schluessel_ = false;  // the key lines of this section do not matter
    bool gleich_ = false;      // the first "=" of the line is behind us
    bool klammer_ = false;     // a header line has shown a "]"
    std::uint64_t kopflaenge_ = 0;  // trimmed length of the name up to the latest "]"
    gekappt kopf_{ini_namenslaenge};
    gekappt schluessel_{ini_namenslaenge};
    // One more than is passed on, to see the closing quotation mark of a value
    // that is cut.
    gekappt wert_{ini_wertlaenge + 1};
};

// ASCII case folding, as names are compared.
bool gleich_ohne_gross(std::string_view a, std::string_view b);
std::string klein(std::string_view text);

}  // namespace horalo
