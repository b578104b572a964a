#pragma once
// Entry colours that stay readable on any colour scheme: the contrast of two
// colours as WCAG measures it, and a colour moved just far enough in
// lightness, hue and saturation kept, to reach a given contrast.

#include <QColor>

namespace horalo {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double kontrast(const QColor& a, const QColor& b);

// `farbe` itself where it has `mindestens` against `grund`; otherwise the
// colour of its hue and saturation whose HSL lightness is nearest to its own
// and has that contrast (lighter or darker, whichever is the smaller step).
QColor lesbar(const QColor& farbe, const QColor& grund, double mindestens);

// Text of the entry list against its background, large enough a text to be
// read at 3:1; the dialogs' smaller hints need 4.5:1.
inline constexpr double kontrast_liste = 3.0;
inline constexpr double kontrast_hinweis = 4.5;
// The texts of the week's boxes, on the box.
inline constexpr double kontrast_kasten = 4.5;

}  // namespace horalo
