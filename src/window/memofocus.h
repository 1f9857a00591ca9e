#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QPlainTextEdit;
class QWidget;

// The one place that decides where typing goes: into the memo that last had
// the keyboard focus. The window gives it back to that memo when it is shown
// again, so typing goes on in the memo even when a key had moved the focus
// onto a button meanwhile. A memo hidden while it has the focus (the split
// bar hides the sub memo, picture mode the main memo) hands it to a memo
// still shown, or, with none shown, to a control that no key presses (the
// picture): Qt would pass it on to the next control, a button that the
// input method's Space would press. A memo shown again while that control
// holds the focus takes it back.
class MemoFocus : public QObject {
    Q_OBJECT
public:
    // The first memo has the focus until another takes it; keyHolder holds
    // it while no memo is shown.
    MemoFocus(const QList<QPlainTextEdit *> &memos, QWidget *keyHolder, QObject *parent = nullptr);

    // Gives the focus back to the last memo, or to the one shown, or to the
    // key holder.
    void restore();
    // Typing goes on in memo: it takes the focus now where it is shown.
    void moveTo(QPlainTextEdit *memo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *now);
    void handOn(QWidget *hidden);
    // Where the focus goes, leaving out the widget that is being hidden.
    QWidget *target(const QWidget *leaving) const;

    // As widgets: a memo being destroyed is one no more, only a QWidget.
    QList<QWidget *> m_memos;
    QPointer<QWidget> m_keyHolder;
    QPointer<QPlainTextEdit> m_last;
};
