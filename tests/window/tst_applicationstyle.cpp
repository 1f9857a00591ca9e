#include "window/applicationstyle.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// A scroll bar that gives the option it paints itself from.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    QStyleOptionSlider option() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return option;
    }
};

// The bar as the style draws it onto an image of the given scale, white
// before.
QImage drawn(const ScrollBar &bar, const QStyle &style, qreal scale) {
    QImage image((QSizeF(bar.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QStyleOptionSlider option = bar.option();
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return image;
}

// The pixels of two images of one size that differ, and the largest
// difference in a colour channel among them.
struct Difference {
    int pixels = 0;
    int largest = 0;
};
Difference compare(const QImage &a, const QImage &b) {
    Difference found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q)
                continue;
            ++found.pixels;
            found.largest = std::max({found.largest, qAbs(qRed(p) - qRed(q)),
                                      qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return found;
}

} // namespace

// The scroll bars are painted a band at a time, so that the window's first
// paint keeps Qt's raster fills on the GUI thread. They look as Fusion draws
// them whole, at every place of the handle, on a screen of twice the
// pixels, and at a fractional scale, where they are drawn whole; at the
// normal scale the outlines' corners that a band cuts along a horizontal
// bar come out a shade apart, no more than three of them.
class ApplicationStyleTest : public QObject {
    Q_OBJECT

private slots:
    void scrollBarsLookAsDrawnWhole_data() {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("cornersApart");
        for (const qreal scale : {1.0, 2.0, 1.5}) {
            for (const int value : {0, 50, 100}) {
                QTest::addRow("vertical at %d, scale %g", value, scale)
                    << Qt::Vertical << value << scale << 0;
                QTest::addRow("horizontal at %d, scale %g", value, scale)
                    << Qt::Horizontal << value << scale << (scale == 1.0 ? 3 : 0);
            }
        }
    }
    void scrollBarsLookAsDrawnWhole() {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, value);
        QFETCH(qreal, scale);
        QFETCH(int, cornersApart);
        ScrollBar bar(orientation);
        bar.setRange(0, 100);
        bar.setPageStep(20);
        bar.setValue(value);
        bar.resize(orientation == Qt::Vertical ? QSize(14, 168) : QSize(182, 14));
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> banded(makeApplicationStyle());
        const Difference difference =
            compare(drawn(bar, *fusion, scale), drawn(bar, *banded, scale));
        const QString said = QStringLiteral("%1 pixels differ, by up to %2")
                                 .arg(difference.pixels)
                                 .arg(difference.largest);
        QVERIFY2(difference.pixels <= cornersApart, qPrintable(said));
        // A shade: a band one pixel out of place differs by 80 or more.
        QVERIFY2(difference.largest <= 20, qPrintable(said));
    }
};

QTEST_MAIN(ApplicationStyleTest)
#include "tst_applicationstyle.moc"
