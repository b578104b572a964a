#pragma once
// The reminder choice of the calendar export and the sync: keine, 5, 10, 15,
// 30 or 60 Minuten vor Beginn.

class QComboBox;
class QWidget;

namespace horalo {

QComboBox* erinnerungsfeld(QWidget* eltern);
// A value the list does not offer (one given on the command line) is added.
void erinnerungWaehlen(QComboBox* feld, int minuten);
int erinnerungVon(const QComboBox* feld);

}  // namespace horalo
