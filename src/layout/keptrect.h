#pragma once

#include "layout/twips.h"

#include <QRect>

// A control's place as the control keeps it. Left, Top, Width and Height are
// written in single-precision twips and kept as whole pixels, so a read gives
// back what was kept, not what was written.
struct KeptRect {
    QRect pixels;

    double left() const { return Twips::fromPixels(pixels.x()); }
    double top() const { return Twips::fromPixels(pixels.y()); }
    double width() const { return Twips::fromPixels(pixels.width()); }
    double height() const { return Twips::fromPixels(pixels.height()); }

    // Moving keeps the size; resizing keeps the top-left corner.
    void setLeft(float twips) { pixels.moveLeft(Twips::toPixels(twips)); }
    void setTop(float twips) { pixels.moveTop(Twips::toPixels(twips)); }
    void setWidth(float twips) { pixels.setWidth(Twips::toPixels(twips)); }
    void setHeight(float twips) { pixels.setHeight(Twips::toPixels(twips)); }

    friend bool operator==(const KeptRect &, const KeptRect &) = default;
};
