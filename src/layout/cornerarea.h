#pragma once

#include "layout/monitorplace.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace Layout {

// The desktop's own top-left corner, where a pointer thrown up and to the
// left comes to rest: the top-left corner of the monitor nearest the top
// left, the one whose corner has the least x + y (of two as near, the
// higher). Where a monitor holds the top-left corner of the monitors'
// bounding box, that is its corner; where none does (a left monitor that
// starts lower than the one beside it), it is the nearest monitor's.
QPoint desktopCorner(const QList<QRect> &monitors);

// The areas, 10 by 10 pixels each, where the pointer resting brings the
// window back: the primary monitor's top-left corner and, where the
// desktop's own top-left corner lies elsewhere, that corner too. Never
// more of a monitor's edges than that.
QList<QRect> cornerAreas(const Monitors &monitors);

// Whether the pointer rests in one of the corner areas: fewer than 10
// pixels right of and below one's top-left point, and not left of or above
// it.
bool pointerInCorner(QPoint pointer, const Monitors &monitors);

} // namespace Layout
