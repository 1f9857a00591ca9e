#include "window/windowbackground.h"

#include "platform/windowstate.h"

#include <QMouseEvent>
#include <QWidget>

WindowBackground::WindowBackground(QWidget *clientArea)
    : QObject(clientArea)
    , m_client(clientArea) {
    m_client->installEventFilter(this);
}

bool WindowBackground::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_client)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        if (!m_dragging)
            return false;
        follow(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // A release never shows the window: the one that ends a right press
        // may still reach the window that the press has just hidden.
        if (!m_dragging || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (m_dropAt != m_client->window()->pos())
            WindowState::moveTo(m_client->window(), m_dropAt);
        endDrag();
        return true;
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !isBackground(mouse))
            return false;
        endDrag();
        emit backToCornerRequested();
        return true;
    }
    default:
        return false;
    }
}

bool WindowBackground::isBackground(const QMouseEvent *event) const {
    // Controls that ignore a press (the picture, a button pressed with the
    // right button) pass it on to the client area.
    return m_client->childAt(event->position().toPoint()) == nullptr;
}

bool WindowBackground::press(const QMouseEvent *event) {
    if (!isBackground(event))
        return false;
    switch (event->button()) {
    case Qt::LeftButton:
        // The window follows the pointer's way from the press. Handing the
        // move to the window manager instead leaves some of them in move
        // mode after a quick click; it is handed over only where the window
        // manager alone moves the window.
        if (WindowState::startWindowManagerMove(m_client->window()))
            return true;
        m_dragging = true;
        m_pointerAtPress = event->globalPosition().toPoint();
        m_windowAtPress = m_client->window()->pos();
        m_dropAt = m_windowAtPress;
        m_client->window()->setCursor(Qt::SizeAllCursor);
        return true;
    case Qt::RightButton:
    case Qt::MiddleButton:
        endDrag();
        emit hideRequested();
        return true;
    default:
        return false;
    }
}

void WindowBackground::follow(const QMouseEvent *event) {
    // The release can be lost, for one when the window hid during the drag.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        endDrag();
        return;
    }
    m_dropAt = m_windowAtPress + event->globalPosition().toPoint() - m_pointerAtPress;
    if (WindowState::movesWithThePointer(m_client->window()))
        WindowState::moveTo(m_client->window(), m_dropAt);
}

void WindowBackground::endDrag() {
    if (!m_dragging)
        return;
    m_dragging = false;
    m_client->window()->unsetCursor();
}
