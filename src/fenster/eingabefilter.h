#pragma once
// Refuses characters that a Windows-1252 timetable file cannot hold, where
// they are typed, pasted or dropped, instead of letting them turn into "?" on
// the way to the file; line breaks and other control characters too, which
// a file line cannot carry. What the program itself puts into a field (a
// value read from a file) is kept as it is, so it goes back byte for byte.

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QValidator>

class QLineEdit;

namespace horalo {

inline constexpr const char* zeichen_hinweis = "Dieses Zeichen kann Horalo nicht speichern.";

// The window's line for short hints. It lies in a free strip of the window,
// covers no control and lets every click through to what is below it.
class Hinweiszeile : public QLabel {
    Q_OBJECT

public:
    explicit Hinweiszeile(QWidget* eltern);

    // Shows `text` for a few seconds.
    void zeigen(const QString& text);
    // Shows `text` until verbergen(), and has a screen reader announce it:
    // the line is an alert to the accessibility tree.
    void bleibendZeigen(const QString& text);
    void verbergen();

private:
    QTimer dauer_;
};

// Lets a screen reader announce a Hinweiszeile as it shows: the line is an
// alert, its name its text. Installed once per program.
void hinweiszugang_einrichten();

class Eingabefilter : public QValidator {
    Q_OBJECT

public:
    // Installs itself on `feld`; refusals are said in `hinweis` (may be null).
    Eingabefilter(QLineEdit* feld, Hinweiszeile* hinweis);

    State validate(QString& text, int& pos) const override;

private:
    friend void programmtext_setzen(QLineEdit* feld, const QString& text);

    QLineEdit* feld_;
    Hinweiszeile* hinweis_;
    // The characters this filter refuses that the program's last text held;
    // the user's edits may keep them, never add more.
    QString geduldet_;
    bool programm_ = false;
};

// Puts `text` into `feld` as the program's own (a value from the timetable):
// taken whole, whatever it holds, and without a hint.
void programmtext_setzen(QLineEdit* feld, const QString& text);

}  // namespace horalo
