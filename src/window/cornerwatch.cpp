#include "window/cornerwatch.h"

#include "layout/cornerarea.h"
#include "platform/windowstate.h"
#include "window/windowhost.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

CornerWatch::CornerWatch(QTimer *cornerTimer, WindowHost &window, QObject *parent)
    : QObject(parent)
    , m_window(window) {
    connect(cornerTimer, &QTimer::timeout, this, &CornerWatch::tick);
}

void CornerWatch::tick() {
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    if (!Layout::pointerInCorner(QCursor::pos(primary), primary->geometry().topLeft()))
        return;
    // Showing a window shown here would take the focus from other programs
    // every second while the pointer rests there.
    QWidget *window = m_window.windowWidget();
    if (!window->isVisible()) {
        m_window.showAgain();
    } else if (!WindowState::onCurrentWorkspace(window)) {
        WindowState::bringToCurrentWorkspace(window);
        m_window.showAgain();
    }
}
