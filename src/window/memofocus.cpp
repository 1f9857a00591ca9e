#include "window/memofocus.h"

#include <QApplication>
#include <QPlainTextEdit>

MemoFocus::MemoFocus(const QList<QPlainTextEdit *> &memos, QObject *parent)
    : QObject(parent)
    , m_memos(memos)
    , m_last(memos.value(0)) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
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
