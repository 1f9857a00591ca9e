#include "window/applicationstyle.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace {

// Qt's raster engine splits a fill of more than 96 spans into parts for its
// thread pool, and Fusion's scroll bars, whose gradients and edges run
// along the whole bar, make such fills: at the window's first paint the
// memos' four bars start the pool's threads and hand them some fifty tiny
// parts, which costs more than the fills themselves (about 2 ms of a start
// of under 30). Painted into images a band of 32 device pixels long, each
// fill stays on the GUI thread. The bands join as the bar drawn whole:
// Fusion's gradients run across the bar, and what it clips it clips within
// each band. Only the corners of outlines that a band cuts along a
// horizontal bar may come out a shade apart, two or three pixels at the
// normal scale. At a fractional scale a band's edge would fall between
// device pixels, so there the bar is drawn whole.
class ApplicationStyle : public QProxyStyle {
public:
    ApplicationStyle()
        : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        const int scale = wholeScale(*painter);
        const int band = scale ? deviceBand / scale : 0;
        const QRect whole = option->rect;
        const bool alongX = whole.width() > whole.height();
        const int length = alongX ? whole.width() : whole.height();
        if (control != CC_ScrollBar || band == 0 || length <= band) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        for (int start = 0; start < length; start += band) {
            const int size = qMin(band, length - start);
            const QRect part = alongX
                                   ? QRect(whole.left() + start, whole.top(), size, whole.height())
                                   : QRect(whole.left(), whole.top() + start, whole.width(), size);
            QImage image(part.size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            QPainter bandPainter(&image);
            bandPainter.translate(-part.topLeft());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
            bandPainter.end();
            painter->drawImage(part.topLeft(), image);
        }
    }

private:
    // How many device pixels a logical one is, where that is a whole number
    // and the painter only moves and scales; else 0, and the bar is drawn
    // whole. The painter's own transformation holds the scale of the device
    // it paints on, also when a widget is rendered into an image.
    static int wholeScale(const QPainter &painter) {
        const QTransform toDevice = painter.deviceTransform();
        const int scale = int(toDevice.m11());
        if (toDevice.type() > QTransform::TxScale || scale < 1 || scale != toDevice.m11() ||
            toDevice.m22() != toDevice.m11() || scale > deviceBand)
            return 0;
        return scale;
    }

    static constexpr int deviceBand = 32;
};

} // namespace

QStyle *makeApplicationStyle() {
    return new ApplicationStyle;
}
