#pragma once
// The calendar export's question: which days the lectures run.

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

namespace horalo {

// "Erster Vorlesungstag" and "Letzter Vorlesungstag", German dates with a
// calendar to pick from. OK stays disabled while the last day lies before the
// first, and a line says why.
class Kalenderdialog : public QDialog {
    Q_OBJECT

public:
    explicit Kalenderdialog(QWidget* parent = nullptr);

    void setzen(QDate von, QDate bis);
    QDate von() const;
    QDate bis() const;

private:
    void pruefen();

    QDateEdit* von_ = nullptr;
    QDateEdit* bis_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace horalo
