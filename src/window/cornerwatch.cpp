#include "window/cornerwatch.h"

#include "layout/cornerarea.h"
#include "platform/windowstate.h"
#include "window/memowindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

CornerWatch::CornerWatch(MemoWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_timer(new QTimer(&window)) {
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
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary && Layout::pointerInCorner(QCursor::pos(primary), primary->geometry().topLeft())) {
        // Showing a window shown here would take the focus from other
        // programs every second while the pointer rests there.
        if (!m_window.isVisible()) {
            m_window.showAgain();
        } else if (!WindowState::onCurrentWorkspace(&m_window)) {
            WindowState::bringToCurrentWorkspace(&m_window);
            m_window.showAgain();
        }
    }
    emit ticked();
}
