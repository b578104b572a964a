#include "fenster/erinnerungsfeld.h"

#include "abgleich/abgleichwahl.h"

#include <QComboBox>

namespace horalo {

namespace {

QString text_von(int minuten)
{
    return minuten == 0 ? QStringLiteral("keine") : QStringLiteral("%1 Minuten vor Beginn").arg(minuten);
}

}  // namespace

QComboBox* erinnerungsfeld(QWidget* eltern)
{
    auto* feld = new QComboBox(eltern);
    feld->setObjectName(QStringLiteral("erinnerungFeld"));
    feld->setAccessibleName(QStringLiteral("Erinnerung"));
    for (const int m : erinnerungen)
        feld->addItem(text_von(m), m);
    return feld;
}

void erinnerungWaehlen(QComboBox* feld, int minuten)
{
    int i = feld->findData(minuten);
    if (i < 0) {
        feld->addItem(text_von(minuten), minuten);
        i = feld->count() - 1;
    }
    feld->setCurrentIndex(i);
}

int erinnerungVon(const QComboBox* feld)
{
    return feld->currentData().toInt();
}

}  // namespace horalo
