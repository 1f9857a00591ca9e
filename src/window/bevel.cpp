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

// The colours of a bevel's edges: the outer ones, then the inner ones, each
// edge a row and a column meeting in a corner.
struct Shades {
    QPalette::ColorRole topLeft;
    QPalette::ColorRole bottomRight;
    QPalette::ColorRole innerTopLeft;
    QPalette::ColorRole innerBottomRight;
};

using QtBevel = void (*)(QPainter *, const QRect &, const QPalette &, bool, const QBrush *);

void draw(QPainter *painter, const QRect &rect, const QPalette &palette, const QBrush *fill,
          const Shades &shades, QtBevel drawnByQt, bool sunken) {
    if (!fillsLikeQt(painter, rect)) {
        drawnByQt(painter, rect, palette, sunken, fill);
        return;
    }
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const QColor topLeft = palette.color(shades.topLeft);
    const QColor bottomRight = palette.color(shades.bottomRight);
    painter->fillRect(x, y, w - 1, 1, topLeft);
    painter->fillRect(x, y + 1, 1, h - 2, topLeft);
    painter->fillRect(x, y + h - 1, w, 1, bottomRight);
    painter->fillRect(x + w - 1, y, 1, h - 1, bottomRight);
    if (w > 4 && h > 4) {
        const QColor innerTopLeft = palette.color(shades.innerTopLeft);
        const QColor innerBottomRight = palette.color(shades.innerBottomRight);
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
    static constexpr Shades raised = {QPalette::Light, QPalette::Shadow, QPalette::Button,
                                      QPalette::Dark};
    static constexpr Shades pressed = {QPalette::Shadow, QPalette::Light, QPalette::Dark,
                                       QPalette::Button};
    draw(painter, rect, palette, fill, sunken ? pressed : raised, qDrawWinButton, sunken);
}

void Bevel::drawPanel(QPainter *painter, const QRect &rect, const QPalette &palette, bool sunken,
                      const QBrush *fill) {
    static constexpr Shades raised = {QPalette::Light, QPalette::Shadow, QPalette::Midlight,
                                      QPalette::Dark};
    static constexpr Shades pressed = {QPalette::Dark, QPalette::Light, QPalette::Shadow,
                                       QPalette::Midlight};
    draw(painter, rect, palette, fill, sunken ? pressed : raised, qDrawWinPanel, sunken);
}
