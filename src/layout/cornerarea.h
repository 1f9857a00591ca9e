#pragma once

#include <QPoint>
#include <QRect>

namespace Layout {

// Whether the pointer rests in the top-left corner of the primary screen,
// fewer than 10 pixels from its left and its top edge. Points left of or
// above the primary screen, on a screen beside it, count as in the corner.
bool pointerInCorner(QPoint pointer, QPoint primaryScreenTopLeft);

// The part of the corner that lies on the primary screen.
QRect cornerOnScreen(QPoint primaryScreenTopLeft);

} // namespace Layout
