#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>

namespace Layout {

// The window draws its own frame, this many pixels on each side.
inline constexpr int framePixels = 3;

// The window's outer size, frame included, at a size step of the size bar
// (1 to 4), in twips.
QSizeF outerSizeOfStep(int step);

// The outer size in pixels that the window keeps of one written in twips.
QSize keptOuterSize(double widthTwips, double heightTwips);

// Where the client area lies inside a window of that outer size.
QRect clientRect(QSize outer);

} // namespace Layout
