#include "layout/barhandlers.h"

#include "app/memowindow.h"
#include "layout/memoplaces.h"
#include "layout/windowsize.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

ClientSize clientSize(const MemoWindow &window) {
    return {window.scaleWidth(), window.scaleHeight()};
}

// The End button's width is the width of the button column.
double buttonColumn(const WindowModel &model) {
    return Twips::fromPixels(model.command1->width());
}

} // namespace

namespace Layout {

void fitMainMemo(MemoWindow &window) {
    const WindowModel &m = window.model();
    const KeptRect main{m.text1->geometry()};
    m.text1->setGeometry(fittedMainMemo(main, clientSize(window), buttonColumn(m)).pixels);
}

void onSizeBarChange(MemoWindow &window) {
    const QSizeF outer = outerSizeOfStep(window.model().hscroll1->value());
    window.setOuterSize(outer.width(), outer.height());
    fitMainMemo(window);
    onSplitBarChange(window);
}

void onSplitBarChange(MemoWindow &window) {
    const WindowModel &m = window.model();
    const MemoPlaces before{{m.text1->geometry()}, {m.text2->geometry()}, !m.text2->isHidden()};
    const MemoPlaces after =
        splitPlaces(before, m.hscroll3->value(), clientSize(window), buttonColumn(m));
    m.text1->setGeometry(after.main.pixels);
    m.text2->setGeometry(after.sub.pixels);
    m.text2->setVisible(after.subShown);
}

void onFontBarChange(const WindowModel &model) {
    QFont main = model.text1->font();
    main.setPointSize(model.hscroll2->value());
    model.text1->setFont(main);
    QFont sub = model.text2->font();
    sub.setPointSizeF(model.text1->font().pointSizeF());
    model.text2->setFont(sub);
}

} // namespace Layout
