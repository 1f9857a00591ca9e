#include "layout/cornerarea.h"

#include <algorithm>

namespace Layout {

namespace {

constexpr int cornerPixels = 10;

QRect cornerAt(QPoint topLeft) {
    return QRect(topLeft, QSize(cornerPixels, cornerPixels));
}

} // namespace

QPoint desktopCorner(const QList<QRect> &monitors) {
    const auto nearer = [](const QRect &a, const QRect &b) {
        const int aWay = a.left() + a.top(), bWay = b.left() + b.top();
        return aWay != bWay ? aWay < bWay : a.top() < b.top();
    };
    const auto nearest = std::min_element(monitors.cbegin(), monitors.cend(), nearer);
    return nearest == monitors.cend() ? QPoint() : nearest->topLeft();
}

QList<QRect> cornerAreas(const Monitors &monitors) {
    QList<QRect> areas{cornerAt(monitors.primary.topLeft())};
    const QPoint desktop = desktopCorner(monitors.all);
    if (!monitors.all.isEmpty() && desktop != monitors.primary.topLeft())
        areas.append(cornerAt(desktop));
    return areas;
}

bool pointerInCorner(QPoint pointer, const Monitors &monitors) {
    const QList<QRect> areas = cornerAreas(monitors);
    return std::any_of(areas.cbegin(), areas.cend(),
                       [pointer](const QRect &area) { return area.contains(pointer); });
}

} // namespace Layout
