#include "app/messageboxprompts.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

void prepare(QMessageBox &box, const QString &text, const QString &title) {
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    // A title and a close button, as a question box has, and no minimise or
    // maximise button, asked for in so many words. Closing the box answers
    // as Escape does.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
}

} // namespace

UserPrompts::Answer MessageBoxPrompts::run(QMessageBox &box, const QAbstractButton *yes) {
    // A box over the shown memo window belongs to it, so the window manager
    // gives it the focus and keeps it above the window; over a hidden one it
    // stands alone.
    const bool overWindow = m_window && m_window->isVisible();
    if (overWindow)
        box.setParent(m_window, box.windowFlags());
    box.exec();
    // The box's loop also ends when the program is told to end (a
    // termination signal ends every running loop), and then no button was
    // clicked: Escape and the window manager's close click the escape
    // button.
    if (!box.clickedButton())
        return Answer::Unanswered;
    // Typing goes on in the window the box stood over.
    if (overWindow && m_window && m_window->isVisible())
        m_window->activateWindow();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

UserPrompts::Answer MessageBoxPrompts::ask(const QString &text) {
    QMessageBox box;
    prepare(box, text, applicationTitle());
    QPushButton *yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // Only the Yes button answers Yes; Escape and the close button answer
    // No, as the No button does.
    return run(box, yes);
}

UserPrompts::Answer MessageBoxPrompts::tell(const QString &text, const QString &title) {
    QMessageBox box;
    prepare(box, text, title);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    return run(box, ok);
}

QAction *MessageBoxPrompts::popUp(QMenu *menu, const QPoint &at) {
    return menu->exec(at);
}
