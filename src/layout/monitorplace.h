#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace Layout {

// The desktop's monitors in the pixels that windows are placed in: the
// rectangle of each one, the primary monitor's among them.
struct Monitors {
    QList<QRect> all;
    QRect primary;
};

// Whether every pixel of window lies on a monitor. A window across the seam
// of two monitors that touch lies on them; one that reaches past the
// desktop's edge, into a gap between two monitors or into the part of the
// desktop's bounding box that no monitor shows does not.
bool whollyOnMonitors(const QRect &window, const QList<QRect> &monitors);

// Where a window belongs: where it is while it lies wholly on the monitors,
// otherwise at the primary monitor's top-left corner.
QPoint placeOnMonitors(const QRect &window, const Monitors &monitors);

} // namespace Layout
