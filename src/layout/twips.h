#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

// The window model is written in twips; controls keep whole pixels.
namespace Twips {

inline constexpr int perPixel = 15;

// The pixel a twip value is kept as: the nearest one.
inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / perPixel));
}

inline double fromPixels(int pixels) {
    return double(pixels) * perPixel;
}

// A control's rectangle from its Left, Top, Width and Height in twips.
inline QRect toRect(double left, double top, double width, double height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
