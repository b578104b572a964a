#include "ui/eingabefilter.h"

#include "ui/kodierung.h"

#include <QLineEdit>
#include <QToolTip>

namespace horalo {

Eingabefilter::Eingabefilter(QLineEdit* feld) : QValidator(feld), feld_(feld)
{
    feld->setValidator(this);
}

QValidator::State Eingabefilter::validate(QString& text, int&) const
{
    if (in1252darstellbar(text))
        return Acceptable;
    // The line edit undoes just this one edit and keeps its undo history.
    hinweisen();
    return Invalid;
}

void Eingabefilter::hinweisen() const
{
    QToolTip::showText(feld_->mapToGlobal(QPoint(0, feld_->height())),
                       QString::fromUtf8(zeichenHinweis), feld_);
}

}  // namespace horalo
