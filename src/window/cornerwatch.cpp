#include "window/cornerwatch.h"

#include "layout/cornerarea.h"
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
    // Showing a shown window would take the focus from other programs every
    // second while the pointer rests there.
    if (Layout::pointerInCorner(QCursor::pos(primary), primary->geometry().topLeft()) &&
        !m_window.windowWidget()->isVisible())
        m_window.showAgain();
}
