#pragma once
// Refuses characters that a Windows-1252 timetable file cannot hold, where
// they are typed, pasted or dropped, instead of letting them turn into "?" on
// the way to the file; line breaks and other control characters too, which
// a file line cannot carry.

#include <QValidator>

class QLineEdit;

namespace horalo {

inline constexpr const char* zeichen_hinweis = "Dieses Zeichen kann Horalo nicht speichern.";

class Eingabefilter : public QValidator {
    Q_OBJECT

public:
    // Installs itself on `feld`.
    explicit Eingabefilter(QLineEdit* feld);

    State validate(QString& text, int& pos) const override;

private:
    void hinweisen() const;

    QLineEdit* feld_;
};

}  // namespace horalo
