#pragma once
// Where windows open: inside the screen area free of panels, the week window
// beside the main window. The rule works on frame rectangles in the screen's
// logical pixels and knows nothing of widgets; the widgets' side follows it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace horalo {

// `fenster` made to fit into `frei`: no larger than it, and moved only as far
// as it must to lie inside; a window that fits stays where it is.
QRect ins_freie(const QRect& fenster, const QRect& frei);

// The frame of a window of `groesse` (frame included) beside the main
// window's frame `haupt`, `abstand` apart: right of it, else left, else below,
// where the whole window has room in `frei`, level with the main window's top
// (or left) edge as far as it fits. Where none has, the side with the most
// room, the window made smaller to fit; that may be over the main window's
// list, but never over `bedienung`, the strip of its fields and buttons.
QRect daneben(const QRect& haupt, const QRect& bedienung, QSize groesse, const QRect& frei,
              int abstand);

// The main window's first place: its designed `ort` where it fits, else
// moved and made smaller into the free area of the screen there.
void hauptfenster_platzieren(QWidget& fenster, QPoint ort);

// The week window's first place: where the user left it when that lies
// inside a screen's free area now, else beside `haupt`, never over
// `bedienung` (in global coordinates). From then on its size and place are
// remembered in the user's settings whenever it or the main window hides.
void wochenfenster_platzieren(QWidget& woche, QWidget& haupt, const QRect& bedienung);

}  // namespace horalo
