#include "window/memofocus.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>

MemoFocus::MemoFocus(const QList<QPlainTextEdit *> &memos, QObject *parent)
    : QObject(parent)
    , m_memos(memos)
    , m_last(memos.value(0)) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
    for (QPlainTextEdit *memo : memos)
        memo->installEventFilter(this);
}

void MemoFocus::restore() {
    if (m_last && m_last->isVisible())
        m_last->setFocus(Qt::ActiveWindowFocusReason);
}

void MemoFocus::focusChanged(QWidget *now) {
    auto *memo = qobject_cast<QPlainTextEdit *>(now);
    if (memo && m_memos.contains(memo))
        m_last = memo;
}

bool MemoFocus::eventFilter(QObject *watched, QEvent *event) {
    // Hidden itself, not with its window.
    auto *memo = static_cast<QPlainTextEdit *>(watched);
    if (event->type() == QEvent::Hide && memo->isHidden() &&
        memo->window()->focusWidget() == memo) {
        for (QPlainTextEdit *shown : std::as_const(m_memos)) {
            if (shown->isVisible()) {
                shown->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
