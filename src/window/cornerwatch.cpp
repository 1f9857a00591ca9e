#include "window/cornerwatch.h"

#include "platform/windowstate.h"
#include "window/cornerpointer.h"
#include "window/memowindow.h"

CornerWatch::CornerWatch(MemoWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_timer(new QTimer(&window))
    , m_pointer(new CornerPointer(&window)) {
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(interval);
    connect(m_timer, &QTimer::timeout, this, &CornerWatch::tick);
}

void CornerWatch::start() {
    m_timer->start();
}

void CornerWatch::stop() {
    m_timer->stop();
}

void CornerWatch::tick() {
    // Showing a window shown here would take the focus from other programs
    // every second while the pointer rests there.
    if (m_pointer->inCorner() &&
        (!m_window.isVisible() || !WindowState::onCurrentWorkspace(&m_window)))
        bringBack();
    emit ticked();
}

void CornerWatch::bringBack() {
    if (m_window.isVisible() && !WindowState::onCurrentWorkspace(&m_window))
        WindowState::bringToCurrentWorkspace(&m_window);
    m_window.showAgain();
}
