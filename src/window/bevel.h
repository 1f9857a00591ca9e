#pragma once

class QBrush;
class QPainter;
class QPalette;
class QRect;

// The two-pixel bevels of the Windows look: a button's (Qt's qDrawWinButton)
// and the window's frame (qDrawWinPanel), with the same colours and pixels.
// Qt strokes each edge as a polyline, which costs the raster engine far more
// than the whole rest of a button; these fill one-pixel rectangles instead.
// Where the painter is scaled, rotated or drawing at a device pixel ratio
// other than 1, and for bevels under 3 pixels, Qt's own functions draw them.
namespace Bevel {

void drawButton(QPainter *painter, const QRect &rect, const QPalette &palette, bool sunken,
                const QBrush *fill = nullptr);
void drawPanel(QPainter *painter, const QRect &rect, const QPalette &palette, bool sunken,
               const QBrush *fill = nullptr);

} // namespace Bevel
