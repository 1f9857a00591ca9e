#include "window/cornerpointer.h"

#include "layout/cornerarea.h"
#include "window/monitorwatch.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The corner areas in the X server's pixels, which are the screens' device
// pixels: each screen keeps its top-left point and scales what lies on it.
QList<QRect> cornersInDevicePixels() {
    QList<QRect> areas;
    for (const QRect &area : Layout::cornerAreas(currentMonitors())) {
        const QScreen *screen = QGuiApplication::screenAt(area.topLeft());
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        areas.append(QRect(origin + (area.topLeft() - origin) * ratio, area.size() * ratio));
    }
    return areas;
}

} // namespace

CornerPointer::CornerPointer(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_byCornerWindow(CornerWindow::neededHere()) {
    if (m_byCornerWindow)
        window->installEventFilter(this);
}

bool CornerPointer::inCorner() {
    if (!m_byCornerWindow) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        return primary && Layout::pointerInCorner(QCursor::pos(primary), currentMonitors());
    }
    if (m_watched.isEmpty())
        return false;
    // The screens changed while the window was hidden.
    const QList<QRect> areas = cornersInDevicePixels();
    if (areas != m_watched)
        watchCorners(areas);
    return std::any_of(m_cornerWindows.cbegin(), m_cornerWindows.cend(),
                       [](const auto &corner) { return corner->hasPointer(); });
}

bool CornerPointer::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Show)
        stopWatching();
    else if (event->type() == QEvent::Hide)
        watchCorners(cornersInDevicePixels());
    return false;
}

void CornerPointer::watchCorners(const QList<QRect> &areas) {
    while (m_cornerWindows.size() < size_t(areas.size()))
        m_cornerWindows.push_back(std::make_unique<CornerWindow>());
    for (size_t i = 0; i < m_cornerWindows.size(); ++i) {
        if (i < size_t(areas.size()))
            m_cornerWindows[i]->show(areas[int(i)]);
        else
            m_cornerWindows[i]->hide();
    }
    m_watched = areas;
}

void CornerPointer::stopWatching() {
    for (const auto &corner : m_cornerWindows)
        corner->hide();
    m_watched.clear();
}
