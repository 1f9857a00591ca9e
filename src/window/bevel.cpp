#include "window/bevel.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

// Where a one-pixel rectangle is one device pixel wide, and the bevel is
// large enough that Qt's polylines have no edge of a single pixel, which its
// stroker draws in ways of its own.
bool fillsLikeQt(const QPainter *painter, const QRect &rect) {
    return painter->transform().type() <= QTransform::TxTranslate &&
           painter->device()->devicePixelRatio() == 1.0 && rect.width() >= 3 && rect.height() >= 3;
}

// The outer edges in topLeft and bottomRight, the inner ones in innerTopLeft
// and innerBottomRight, each edge a row and a column meeting in a corner.
void drawShades(QPainter *painter, const QRect &rect, const QColor &topLeft,
                const QColor &bottomRight, const QColor &innerTopLeft,
                const QColor &innerBottomRight, const QBrush *fill) {
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    painter->fillRect(x, y, w - 1, 1, topLeft);
    painter->fillRect(x, y + 1, 1, h - 2, topLeft);
    painter->fillRect(x, y + h - 1, w, 1, bottomRight);
    painter->fillRect(x + w - 1, y, 1, h - 1, bottomRight);
    if (w > 4 && h > 4) {
        painter->fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
        painter->fillRect(x + 1, y + 2, 1, h - 4, innerTopLeft);
        painter->fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
        painter->fillRect(x + w - 2, y + 1, 1, h - 3, innerBottomRight);
        if (fill)
            painter->fillRect(x + 2, y + 2, w - 4, h - 4, *fill);
    }
}

} // namespace

void Bevel::drawButton(QPainter *painter, const QRect &rect, const QPalette &palette, bool sunken,
                       const QBrush *fill) {
    if (!fillsLikeQt(painter, rect)) {
        qDrawWinButton(painter, rect, palette, sunken, fill);
        return;
    }
    if (sunken)
        drawShades(painter, rect, palette.shadow().color(), palette.light().color(),
                   palette.dark().color(), palette.button().color(), fill);
    else
        drawShades(painter, rect, palette.light().color(), palette.shadow().color(),
                   palette.button().color(), palette.dark().color(), fill);
}

void Bevel::drawPanel(QPainter *painter, const QRect &rect, const QPalette &palette, bool sunken,
                      const QBrush *fill) {
    if (!fillsLikeQt(painter, rect)) {
        qDrawWinPanel(painter, rect, palette, sunken, fill);
        return;
    }
    if (sunken)
        drawShades(painter, rect, palette.dark().color(), palette.light().color(),
                   palette.shadow().color(), palette.midlight().color(), fill);
    else
        drawShades(painter, rect, palette.light().color(), palette.shadow().color(),
                   palette.midlight().color(), palette.dark().color(), fill);
}
