#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QWidget;

// Keeps the buttons of a box or a bar that comes on its own from answering
// until it has been on screen for a moment. Keys typed before it could be
// seen were meant for the memo (a Space, a Return, a y or an n would answer
// it), and a click aimed at what was there before would land on it. Each
// time the guarded widget is shown its buttons are disabled, so that no
// key, mnemonic or click reaches them, until firstMoment milliseconds after
// it was first painted; then they are enabled and armed() comes.
class TypedAheadGuard : public QObject {
    Q_OBJECT
public:
    static constexpr int firstMoment = 500;

    TypedAheadGuard(QWidget *guarded, const QList<QAbstractButton *> &buttons,
                    QObject *parent = nullptr);

signals:
    // The buttons answer from now on.
    void armed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void disarm();
    void arm();

    QList<QPointer<QAbstractButton>> m_buttons;
    QTimer m_moment;
    bool m_waitingForPaint = false;
};
