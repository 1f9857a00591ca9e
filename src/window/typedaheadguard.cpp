#include "window/typedaheadguard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

TypedAheadGuard::TypedAheadGuard(QWidget *guarded, const QList<QAbstractButton *> &buttons,
                                 QObject *parent)
    : QObject(parent)
    , m_buttons(buttons.cbegin(), buttons.cend()) {
    m_moment.setSingleShot(true);
    m_moment.setInterval(firstMoment);
    connect(&m_moment, &QTimer::timeout, this, &TypedAheadGuard::arm);
    guarded->installEventFilter(this);
    // Shown already, or not yet: either way it waits for a paint of its own.
    disarm();
}

bool TypedAheadGuard::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        disarm();
        break;
    case QEvent::Paint:
        // The first paint after it was shown: from now on it can be seen.
        if (m_waitingForPaint) {
            m_waitingForPaint = false;
            m_moment.start();
        }
        break;
    default:
        break;
    }
    return false;
}

void TypedAheadGuard::disarm() {
    m_moment.stop();
    m_waitingForPaint = true;
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        if (button)
            button->setEnabled(false);
    }
}

void TypedAheadGuard::arm() {
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        if (button)
            button->setEnabled(true);
    }
    emit armed();
}
