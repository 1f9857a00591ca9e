#include "layout/cornerarea.h"

namespace Layout {

namespace {

constexpr int cornerPixels = 10;

} // namespace

bool pointerInCorner(QPoint pointer, QPoint primaryScreenTopLeft) {
    const QPoint fromCorner = pointer - primaryScreenTopLeft;
    return fromCorner.x() < cornerPixels && fromCorner.y() < cornerPixels;
}

QRect cornerOnScreen(QPoint primaryScreenTopLeft) {
    return QRect(primaryScreenTopLeft, QSize(cornerPixels, cornerPixels));
}

} // namespace Layout
