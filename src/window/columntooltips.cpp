#include "window/columntooltips.h"

#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

ColumnToolTips::ColumnToolTips(const QList<QWidget *> &controls, const QList<QWidget *> &memos,
                               QObject *parent)
    : QObject(parent)
    , m_controls(controls) {
    for (QWidget *control : controls)
        control->installEventFilter(this);
    for (QWidget *memo : memos)
        memo->installEventFilter(this);
}

bool ColumnToolTips::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // Only the memos are watched for keys.
        if (!m_controls.contains(watched)) {
            m_sinceKey.start();
            QToolTip::hideText();
        }
        break;
    case QEvent::ToolTip:
        if (auto *control = qobject_cast<QWidget *>(watched); m_controls.contains(control)) {
            if (keyboardBusy(control))
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                                   control->accessibleDescription(), control);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Qt asks for a tooltip the style's delay after the pointer's last move: a key
// within that time came after the pointer stopped.
bool ColumnToolTips::keyboardBusy(const QWidget *control) const {
    const int delay = control->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, control);
    return m_sinceKey.isValid() && m_sinceKey.elapsed() <= delay;
}
