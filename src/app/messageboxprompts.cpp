#include "app/messageboxprompts.h"

#include "window/typedaheadguard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box that tells Escape and its close button apart from its buttons: for
// a question they back out, answering neither Yes nor No. QMessageBox takes
// both for a click on its escape button, which for Yes and No is No.
class PromptBox : public QMessageBox {
public:
    PromptBox(const QString &text, const QString &title) {
        setIcon(QMessageBox::NoIcon);
        setWindowTitle(title);
        setText(text);
        setTextFormat(Qt::PlainText);
        // A title and a close button, as a question box has, and no
        // minimise or maximise button, asked for in so many words.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    }

    // Escape and the close button back out of the box instead of clicking
    // a button; backOutButton, while it may be pressed, is the sign that
    // Escape may act now.
    void backOutInsteadOfEscape(const QAbstractButton *backOutButton) {
        m_backOutButton = backOutButton;
    }
    bool backedOut() const { return m_backedOut; }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (m_backOutButton && event->matches(QKeySequence::Cancel)) {
            if (m_backOutButton->isEnabled())
                backOut();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override {
        if (!m_backOutButton) {
            QMessageBox::closeEvent(event);
            return;
        }
        // The window manager's close comes from the box's own title bar,
        // never from keys typed ahead: it backs out at once.
        m_backedOut = true;
        QDialog::closeEvent(event);
    }

private:
    void backOut() {
        m_backedOut = true;
        reject();
    }

    const QAbstractButton *m_backOutButton = nullptr;
    bool m_backedOut = false;
};

// Shows the box and waits. A box over the shown memo window belongs to it,
// so the window manager gives it the focus and keeps it above the window;
// over a hidden one it stands alone. Gives the button clicked, or nullptr
// where the box was left otherwise.
QAbstractButton *run(PromptBox &box, QWidget *window, UserPrompts::Arrival arrival) {
    const bool overWindow = window && window->isVisible();
    if (overWindow)
        box.setParent(window, box.windowFlags());
    std::unique_ptr<TypedAheadGuard> guard;
    if (arrival == UserPrompts::Arrival::OnItsOwn) {
        guard = std::make_unique<TypedAheadGuard>(&box, box.buttons());
        // Once it answers, Space and Return go to the default button.
        QObject::connect(guard.get(), &TypedAheadGuard::armed, &box, [&box] {
            if (QPushButton *button = box.defaultButton())
                button->setFocus(Qt::OtherFocusReason);
        });
    }
    box.exec();
    // Typing goes on in the window the box stood over.
    if (overWindow && window && window->isVisible() && (box.clickedButton() || box.backedOut()))
        window->activateWindow();
    return box.clickedButton();
}

} // namespace

UserPrompts::Answer MessageBoxPrompts::ask(const QString &text, Arrival arrival) {
    PromptBox box(text, applicationTitle());
    QPushButton *yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.backOutInsteadOfEscape(no);
    const QAbstractButton *clicked = run(box, m_window, arrival);
    if (box.backedOut())
        return Answer::BackedOut;
    // The box's loop also ends when the program is told to end (a
    // termination signal ends every running loop), and then no button was
    // clicked.
    if (!clicked)
        return Answer::Unanswered;
    return clicked == yes ? Answer::Yes : Answer::No;
}

UserPrompts::Answer MessageBoxPrompts::tell(const QString &text, const QString &title,
                                            Arrival arrival) {
    PromptBox box(text, title);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape and the close button close a notice as its OK does.
    box.setEscapeButton(ok);
    return run(box, m_window, arrival) ? Answer::Yes : Answer::Unanswered;
}

QAction *MessageBoxPrompts::popUp(QMenu *menu, const QPoint &at) {
    return menu->exec(at);
}
