#pragma once

#include <QObject>

class QTimer;
class WindowHost;

// The corner watch. At every tick of the corner timer it shows the hidden
// window when the pointer rests in the primary screen's top-left corner.
class CornerWatch : public QObject {
    Q_OBJECT
public:
    CornerWatch(QTimer *cornerTimer, WindowHost &window, QObject *parent = nullptr);

private:
    void tick();

    WindowHost &m_window;
};
