#include "dokument/kodierung.h"

#include "storage/plandatei.h"

#include "storage/utf8.h"

namespace horalo {

QString standardtitel()
{
    return von1252(std::string(plan_vorgabetitel));
}

QString land_kuerzel(bundesland land)
{
    const std::string_view k = kuerzel(land);
    return QString::fromLatin1(k.data(), static_cast<qsizetype>(k.size()));
}

namespace {

// Unicode's default-ignorable code points that Windows-1252 has not (zero
// widths, joiners, direction marks, variation selectors, the byte-order
// mark, tags): ICU's converter drops them rather than mark them.
constexpr char32_t ignoriert[][2] = {
    {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},
    {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool ignorierbar(char32_t zeichen)
{
    for (const auto& [von, bis] : ignoriert)
        if (zeichen >= von && zeichen <= bis)
            return true;
    return false;
}

}  // namespace

// By the core's table rather than Qt's converter: Qt has no Windows-1252
// of its own and would load ICU's converters for it, a megabyte at every
// start. The results are ICU's: a character Windows-1252 has not becomes
// 0x1A, one for each code point, a default-ignorable one is dropped, and so
// is a lone high surrogate at the end.
QString von1252(const std::string& bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char c : bytes)
        *ziel++ = QChar(static_cast<char16_t>(unicode_von1252(static_cast<unsigned char>(c))));
    return text;
}

std::string nach1252(const QString& text)
{
    constexpr char ersatz = 0x1A;
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 == text.size())
                break;
            const char16_t danach = text.at(i + 1).unicode();
            if (QChar::isLowSurrogate(danach)) {
                ++i;
                if (ignorierbar(QChar::surrogateToUcs4(c, danach)))
                    continue;
            }
            out.push_back(ersatz);
            continue;
        }
        if (ignorierbar(c))
            continue;
        const char byte = unicode_nach1252(c);
        // '?' is also the core's mark for a character it has not.
        out.push_back(byte == '?' && c != u'?' ? ersatz : byte);
    }
    return out;
}

bool in1252_darstellbar(const QString& text)
{
    // The five unassigned codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
    // C1 controls; nobody types those on purpose.
    for (const QChar c : text) {
        if (c.isSurrogate() || (c != u'?' && unicode_nach1252(c.unicode()) == '?'))
            return false;
    }
    return true;
}

QColor farbe_zu_qcolor(std::int32_t farbe)
{
    const auto bits = static_cast<std::uint32_t>(farbe);
    // 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::int32_t qcolor_zu_farbe(const QColor& farbe)
{
    // Alpha is dropped, so a translucent colour comes back opaque.
    const QColor rgb = farbe.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rgb.red())
                                     | static_cast<std::uint32_t>(rgb.green()) << 8
                                     | static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace horalo
