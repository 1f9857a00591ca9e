#include "window/cornerwatch.h"

#include "platform/x11windowstate.h"
#include "window/cornerpointer.h"
#include "window/windowhost.h"

#include <QTimer>
#include <QWidget>

CornerWatch::CornerWatch(QTimer *cornerTimer, WindowHost &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_pointer(new CornerPointer(window.windowWidget())) {
    connect(cornerTimer, &QTimer::timeout, this, &CornerWatch::tick);
}

void CornerWatch::tick() {
    if (!m_pointer->inCorner())
        return;
    // Showing a window shown here would take the focus from other programs
    // every second while the pointer rests there.
    QWidget *window = m_window.windowWidget();
    if (!window->isVisible() || !X11WindowState::onCurrentWorkspace(window))
        bringBack();
}

void CornerWatch::bringBack() {
    QWidget *window = m_window.windowWidget();
    if (window->isVisible() && !X11WindowState::onCurrentWorkspace(window))
        X11WindowState::bringToCurrentWorkspace(window);
    m_window.showAgain();
}
