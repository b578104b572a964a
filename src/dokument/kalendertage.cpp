#include "dokument/kalendertage.h"

#include <QRegularExpression>
#include <QStringList>

namespace horalo {

bool operator==(const freie_zeit& a, const freie_zeit& b)
{
    return a.von == b.von && a.bis == b.bis;
}

vorlesungstage moegliche_tage()
{
    return {QDate(1970, 1, 1), QDate(2199, 12, 31)};
}

bool moeglicher_tag(QDate tag)
{
    const vorlesungstage grenzen = moegliche_tage();
    return tag.isValid() && tag >= grenzen.von && tag <= grenzen.bis;
}

std::optional<QDate> iso_tag(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!form.match(text).hasMatch() || !d.isValid())
        return std::nullopt;
    return d;
}

QString freie_zeit_text(const freie_zeit& f)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (f.von == f.bis)
        return f.von.toString(format);
    return f.von.toString(format) + QStringLiteral(" – ") + f.bis.toString(format);
}

QString freie_zeit_iso(const freie_zeit& f)
{
    return f.von.toString(Qt::ISODate) + QLatin1Char(':') + f.bis.toString(Qt::ISODate);
}

std::variant<freie_zeit, zeitfehler> freie_zeit_lesen(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(':'));
    const std::optional<QDate> von = teile.size() == 2 ? iso_tag(teile[0]) : std::nullopt;
    const std::optional<QDate> bis = teile.size() == 2 ? iso_tag(teile[1]) : std::nullopt;
    if (!von || !bis)
        return zeitfehler::form;
    if (!moeglicher_tag(*von) || !moeglicher_tag(*bis))
        return zeitfehler::ausserhalb;
    if (*bis < *von)
        return zeitfehler::verkehrt;
    return freie_zeit{*von, *bis};
}

}  // namespace horalo
