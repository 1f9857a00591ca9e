#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

class QWidget;

// The tooltips of the button column's bars and buttons: each says what its
// accessible description says, so the two never differ. Qt opens one once
// the pointer has rested on a control for the style's delay. A tooltip is
// for a pointer that rests while the user looks, never for one that rests
// while the user types: a key or the input method's text in a memo hides a
// shown tooltip, and none opens when a key has come since the pointer
// stopped (the keyboard is busy in the memo); the next move of the pointer
// brings it again.
class ColumnToolTips : public QObject {
    Q_OBJECT
public:
    ColumnToolTips(const QList<QWidget *> &controls, const QList<QWidget *> &memos,
                   QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyboardBusy(const QWidget *control) const;

    QList<QWidget *> m_controls;
    QElapsedTimer m_sinceKey;
};
