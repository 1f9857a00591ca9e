#include "window/memofocus.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>

MemoFocus::MemoFocus(const QList<QPlainTextEdit *> &memos, QObject *parent)
    : QObject(parent)
    , m_memos(memos.cbegin(), memos.cend())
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
    if (event->type() != QEvent::Hide)
        return false;
    // Hidden itself while its window stays shown. QWidget's destructor hides
    // a memo too, after its window: then nothing is to be done.
    auto *memo = static_cast<QWidget *>(watched);
    if (memo->isHidden() && memo->window()->isVisible() && memo->window()->focusWidget() == memo) {
        for (QWidget *shown : std::as_const(m_memos)) {
            if (shown != memo && shown->isVisible()) {
                shown->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    return false;
}
