#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class ClipboardWatch;
class QPushButton;
class QTimer;
class QWidget;

// Whether the pointer rests in the top-left corner of the primary screen,
// fewer than 10 pixels from its left and its top edge. Points left of or
// above the primary screen, on a screen beside it, count as in the corner.
bool pointerInCorner(QPoint pointer, QPoint primaryScreenTopLeft);

// The corner watch. At every tick of the timer it shows the hidden window
// when the pointer rests in the corner, then sets the Clip button's enabled
// state to whether the clipboard holds a picture; it does both whether the
// window is shown or hidden, in text mode and in picture mode.
class CornerWatch : public QObject {
    Q_OBJECT
public:
    CornerWatch(QTimer *timer, QPushButton *clip, QWidget *window,
                std::function<void()> showWindow);

private:
    void tick();

    QPushButton *m_clip;
    QWidget *m_window;
    std::function<void()> m_showWindow;
    ClipboardWatch *m_clipboard;
};
