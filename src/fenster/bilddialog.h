#pragma once
// "Als Bild exportieren": the picture's size (a phone's, a tablet's, A4
// landscape at 300 dpi or one's own), portrait or landscape, and a light or
// dark sheet; what was chosen is remembered for the next time.

#include <QDialog>
#include <QSize>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace horalo {

class Bilddialog : public QDialog {
    Q_OBJECT

public:
    // Opens with what was chosen last (a phone's size, portrait, light the
    // first time).
    explicit Bilddialog(QWidget* parent = nullptr);

    // The picture's width and height in pixels, turned as chosen.
    QSize pixel() const;
    bool dunkel() const;
    // Keeps the choice in the user's settings.
    void merken() const;

private:
    void groesseGewaehlt();

    QComboBox* groesse_;
    QSpinBox* breite_;
    QSpinBox* hoehe_;
    QRadioButton* hochformat_;
    QRadioButton* querformat_;
    QCheckBox* dunkel_;
};

}  // namespace horalo
