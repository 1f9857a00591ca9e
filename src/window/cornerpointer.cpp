#include "window/cornerpointer.h"

#include "layout/cornerarea.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

CornerPointer::CornerPointer(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_byCornerWindow(X11CornerWindow::neededHere()) {
    if (m_byCornerWindow)
        window->installEventFilter(this);
}

bool CornerPointer::inCorner() const {
    if (m_byCornerWindow)
        return m_cornerWindow.hasPointer();
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary && Layout::pointerInCorner(QCursor::pos(primary), primary->geometry().topLeft());
}

bool CornerPointer::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Show) {
        m_cornerWindow.hide();
    } else if (event->type() == QEvent::Hide) {
        if (const QScreen *primary = QGuiApplication::primaryScreen()) {
            // The X server's pixels are the screen's device pixels.
            const QRect corner = Layout::cornerOnScreen(primary->geometry().topLeft());
            const qreal ratio = primary->devicePixelRatio();
            m_cornerWindow.show(QRect(corner.topLeft() * ratio, corner.size() * ratio));
        }
    }
    return false;
}
