#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QPlainTextEdit;
class QWidget;

// Where typing goes: the memo that last had the keyboard focus. The window
// gives it back to that memo when it is shown again, so typing goes on in
// the memo even when a key had moved the focus onto a button meanwhile. A
// memo hidden while it has the focus (the split bar hides the sub memo)
// hands it to a memo still shown: Qt would leave it in the hidden memo,
// which then takes the typing unseen.
class MemoFocus : public QObject {
    Q_OBJECT
public:
    // The first memo has the focus until another takes it.
    MemoFocus(const QList<QPlainTextEdit *> &memos, QObject *parent = nullptr);

    // Gives the focus back to the last memo, unless it is hidden.
    void restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *now);

    QList<QPlainTextEdit *> m_memos;
    QPointer<QPlainTextEdit> m_last;
};
