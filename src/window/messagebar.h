#pragma once

#include "window/userprompts.h"

#include <QFrame>

class QLabel;
class QPushButton;

// A question or a notice inside the window, in a bar below the memos, for
// what comes on its own while the user types (the memo file changed by
// another program): unlike a box it never takes the keyboard. Its buttons
// take no focus, so typing goes on in the memo; they answer to a click or to
// their mnemonics (Alt+Y, Alt+N), and only once the bar has been on screen
// for a moment. It holds one message at a time and stays until it is
// answered or withdrawn; while the window is hidden it waits in it, and is
// there when the window comes back.
class MessageBar : public QFrame {
    Q_OBJECT
public:
    explicit MessageBar(QWidget *parent = nullptr);

    // Asks text with はい(Y) and いいえ(N); answered() gives the answer.
    void ask(const QString &text);
    // Tells text with OK, which closes the bar.
    void tell(const QString &text);
    // Takes the message away unanswered: it no longer matters.
    void withdraw();

    // Whether a question waits for its answer (a notice is no question).
    bool isAsking() const { return m_asking; }
    QString text() const;

signals:
    // The question was answered: Yes or No.
    void answered(UserPrompts::Answer answer);
    // The bar opened, closed or took another message: the window lays out
    // its memos again.
    void changed();

private:
    void build();
    void open(const QString &text, bool question);
    void close(UserPrompts::Answer answer);

    QLabel *m_text = nullptr;
    QPushButton *m_yes = nullptr;
    QPushButton *m_no = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_asking = false;
};
