#include "window/layoutbars.h"

#include "layout/memoplaces.h"
#include "layout/windowsize.h"
#include "window/memowindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

ClientSize clientSize(const MemoWindow &window) {
    return {window.clientWidthTwips(), window.clientHeightTwips()};
}

} // namespace

LayoutBars::LayoutBars(const Controls &controls, MemoWindow &window, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_window(window) {
    connect(controls.sizeBar, &QScrollBar::valueChanged, this, &LayoutBars::onSizeBarChange);
    connect(controls.fontBar, &QScrollBar::valueChanged, this, &LayoutBars::onFontBarChange);
    connect(controls.splitBar, &QScrollBar::valueChanged, this, &LayoutBars::onSplitBarChange);
}

double LayoutBars::buttonColumn() const {
    return Twips::fromPixels(m_controls.endButton->width());
}

void LayoutBars::fitMainMemo() {
    const KeptRect main{m_controls.mainMemo->geometry()};
    m_controls.mainMemo->setGeometry(
        Layout::fittedMainMemo(main, clientSize(m_window), buttonColumn()).pixels);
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
    const MemoPlaces before{{main->geometry()}, {sub->geometry()}, !sub->isHidden()};
    const MemoPlaces after = Layout::splitPlaces(before, m_controls.splitBar->value(),
                                                 clientSize(m_window), buttonColumn());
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
