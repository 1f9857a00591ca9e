#include "platform/nativewindow_win.h"

#include <QGuiApplication>
#include <QWidget>

HWND nativeWindow(QWidget *window) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(window->winId());
}
