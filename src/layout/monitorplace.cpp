#include "layout/monitorplace.h"

#include <QRegion>

namespace Layout {

bool whollyOnMonitors(const QRect &window, const QList<QRect> &monitors) {
    QRegion uncovered(window);
    for (const QRect &monitor : monitors)
        uncovered -= monitor;
    return uncovered.isEmpty();
}

QPoint placeOnMonitors(const QRect &window, const Monitors &monitors) {
    return whollyOnMonitors(window, monitors.all) ? window.topLeft() : monitors.primary.topLeft();
}

} // namespace Layout
