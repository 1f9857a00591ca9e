#include "window/monitorwatch.h"

#include "platform/windowstate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

Layout::Monitors currentMonitors() {
    Layout::Monitors monitors;
    for (const QScreen *screen : QGuiApplication::screens())
        monitors.all.append(screen->geometry());
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        monitors.primary = primary->geometry();
    return monitors;
}

MonitorWatch::MonitorWatch(QWidget *window)
    : QObject(window)
    , m_window(window) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &MonitorWatch::keepOnMonitors);
    const auto changed = [this] { m_settle.start(); };
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, changed](QScreen *screen) {
        watch(screen);
        changed();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, changed);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, changed);
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
}

void MonitorWatch::watch(QScreen *screen) {
    connect(screen, &QScreen::geometryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(screen, &QScreen::availableGeometryChanged, &m_settle, qOverload<>(&QTimer::start));
}

void MonitorWatch::keepOnMonitors() {
    const Layout::Monitors monitors = currentMonitors();
    if (monitors.all.isEmpty())
        return;
    const QRect window = m_window->frameGeometry();
    const QPoint place = Layout::placeOnMonitors(window, monitors);
    if (place != window.topLeft())
        WindowState::moveTo(m_window, place);
}
