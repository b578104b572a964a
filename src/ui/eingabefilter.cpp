#include "ui/eingabefilter.h"

#include "ui/kodierung.h"

#include <QLineEdit>
#include <QToolTip>

#include <algorithm>

namespace horalo {

Eingabefilter::Eingabefilter(QLineEdit* feld) : QValidator(feld), feld_(feld)
{
    feld->setValidator(this);
}

namespace {

// A pasted line break would end the value's line in the timetable file and
// lose the rest of it, or make it read as a section of its own.
bool steuerzeichenfrei(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

}  // namespace

QValidator::State Eingabefilter::validate(QString& text, int&) const
{
    if (steuerzeichenfrei(text) && in1252_darstellbar(text))
        return Acceptable;
    // The line edit undoes just this one edit and keeps its undo history.
    hinweisen();
    return Invalid;
}

void Eingabefilter::hinweisen() const
{
    QToolTip::showText(feld_->mapToGlobal(QPoint(0, feld_->height())),
                       QString::fromUtf8(zeichen_hinweis), feld_);
}

}  // namespace horalo
