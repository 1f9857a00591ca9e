#include "window/cornerwatch.h"

#include "app/sharedclipboardtransport.h"
#include "picture/clipboardwatch.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int cornerPixels = 10;

} // namespace

bool pointerInCorner(QPoint pointer, QPoint primaryScreenTopLeft) {
    const QPoint fromCorner = pointer - primaryScreenTopLeft;
    return fromCorner.x() < cornerPixels && fromCorner.y() < cornerPixels;
}

CornerWatch::CornerWatch(QTimer *timer, QPushButton *clip, QWidget *window,
                         std::function<void()> showWindow)
    : QObject(window)
    , m_clip(clip)
    , m_window(window)
    , m_showWindow(std::move(showWindow))
    , m_clipboard(new ClipboardWatch(sharedClipboardTransport(), this)) {
    connect(timer, &QTimer::timeout, this, &CornerWatch::tick);
}

void CornerWatch::tick() {
    if (const QScreen *primary = QGuiApplication::primaryScreen()) {
        // Showing a shown window would take the focus from other programs
        // every second while the pointer rests there.
        if (pointerInCorner(QCursor::pos(primary), primary->geometry().topLeft()) &&
            !m_window->isVisible())
            m_showWindow();
    }
    m_clip->setEnabled(m_clipboard->holdsPicture());
}
