#include "model/farbname.h"

#include <cmath>

namespace horalo {

namespace {

struct name_und_farbe {
    std::string_view name;
    std::uint32_t rgb;  // 0xRRGGBB
};

// Windows-1252: "ß" is 0xDF, "ü" 0xFC, "ö" 0xF6.
constexpr name_und_farbe namen[] = {
    {"Schwarz", 0x000000},      {"Dunkelgrau", 0x404040},   {"Grau", 0x808080},
    {"Hellgrau", 0xC8C8C8},     {"Wei\xDF", 0xFFFFFF},      {"Rot", 0xE00000},
    {"Dunkelrot", 0x8B0000},    {"Rosa", 0xFFB6C1},         {"Pink", 0xFF1493},
    {"Magenta", 0xFF00FF},      {"Lila", 0x800080},         {"Violett", 0x8A2BE2},
    {"Orange", 0xFF8C00},       {"Braun", 0x8B4513},        {"Hellbraun", 0xCD853F},
    {"Dunkelbraun", 0x5C4033},
    {"Beige", 0xF5F5DC},        {"Gelb", 0xFFFF00},         {"Hellgelb", 0xFFFFB0},
    {"Gold", 0xD4AF37},         {"Oliv", 0x808000},         {"Gr\xFCn", 0x008000},
    {"Dunkelgr\xFCn", 0x004000}, {"Hellgr\xFCn", 0x90EE90},  {"Leuchtgr\xFCn", 0x00FF00},
    {"T\xFCrkis", 0x40E0D0},    {"Cyan", 0x00FFFF},         {"Petrol", 0x008080},
    {"Blau", 0x0000FF},         {"Dunkelblau", 0x00008B},   {"Hellblau", 0xADD8E6},
    {"Himmelblau", 0x87CEEB},   {"K\xF6nigsblau", 0x4169E1},
};

struct lab {
    double l, a, b;
};

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double f(double t)
{
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

// sRGB to CIELAB under D65.
lab lab_von(unsigned r8, unsigned g8, unsigned b8)
{
    const double r = linear(r8 / 255.0), g = linear(g8 / 255.0), b = linear(b8 / 255.0);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

}  // namespace

std::string_view farbname(std::int32_t farbe)
{
    const auto w = static_cast<std::uint32_t>(farbe);
    const lab c = lab_von(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
    std::string_view best = namen[0].name;
    double naechste = -1;
    for (const name_und_farbe& n : namen) {
        const lab d = lab_von(n.rgb >> 16, (n.rgb >> 8) & 0xFF, n.rgb & 0xFF);
        const double abstand =
            (c.l - d.l) * (c.l - d.l) + (c.a - d.a) * (c.a - d.a) + (c.b - d.b) * (c.b - d.b);
        if (naechste < 0 || abstand < naechste) {
            naechste = abstand;
            best = n.name;
        }
    }
    return best;
}

}  // namespace horalo
