#pragma once
// The text a fuzz input stands for, so that a test reads a seed as the fuzz
// target does.

#include <cstddef>
#include <string>

namespace referenz {

// Byte 0x01 followed by a count k stands for k * 32 more copies of the byte
// before it. A few bytes of input so make the lines longer than any limit of
// the reader (2047-character values, 64-character names), which inputs of a
// few KiB could not reach otherwise.
inline std::string entfalten(const unsigned char* daten, std::size_t n)
{
    std::string text;
    text.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (daten[i] == 0x01 && i + 1 < n) {
            const char vorher = text.empty() ? 'x' : text.back();
            text.append(std::size_t{daten[++i]} * 32, vorher);
            continue;
        }
        text.push_back(static_cast<char>(daten[i]));
    }
    return text;
}

}  // namespace referenz
