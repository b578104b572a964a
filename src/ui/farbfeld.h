#pragma once
// The colour swatch next to "Textfarbe" and the conversion between the
// program's colour values and Qt's.

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace horalo {

// 0x00BBGGRR, red in the lowest byte. Bits above the 24 colour bits, which a
// hand-edited file may bring, are ignored here.
QColor farbe_zu_qcolor(std::int32_t farbe);
std::int32_t qcolor_zu_farbe(const QColor& farbe);

// A filled rectangle with a thin black outline. It keeps the colour value as
// given, so a value read from a file goes back into the table unchanged.
class Farbfeld : public QWidget {
    Q_OBJECT

public:
    explicit Farbfeld(QWidget* parent = nullptr);

    std::int32_t farbe() const { return farbe_; }
    void setFarbe(std::int32_t farbe);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t farbe_ = 0;
};

}  // namespace horalo
