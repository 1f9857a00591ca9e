#include "platform/windowclosewatch.h"

#include <QCoreApplication>
#include <QWidget>
#include <windows.h>

WindowCloseWatch::WindowCloseWatch(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowCloseWatch::~WindowCloseWatch() {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool WindowCloseWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "windows_generic_MSG" || !m_window)
        return false;
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->message == WM_CLOSE && msg->hwnd == reinterpret_cast<HWND>(m_window->internalWinId()))
        emit closeRequested();
    // Qt goes on with the request as it would: it closes a window that no
    // box blocks.
    return false;
}
