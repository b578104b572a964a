#pragma once
// Open as the window does it: reading that takes long shows how far it is.

#include "dokument/planladen.h"

#include <QtGlobal>

#include <functional>

class QElapsedTimer;
class QWidget;

namespace horalo {

// The window's form: when reading takes longer than `nach` milliseconds, a
// progress dialog over `fenster` shows how far it is, keeps the program
// answering and offers "Abbrechen" (abgebrochen when the user took that).
ladeergebnis plan_laden_mit_fortschritt(const QString& name, QWidget* fenster, qint64 nach = 500);

// The clock the progress dialog goes by: milliseconds since reading began,
// asked once after each piece. While an object of this class lives, `uhr`
// stands in for the real clock, so a test decides how long reading takes
// instead of the machine.
class Ladeuhr {
public:
    explicit Ladeuhr(std::function<qint64()> uhr);
    ~Ladeuhr();
    Ladeuhr(const Ladeuhr&) = delete;
    Ladeuhr& operator=(const Ladeuhr&) = delete;

    // The time the dialog goes by: the stand-in's, else the real clock's.
    static qint64 jetzt(const QElapsedTimer& echt);

private:
    std::function<qint64()> uhr_;
    Ladeuhr* vorige_;
    static Ladeuhr* aktiv_;
};

}  // namespace horalo
