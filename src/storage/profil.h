#pragma once
// Lookups in a profile-style INI text (see ini.h) of the few sections and
// keys a reader asks for up front; the rest of the text is passed over, so
// memory depends on what is asked for, not on the size of the text.
//
// As on the platform: names compare without regard to case; of duplicate
// sections only the first is read; of duplicate keys the first wins; a
// section is present when it holds at least one key line.

#include "storage/ini.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace horalo {

class ini_profil : private ini_empfaenger {
public:
    ini_profil() = default;
    ini_profil(const ini_profil&) = delete;
    ini_profil& operator=(const ini_profil&) = delete;

    // Before reading: keep the keys `schluessel` of the section `abschnitt`.
    // Names longer than ini_namenslaenge are never found.
    void merken(std::string_view abschnitt, const std::vector<std::string_view>& schluessel);

    void lesen(std::string_view stueck);
    void fertig();

    // Only for sections and keys named to merken; others are never present.
    bool abschnitt_vorhanden(std::string_view abschnitt) const;
    std::optional<std::string> text(std::string_view abschnitt, std::string_view schluessel) const;
    std::string text_lesen(std::string_view abschnitt, std::string_view schluessel,
                           std::string_view vorgabe) const;
    // The text read as an integer (text_zu_zahl), else `vorgabe`.
    std::int32_t zahl_lesen(std::string_view abschnitt, std::string_view schluessel,
                            std::int32_t vorgabe) const;

private:
    struct eintrag {
        std::size_t liste = 0;  // its keys: schluessellisten_[liste]
        std::vector<std::optional<std::string>> werte;
        bool gesehen = false;    // its first header has been read
        bool vorhanden = false;  // that first one holds a key
    };

    bool abschnitt(std::optional<std::string_view> name) override;
    void schluessel(std::optional<std::string_view> name, std::string_view wert) override;
    // Keys outside a section are never read. (Asked while zerleger_ is
    // made: it reads no member.)
    bool vor_erstem_abschnitt_gefragt() const override { return false; }
    const eintrag* finden(std::string_view abschnitt) const;

    ini_zerleger zerleger_{*this};
    std::vector<eintrag> abschnitte_;
    // Sections asked for with the same keys share one list.
    std::vector<std::vector<std::string>> schluessellisten_;
    std::unordered_map<std::string, std::size_t> index_;  // by lower-case name
    eintrag* aktuell_ = nullptr;  // the section the lines now belong to, if kept
};

}  // namespace horalo
