#include "fenster/eingabefilter.h"

#include "dokument/kodierung.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <string>

namespace horalo {

namespace {

// Long enough to be read, short enough not to linger after the user moved on.
constexpr int hinweisdauer_ms = 4000;

// A pasted line break would end the value's line in the timetable file and
// lose the rest of it, or make it read as a section of its own. The five
// unassigned codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to C1 controls;
// nobody types those on purpose.
const std::array<bool, 0x10000>& erlaubte()
{
    static const std::array<bool, 0x10000> tabelle = [] {
        std::array<bool, 0x10000> t{};
        // One decoder for all the codes: the window makes this table while it
        // starts, and opening a decoder costs more than decoding 224 bytes.
        std::string codes;
        for (int b = 0x20; b <= 0xFF; ++b)
            codes.push_back(static_cast<char>(b));
        const QString alle = von1252(codes);
        const bool einzeln = alle.size() != static_cast<qsizetype>(codes.size());
        for (int b = 0x20; b <= 0xFF; ++b) {
            if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                continue;
            const QString zeichen =
                einzeln ? von1252(std::string(1, static_cast<char>(b))) : QString(alle[b - 0x20]);
            if (zeichen.size() == 1)
                t[zeichen.front().unicode()] = true;
        }
        return t;
    }();
    return tabelle;
}

// The characters of `text` the filter refuses, sorted, so that two such
// lists compare as multisets.
QString abgelehnte(const QString& text)
{
    const auto& ok = erlaubte();
    QString out;
    for (QChar c : text)
        if (!ok[c.unicode()])
            out += c;
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

Hinweiszeile::Hinweiszeile(QWidget* eltern) : QLabel(eltern)
{
    setObjectName(QStringLiteral("Hinweis"));
    // Not a tool tip: that is a window of its own above the controls, and a
    // click meant for the button below it only closes it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setIndent(3);
    hide();
    dauer_.setSingleShot(true);
    connect(&dauer_, &QTimer::timeout, this, &QWidget::hide);
}

void Hinweiszeile::zeigen(const QString& text)
{
    setText(text);
    show();
    raise();
    dauer_.start(hinweisdauer_ms);
}

void Hinweiszeile::bleibendZeigen(const QString& text)
{
    dauer_.stop();
    setText(text);
    show();
    raise();
    QAccessibleEvent ereignis(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&ereignis);
}

void Hinweiszeile::verbergen()
{
    dauer_.stop();
    hide();
}

namespace {

// A label is static text to the accessibility tree, which a screen reader
// reads only when asked; an alert it says when it shows.
class Hinweiszugang : public QAccessibleWidget {
public:
    explicit Hinweiszugang(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* hinweiszugang(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("horalo::Hinweiszeile") && objekt && objekt->isWidgetType())
        return new Hinweiszugang(static_cast<QWidget*>(objekt));
    return nullptr;
}

}  // namespace

void hinweiszugang_einrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(hinweiszugang);
        return true;
    }();
    (void)eingerichtet;
}

Eingabefilter::Eingabefilter(QLineEdit* feld, Hinweiszeile* hinweis)
    : QValidator(feld), feld_(feld), hinweis_(hinweis), geduldet_(abgelehnte(feld->text()))
{
    feld->setValidator(this);
}

QValidator::State Eingabefilter::validate(QString& text, int&) const
{
    if (programm_)
        return Acceptable;
    // Judged against the program's text, not the one before this edit: so an
    // undo that brings back one of its characters passes too, and the field
    // never holds a text Qt thinks invalid (it stops refusing edits then).
    const QString neu = abgelehnte(text);
    if (std::includes(geduldet_.cbegin(), geduldet_.cend(), neu.cbegin(), neu.cend()))
        return Acceptable;
    // The line edit undoes just this one edit and keeps its undo history.
    if (hinweis_)
        hinweis_->zeigen(QString::fromUtf8(zeichen_hinweis));
    return Invalid;
}

void programmtext_setzen(QLineEdit* feld, const QString& text)
{
    auto* filter = qobject_cast<Eingabefilter*>(const_cast<QValidator*>(feld->validator()));
    if (!filter) {
        feld->setText(text);
        return;
    }
    filter->programm_ = true;
    filter->geduldet_ = abgelehnte(text);
    feld->setText(text);
    filter->programm_ = false;
}

}  // namespace horalo
