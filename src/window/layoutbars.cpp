#include "window/layoutbars.h"

#include "layout/twips.h"
#include "layout/windowsize.h"
#include "window/memowindow.h"
#include "window/messagebar.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

LayoutBars::LayoutBars(const Controls &controls, MemoWindow &window, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_window(window) {
    connect(controls.sizeBar, &QScrollBar::valueChanged, this, &LayoutBars::onSizeBarChange);
    connect(controls.fontBar, &QScrollBar::valueChanged, this, &LayoutBars::onFontBarChange);
    connect(controls.splitBar, &QScrollBar::valueChanged, this, &LayoutBars::onSplitBarChange);
    connect(controls.messageBar, &MessageBar::changed, this, &LayoutBars::onSplitBarChange);
}

double LayoutBars::buttonColumn() const {
    return Twips::fromPixels(m_controls.endButton->width());
}

ClientSize LayoutBars::memoArea() const {
    ClientSize area{m_window.clientWidthTwips(), m_window.clientHeightTwips()};
    const MessageBar *bar = m_controls.messageBar;
    if (!bar->isHidden()) {
        const int width = m_window.clientArea()->width() - m_controls.endButton->width();
        area.height -= Twips::fromPixels(bar->heightForWidth(width));
    }
    return area;
}

void LayoutBars::placeMessageBar() {
    MessageBar *bar = m_controls.messageBar;
    if (bar->isHidden())
        return;
    const QWidget *client = m_window.clientArea();
    const int left = m_controls.endButton->width();
    const int width = client->width() - left;
    const int height = bar->heightForWidth(width);
    bar->setGeometry(left, client->height() - height, width, height);
}

void LayoutBars::fitMainMemo() {
    const KeptRect main{m_controls.mainMemo->geometry()};
    m_controls.mainMemo->setGeometry(
        Layout::fittedMainMemo(main, memoArea(), buttonColumn()).pixels);
}

void LayoutBars::applyStored(int sizeStep, int fontSize) {
    assign(m_controls.sizeBar, sizeStep, &LayoutBars::onSizeBarChange);
    assign(m_controls.fontBar, fontSize, &LayoutBars::onFontBarChange);
}

void LayoutBars::assign(QScrollBar *bar, int value, void (LayoutBars::*handler)()) {
    const int before = bar->value();
    bar->setValue(value);
    // A bar raises no change for the value it holds.
    if (bar->value() == before)
        (this->*handler)();
}

void LayoutBars::onSizeBarChange() {
    const QSizeF outer = Layout::outerSizeOfStep(m_controls.sizeBar->value());
    m_window.setOuterSizeTwips(outer.width(), outer.height());
    fitMainMemo();
    onSplitBarChange();
}

void LayoutBars::onSplitBarChange() {
    QPlainTextEdit *main = m_controls.mainMemo;
    QPlainTextEdit *sub = m_controls.subMemo;
    placeMessageBar();
    const MemoPlaces before{{main->geometry()}, {sub->geometry()}, !sub->isHidden()};
    const MemoPlaces after =
        Layout::splitPlaces(before, m_controls.splitBar->value(), memoArea(), buttonColumn());
    main->setGeometry(after.main.pixels);
    sub->setGeometry(after.sub.pixels);
    sub->setVisible(after.subShown);
}

void LayoutBars::onFontBarChange() {
    QPlainTextEdit *main = m_controls.mainMemo;
    QFont mainFont = main->font();
    mainFont.setPointSize(m_controls.fontBar->value());
    main->setFont(mainFont);
    QFont subFont = m_controls.subMemo->font();
    subFont.setPointSizeF(main->font().pointSizeF());
    m_controls.subMemo->setFont(subFont);
}
