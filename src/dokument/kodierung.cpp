#include "dokument/kodierung.h"

#include "storage/plandatei.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

QString von1252(const std::string& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string nach1252(const QString& text)
{
    QStringEncoder enc("windows-1252");
    const QByteArray b = enc.encode(text);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

bool in1252_darstellbar(const QString& text)
{
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    (void)QByteArray(enc.encode(text));
    if (enc.hasError())
        return false;
    // The five unassigned codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to C1
    // controls; nobody types those on purpose.
    return von1252(nach1252(text)) == text;
}

QColor farbe_zu_qcolor(std::int32_t farbe)
{
    const auto bits = static_cast<std::uint32_t>(farbe);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

std::int32_t qcolor_zu_farbe(const QColor& farbe)
{
    const QColor rgb = farbe.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rgb.red())
                                     | static_cast<std::uint32_t>(rgb.green()) << 8
                                     | static_cast<std::uint32_t>(rgb.blue()) << 16);
}

}  // namespace horalo
