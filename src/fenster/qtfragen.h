#pragma once
// The program's answers to the commands' questions: the real dialogs.

#include "fenster/fragen.h"

class QColorDialog;
class QFileDialog;
class QWidget;

namespace horalo {

// Every box and dialog is modal over `fenster` and titled "Horalo" where Qt
// does not title it. The file and colour dialogs are made on first use,
// since building them is most of a cold start's work, and then kept for the
// window's lifetime, so that they offer the folder and name chosen last.
class Qtfragen : public Fragen {
public:
    explicit Qtfragen(QWidget* fenster);

    QMessageBox::StandardButton fragen(const frage& f) override;
    void melden(const meldung& m) override;
    std::optional<QString> dateiWaehlen(const dateiwahl& w) override;
    std::optional<QColor> farbeWaehlen(const QColor& jetzt) override;
    int dialogZeigen(QDialog& dialog) override;

private:
    QFileDialog* speicherdialog();
    QFileDialog* oeffnendialog();
    QColorDialog* farbdialog();

    QWidget* fenster_;
    QFileDialog* speicherdialog_ = nullptr;
    QFileDialog* oeffnendialog_ = nullptr;
    QColorDialog* farbdialog_ = nullptr;
};

}  // namespace horalo
