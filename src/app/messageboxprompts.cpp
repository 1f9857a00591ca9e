#include "app/messageboxprompts.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A box over the shown memo window belongs to it, so the window manager
// gives it the focus and keeps it above the window; over a hidden one it
// stands alone.
QWidget *owner() {
    return QApplication::activeWindow();
}

void prepare(QMessageBox &box, const QString &text, const QString &title) {
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title);
    // The texts join their lines with CR LF; a label breaks lines at LF alone.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
    // A title and a close button, as a question box has, and no minimise or
    // maximise button, asked for in so many words. Closing the box answers
    // as Escape does.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
}

} // namespace

UserPrompts::Answer MessageBoxPrompts::ask(const QString &text) {
    QMessageBox box(owner());
    prepare(box, text, applicationTitle());
    QPushButton *yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Only the Yes button answers Yes. The box's loop also ends when the
    // program is told to end (a termination signal) with no button clicked;
    // that, like Escape and the close button, answers nothing.
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

void MessageBoxPrompts::tell(const QString &text, const QString &title) {
    QMessageBox box(owner());
    prepare(box, text, title);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

QAction *MessageBoxPrompts::popUp(QMenu *menu, const QPoint &at) {
    return menu->exec(at);
}
