#include "layout/windowsize.h"

#include "layout/twips.h"

namespace Layout {

QSizeF outerSizeOfStep(int step) {
    return {step * 3800.0, step * 2850.0};
}

QSize keptOuterSize(double widthTwips, double heightTwips) {
    return {Twips::toPixels(widthTwips), Twips::toPixels(heightTwips)};
}

QRect clientRect(QSize outer) {
    return {framePixels, framePixels, outer.width() - 2 * framePixels,
            outer.height() - 2 * framePixels};
}

} // namespace Layout
