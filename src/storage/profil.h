#pragma once
// Lookups in a profile-style INI text (see ini.h) of the few sections and
// keys a reader asks for up front; the rest of the text is passed over, so
// memory depends on what is asked for, not on the size of the text.
//
// As on the platform: names compare without regard to case; of duplicate
// sections only the first is read; of duplicate keys the first wins; a
// section is present when it holds at least one key line.
//
// Besides sections named up front, a reader may keep the lowest-numbered of
// the sections named by a number, whatever numbers the file uses: memory
// then grows with the highest number (a bit each, ini_hoechste_nummer at
// most), not with the text. The same for sections named by a fixed word and
// a number ("Termin0", "Termin7"), each word a family of its own.

#include "storage/ini.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace horalo {

// The highest number a numbered section may have.
inline constexpr std::uint32_t ini_hoechste_nummer = 999999;

// The number a section name stands for: decimal digits as integers are
// written (no sign, no leading zero, no blank inside), 0 .. ini_hoechste_nummer.
// Other names are no number.
std::optional<std::uint32_t> ini_nummer(std::string_view name);

// The sections and keys a reader keeps. Made once, it serves any number of
// readers, so that each read costs only its values.
class ini_auswahl {
public:
    // Keep the keys `schluessel` of the section `abschnitt`. Names longer
    // than ini_namenslaenge are never found.
    void merken(std::string_view abschnitt, const std::vector<std::string_view>& schluessel);

    // Also keep the keys `schluessel` of the `hoechstens` lowest-numbered
    // numbered sections (ini_nummer) that are present. A name given to
    // merken is read as named there, not as a number.
    void nummern_merken(const std::vector<std::string_view>& schluessel, std::size_t hoechstens);
    // The same for the sections named `vorsilbe` and a number (the word
    // compared without regard to case).
    void nummern_merken(std::string_view vorsilbe, const std::vector<std::string_view>& schluessel,
                        std::size_t hoechstens);

private:
    friend class ini_profil;
    struct abschnitt_ {
        std::vector<std::string> schluessel;
        std::size_t erster = 0;  // where its values start among all values
    };
    struct familie_ {
        std::string vorsilbe;  // lower case; empty for the plain numbers
        std::vector<std::string> schluessel;
        std::size_t hoechstens = 0;
    };
    std::optional<std::size_t> finden(std::string_view name) const;
    // The family and number a section name stands for.
    std::optional<std::pair<std::size_t, std::uint32_t>> nummer_finden(std::string_view name) const;

    std::vector<abschnitt_> abschnitte_;
    std::unordered_map<std::string, std::size_t> index_;  // by lower-case name
    std::size_t werte_ = 0;
    std::vector<familie_> familien_;
};

class ini_profil : private ini_empfaenger {
public:
    // With a selection of its own, made with merken() before reading.
    ini_profil();
    explicit ini_profil(std::shared_ptr<const ini_auswahl> auswahl);
    ini_profil(const ini_profil&) = delete;
    ini_profil& operator=(const ini_profil&) = delete;

    // Before reading, with a selection of its own: as ini_auswahl::merken.
    void merken(std::string_view abschnitt, const std::vector<std::string_view>& schluessel);

    void lesen(std::string_view stueck);
    void fertig();

    // The numbers of the numbered sections kept, ascending; all of them are
    // present. With a word: those of its family.
    const std::vector<std::uint32_t>& nummern(std::string_view vorsilbe = {}) const;
    // Whether more numbered sections are present than were kept.
    bool weitere_nummern(std::string_view vorsilbe = {}) const;

    // Only for sections and keys named to merken, and for the numbered
    // sections kept (by their name, "7"); others are never present.
    bool abschnitt_vorhanden(std::string_view abschnitt) const;
    std::string text_lesen(std::string_view abschnitt, std::string_view schluessel,
                           std::string_view vorgabe) const;
    // The text read as an integer (text_zu_zahl), else `vorgabe`.
    std::int32_t zahl_lesen(std::string_view abschnitt, std::string_view schluessel,
                            std::int32_t vorgabe) const;

private:
    struct zustand {
        bool gesehen = false;    // its first header has been read
        bool vorhanden = false;  // that first one holds a key
    };

    bool abschnitt(std::optional<std::string_view> name) override;
    void schluessel(std::optional<std::string_view> name, std::string_view wert) override;
    // Keys outside a section are never read. (Asked while zerleger_ is
    // made: it reads no member.)
    bool vor_erstem_abschnitt_gefragt() const override { return false; }
    void bereitstellen();
    const std::optional<std::string>* wert(std::string_view abschnitt, std::string_view schluessel) const;

    std::shared_ptr<ini_auswahl> eigene_;
    std::shared_ptr<const ini_auswahl> auswahl_;
    std::vector<zustand> zustaende_;                 // one a section of the selection
    std::vector<std::optional<std::string>> werte_;  // one a key of the selection
    std::optional<std::size_t> aktuell_;  // the section the lines now belong to, if kept
    // The last header name turned down, as written: once turned down, a name
    // stays so, and a file of one header after another costs no lookups.
    std::optional<std::string> abgelehnt_;

    // The numbered sections: which numbers have had their first header (a
    // later one is a duplicate); the values of those kept, ascending by
    // number; the one being read.
    struct nummernabschnitt {
        std::uint32_t nummer = 0;
        bool vorhanden = false;
        std::vector<std::optional<std::string>> werte;  // empty: only its presence matters
        std::size_t familie = 0;
    };
    struct familienstand {
        std::vector<bool> gesehen;
        std::vector<nummernabschnitt> behalten;
        std::vector<std::uint32_t> nummern;
        bool weitere = false;
    };
    std::vector<familienstand> familien_;
    std::optional<nummernabschnitt> laufend_;

    // A numbered section read up to its end takes its place among those kept.
    void nummer_abschliessen();
    // Whether the keys of the section `nummer` of `familie` now starting may
    // matter.
    bool nummer_beginnen(std::size_t familie, std::uint32_t nummer);
    const nummernabschnitt* behaltener(std::string_view abschnitt) const;
    const familienstand* familie(std::string_view vorsilbe) const;

    ini_zerleger zerleger_{*this};
};

}  // namespace horalo
