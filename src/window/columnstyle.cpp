#include "window/columnstyle.h"

#include "window/bevel.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Qt's Windows style paints faces from the palette and draws troughs. Of its
// own it would dither a checked face with the light colour, draw the focus
// frame after a click too, and make the thumb a pixel longer.
class ColumnStyle : public QProxyStyle {
public:
    ColumnStyle()
        : QProxyStyle(QStringLiteral("Windows")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element == PE_PanelButtonCommand) {
            const bool pressed = option->state & (State_Sunken | State_On);
            const QBrush face = option->palette.brush(QPalette::Button);
            Bevel::drawButton(painter, option->rect, option->palette, pressed, &face);
            return;
        }
        // The focus shows once the keyboard has moved it (Tab), never where
        // a control was given it otherwise.
        if (element == PE_FrameFocusRect && !(option->state & State_KeyboardFocusChange))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        // The base style dithers a trough of white and the light grey of the
        // thumb, which hides the thumb's edges on the bars' light palette.
        if ((element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage) &&
            !(option->state & State_Sunken)) {
            painter->fillRect(option->rect, option->palette.midlight());
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        // A bar is 49 pixels wide: a longer thumb would leave no trough to
        // click for a large step.
        if (metric == PM_ScrollBarSliderMin)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QStyle *columnStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ColumnStyle;
        style->setParent(qApp);
    }
    return style;
}
