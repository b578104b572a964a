#pragma once
// The colour swatch next to "Textfarbe".

#include <QWidget>

#include <cstdint>

namespace horalo {

// A filled rectangle with a thin black outline. It keeps the colour value as
// given, so a value read from a file goes back into the table unchanged, and
// is named for a screen reader by its colour ("Textfarbe: Dunkelblau").
class Farbfeld : public QWidget {
    Q_OBJECT

public:
    explicit Farbfeld(QWidget* parent = nullptr);

    std::int32_t farbe() const { return farbe_; }
    void setFarbe(std::int32_t farbe);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Its accessible name: "Textfarbe: " and the colour's German word.
    void benennen();

    std::int32_t farbe_ = 0;
};

}  // namespace horalo
