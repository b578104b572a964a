#pragma once
// UTF-8 to Windows-1252, piece by piece, for files that announce UTF-8 with a
// byte-order mark while everything inside the program is Windows-1252; and
// back, for formats that must be UTF-8 (the calendar).

#include <cstdint>
#include <string>
#include <string_view>

namespace horalo {

// The Windows-1252 byte of a Unicode code point, or '?' when it has none.
// The five codes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the C1 controls of the same number, as on the platform, so that
// they survive the round trip through Unicode.
char unicode_nach1252(char32_t zeichen);

// The Unicode code point of a Windows-1252 byte; the five unassigned codes
// give their C1 control, the inverse of unicode_nach1252.
char32_t unicode_von1252(unsigned char byte);

// Windows-1252 bytes as UTF-8; every byte has a code point, so nothing is lost.
std::string utf8_aus1252(std::string_view bytes);

// The code points of UTF-8 bytes, read piece by piece: a sequence may be
// split across pieces. Every malformed sequence (each maximal part of one
// that cannot go on) and every incomplete one at the end becomes one
// kein_zeichen. The one decoder of the program: timetable files with a
// byte-order mark and the texts of a calendar alike.
inline constexpr char32_t kein_zeichen = 0xFFFFFFFFu;

class utf8_leser {
public:
    template <class Ausgabe>
    void lesen(std::string_view stueck, Ausgabe&& ausgabe)
    {
        for (const char c : stueck)
            byte(static_cast<unsigned char>(c), ausgabe);
    }

    template <class Ausgabe>
    void fertig(Ausgabe&& ausgabe)
    {
        if (fehlend_ > 0) {
            neu_anfangen();
            ausgabe(kein_zeichen);
        }
    }

    // No sequence is under way: an ASCII byte now stands for itself.
    bool bereit() const { return fehlend_ == 0; }

    // Forgets a sequence under way.
    void verwerfen() { neu_anfangen(); }

private:
    template <class Ausgabe>
    void byte(unsigned char b, Ausgabe& ausgabe)
    {
        if (fehlend_ > 0) {
            if (b < unten_ || b > oben_) {
                // The sequence ends here unfinished; b starts afresh.
                neu_anfangen();
                ausgabe(kein_zeichen);
            } else {
                unten_ = 0x80;
                oben_ = 0xBF;
                wert_ = (wert_ << 6) | (b & 0x3Fu);
                if (--fehlend_ == 0)
                    ausgabe(wert_);
                return;
            }
        }
        if (b < 0x80) {
            ausgabe(char32_t{b});
        } else if (b >= 0xC2 && b <= 0xDF) {
            fehlend_ = 1;
            wert_ = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            fehlend_ = 2;
            wert_ = b & 0x0Fu;
            if (b == 0xE0)
                unten_ = 0xA0;  // no overlong forms
            if (b == 0xED)
                oben_ = 0x9F;   // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            fehlend_ = 3;
            wert_ = b & 0x07u;
            if (b == 0xF0)
                unten_ = 0x90;
            if (b == 0xF4)
                oben_ = 0x8F;   // nothing above U+10FFFF
        } else {
            ausgabe(kein_zeichen);
        }
    }

    void neu_anfangen()
    {
        fehlend_ = 0;
        wert_ = 0;
        unten_ = 0x80;
        oben_ = 0xBF;
    }

    int fehlend_ = 0;  // continuation bytes still to come
    char32_t wert_ = 0;
    unsigned char unten_ = 0x80;  // range of the next continuation byte
    unsigned char oben_ = 0xBF;
};

// UTF-8 as Windows-1252 bytes: a code point it has not, and every malformed
// or incomplete sequence, becomes '?'.
class utf8_nach1252 {
public:
    template <class Ausgabe>
    void lesen(std::string_view stueck, Ausgabe&& ausgabe)
    {
        leser_.lesen(stueck, [&ausgabe](char32_t z) { ausgabe(als1252(z)); });
    }

    template <class Ausgabe>
    void fertig(Ausgabe&& ausgabe)
    {
        leser_.fertig([&ausgabe](char32_t z) { ausgabe(als1252(z)); });
    }

    bool bereit() const { return leser_.bereit(); }

    // Forgets a sequence under way, for a reader to whom nothing it would
    // still give before the next line end can matter.
    void verwerfen() { leser_.verwerfen(); }

private:
    static char als1252(char32_t z) { return z == kein_zeichen ? '?' : unicode_nach1252(z); }

    utf8_leser leser_;
};

}  // namespace horalo
