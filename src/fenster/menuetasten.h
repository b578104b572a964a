#pragma once
// Menu items with more than one access key ("&Exportieren (ps, &Hochformat)..."):
// Qt takes only the first "&" of a caption as its key and leaves the others
// in the name a screen reader speaks. Here every underlined letter chooses
// its item, and the spoken name carries no "&".

#include <QChar>
#include <QList>
#include <QObject>
#include <QString>

class QMenu;

namespace horalo {

// The caption's access letters in their order, upper case ("&&" is a plain "&").
QList<QChar> zugangsbuchstaben(const QString& text);

// The caption as it reads: without the access marks, "&&" as "&".
QString ohne_zugangszeichen(const QString& text);

// Lets the later access letters of `menue`'s items choose them, as Qt lets
// the first: a letter of one item triggers it, a letter several items share
// moves between them. An item's first letter stays Qt's to handle. Also
// makes every menu item's spoken name free of "&".
void zugangstasten_einrichten(QMenu* menue);

}  // namespace horalo
