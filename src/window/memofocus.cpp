#include "window/memofocus.h"

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>

MemoFocus::MemoFocus(const QList<QPlainTextEdit *> &memos, QWidget *keyHolder, QObject *parent)
    : QObject(parent)
    , m_memos(memos.cbegin(), memos.cend())
    , m_keyHolder(keyHolder)
    , m_last(memos.value(0)) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
    for (QPlainTextEdit *memo : memos)
        memo->installEventFilter(this);
    keyHolder->installEventFilter(this);
}

void MemoFocus::restore() {
    if (QWidget *to = target(nullptr))
        to->setFocus(Qt::ActiveWindowFocusReason);
}

void MemoFocus::moveTo(QPlainTextEdit *memo) {
    if (memo->isVisible())
        memo->setFocus(Qt::OtherFocusReason);
}

QWidget *MemoFocus::target(const QWidget *leaving) const {
    if (m_last && m_last != leaving && m_last->isVisible())
        return m_last;
    for (QWidget *memo : m_memos) {
        if (memo != leaving && memo->isVisible())
            return memo;
    }
    if (m_keyHolder && m_keyHolder != leaving && m_keyHolder->isVisible())
        return m_keyHolder;
    return nullptr;
}

void MemoFocus::focusChanged(QWidget *now) {
    auto *memo = qobject_cast<QPlainTextEdit *>(now);
    if (memo && m_memos.contains(memo))
        m_last = memo;
}

bool MemoFocus::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Hide:
        handOn(widget);
        break;
    case QEvent::Show:
        // A memo shown while no memo has the focus takes it.
        if (widget != m_keyHolder && widget->isVisible() && widget->window()->isVisible()) {
            QWidget *focus = widget->window()->focusWidget();
            if (!focus || focus == m_keyHolder || focus == widget->window() || focus->isHidden())
                widget->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
    return false;
}

void MemoFocus::handOn(QWidget *hidden) {
    // Hidden itself while its window stays shown. QWidget's destructor hides
    // a memo too, after its window: then nothing is to be done.
    if (!hidden->isHidden() || !hidden->window()->isVisible() ||
        hidden->window()->focusWidget() != hidden)
        return;
    if (QWidget *to = target(hidden))
        to->setFocus(Qt::OtherFocusReason);
    else
        hidden->window()->setFocus(Qt::OtherFocusReason);
}
