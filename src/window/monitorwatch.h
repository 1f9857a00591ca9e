#pragma once

#include "layout/monitorplace.h"

#include <QObject>
#include <QTimer>

class QScreen;
class QWidget;

// The desktop's monitors as Qt knows them now.
Layout::Monitors currentMonitors();

// Keeps the window on a monitor. Whenever the screens change (one plugged
// in or out, another made the primary one, one moved or resized), a window
// that no longer lies wholly on the monitors goes to the primary monitor's
// top-left corner; the window asks the same whenever it shows, so a window
// left off the monitors while hidden never comes back there.
class MonitorWatch : public QObject {
public:
    explicit MonitorWatch(QWidget *window);

    void keepOnMonitors();

private:
    void watch(QScreen *screen);

    QWidget *m_window;
    // The signals of one change come in a burst (a screen removed, the
    // primary one changed, the others' geometry): the window is placed once,
    // after the last.
    QTimer m_settle;
};
