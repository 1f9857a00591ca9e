#pragma once

#include "layout/memoplaces.h"

#include <QObject>

class MessageBar;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class MemoWindow;

// The Change handlers of the size bar, the split bar and the font bar. Each
// runs whenever its bar's value has changed, by the user or by code, and
// looks at nothing but the bars and the controls it lays out: the text or
// picture mode plays no part. While the message bar is open it takes the
// bottom of the client area right of the button column, and the memos are
// laid out in what is left above it.
class LayoutBars : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QScrollBar *sizeBar;
        QScrollBar *fontBar;
        QScrollBar *splitBar;
        QPlainTextEdit *mainMemo;
        QPlainTextEdit *subMemo;
        // Its width is the width of the button column.
        QPushButton *endButton;
        MessageBar *messageBar;
    };

    LayoutBars(const Controls &controls, MemoWindow &window, QObject *parent = nullptr);

    // Start-up: the stored size step and font size given to their bars, and
    // each bar's handler run even where the bar held the value already, so
    // that the window takes the stored size and the memos the stored font.
    void applyStored(int sizeStep, int fontSize);

    // The size bar: the window's outer size for the size step, the main memo
    // fit against the new client area, then the split layout.
    void onSizeBarChange();
    // The split bar, and the message bar opening or closing: the memos laid
    // out for the split mode in the memo area.
    void onSplitBarChange();
    // The font bar: the main memo's font size from the bar, then the sub
    // memo's from what the main memo's font reports. Only the size changes.
    void onFontBarChange();

private:
    // The client area less the open message bar, in twips: where the memos go.
    ClientSize memoArea() const;
    // The message bar at the bottom of the client area right of the column.
    void placeMessageBar();
    // The main memo fit against the window's current memo area.
    void fitMainMemo();
    // The button column's width in twips.
    double buttonColumn() const;
    // Gives bar the value, and runs handler if that changed nothing.
    void assign(QScrollBar *bar, int value, void (LayoutBars::*handler)());

    Controls m_controls;
    MemoWindow &m_window;
};
