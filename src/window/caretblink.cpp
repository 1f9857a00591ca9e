#include "window/caretblink.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

CaretBlink::CaretBlink(std::chrono::milliseconds idleTime, QObject *parent)
    : QObject(parent)
    , m_desktopFlashTime(QGuiApplication::styleHints()->cursorFlashTime()) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleTime);
    connect(&m_idle, &QTimer::timeout, this, [this] { setFlashTime(0); });
    setFlashTime(0);
    qApp->installEventFilter(this);
}

// The flash time is left as it was found, for whatever comes next.
CaretBlink::~CaretBlink() {
    setFlashTime(m_desktopFlashTime);
}

bool CaretBlink::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        setFlashTime(m_desktopFlashTime);
        m_idle.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretBlink::setFlashTime(int milliseconds) {
    // Qt's text boxes take a changed flash time at once: the focused memo
    // starts or stops blinking, and its caret is shown either way.
    QGuiApplication::styleHints()->setCursorFlashTime(milliseconds);
}
