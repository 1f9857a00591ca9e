#include "window/barstyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace {

class BarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        if (metric == PM_ScrollBarSliderMin)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QStyle *barStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new BarStyle;
        style->setParent(qApp);
    }
    return style;
}
