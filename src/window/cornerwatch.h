#pragma once

#include <QObject>
#include <QTimer>

class CornerPointer;
class MemoWindow;

// The corner watch and its timer (Timer1), the only one that starts and
// stops it. At every tick, while the pointer rests in a corner (the primary
// monitor's top-left one, or the desktop's own), it shows the hidden
// window, or brings a window shown on another workspace to the one the user
// is on; then it reports the tick, on which the picture's Clip follows the
// clipboard. Ticks go on while a message box or the popup menu is open.
class CornerWatch : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval{1000};

    // The timer belongs to window, where it is found by its name.
    explicit CornerWatch(MemoWindow &window);

    // Ticks from now on, the first a full interval from now. The explained
    // away stops the watch for the time of its own box and starts it again.
    void start();
    void stop();
    const QTimer &timer() const { return *m_timer; }
    // Tests tick faster.
    void setInterval(std::chrono::milliseconds ms) { m_timer->setInterval(ms); }

    // What the corner does, asked for from elsewhere (a second start): the
    // window shown, raised and with the keyboard, on the user's workspace.
    void bringBack();

signals:
    // A tick, after the corner was looked at.
    void ticked();

private:
    void tick();

    MemoWindow &m_window;
    QTimer *m_timer;
    CornerPointer *m_pointer;
};
