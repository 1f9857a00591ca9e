#pragma once

#include <QObject>

class CornerPointer;
class QTimer;
class WindowHost;

// The corner watch. At every tick of the corner timer, while the pointer
// rests in the primary screen's top-left corner, it shows the hidden window,
// or brings a window shown on another workspace to the one the user is on.
class CornerWatch : public QObject {
    Q_OBJECT
public:
    CornerWatch(QTimer *cornerTimer, WindowHost &window, QObject *parent = nullptr);

    // What the corner does, asked for from elsewhere (a second start): the
    // window shown, raised and with the keyboard, on the user's workspace.
    void bringBack();

private:
    void tick();

    WindowHost &m_window;
    CornerPointer *m_pointer;
};
