#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Where a part of a horizontal bar lies on the bar: an arrow
// (SC_ScrollBarSubLine, SC_ScrollBarAddLine), the trough on either side of
// the thumb (SC_ScrollBarSubPage, SC_ScrollBarAddPage) or the thumb
// (SC_ScrollBarSlider).
inline QRect barPart(QScrollBar *bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.subControls = QStyle::SC_All;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Clicks a part of the bar as a person would; false when the part has no
// room to be clicked.
inline bool clickBar(QScrollBar *bar, QStyle::SubControl part) {
    const QRect area = barPart(bar, part);
    if (area.width() < 2)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, area.center());
    return true;
}
