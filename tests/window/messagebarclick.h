#pragma once

#include "window/memowindow.h"
#include "window/messagebar.h"
#include "window/windowcontrols.h"

#include <QPushButton>
#include <QTest>

// The window's message bar, as the user reads and answers it.
inline MessageBar *bar(MemoWindow &w) {
    return w.controls().messageBar;
}

inline QPushButton *barButton(MemoWindow &w, const QString &caption) {
    for (QPushButton *button : bar(w)->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// Whether the bar is open and answers: it has been on screen for a moment.
inline bool barAnswers(MemoWindow &w) {
    if (!bar(w)->isVisible())
        return false;
    const QList<QPushButton *> buttons = bar(w)->findChildren<QPushButton *>();
    return std::all_of(buttons.cbegin(), buttons.cend(), [](const QPushButton *button) {
        return button->isHidden() || button->isEnabled();
    });
}

// Waits until the bar answers and clicks its button captioned caption (as
// はい(&Y)).
inline void clickBarButton(MemoWindow &w, const QString &caption) {
    QTRY_VERIFY(barAnswers(w));
    QPushButton *button = barButton(w, caption);
    QVERIFY2(button && button->isVisible(), qPrintable(caption));
    QTest::mouseClick(button, Qt::LeftButton);
}
