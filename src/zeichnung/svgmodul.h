#pragma once
// The seam to the SVG writer (horalo-svg.so): Qt SVG is loaded only for an
// SVG picture, not at every start.

#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QPainter;

namespace horalo {

// Paints with `malen` into an SVG of `pixel` written to `ziel`; false when
// nothing could be painted.
using svg_schreiber_t = bool (*)(QIODevice* ziel, QSize pixel, const QString& titel, const QString& beschreibung,
                                 const std::function<void(QPainter&)>& malen);
// A changed seam changes the name, so an old module is not taken for a new one.
inline constexpr char svg_schreiber_eingang[] = "horalo_svg_schreiben_1";

}  // namespace horalo
