#pragma once
// The keyboard focus on a push button, plain to see on any colour scheme:
// the styles' own sign of it (a faint outline in the highlight colour) is
// lost on many light and dark schemes alike.

#include <QProxyStyle>

namespace horalo {

// Draws the button as the style does, and when it has the focus a frame
// inside its edge: a white line with black dashes on it, so that one of the
// two stands out against any button face.
class Fokusrahmen : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace horalo
