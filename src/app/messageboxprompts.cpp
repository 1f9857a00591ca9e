#include "app/messageboxprompts.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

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

// Qt makes a box only as wide as its text and its title plus a little, and
// wraps a text wider than 500 pixels at 500: the title bar's icon and
// caption buttons then cut the title of a short notice ("V… n"), and a
// question a little longer than that leaves its last characters alone on a
// line. The box is made wide enough for the title beside room for an icon
// and three caption buttons, and for each line of the text unwrapped, as
// long as that fits the screen as Qt would let a box be wide.
void fitWidth(QMessageBox &box) {
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout() || !box.screen())
        return;
    int textWidth = 0;
    const QFontMetrics text(box.font());
    for (const QString &line : box.text().split(u'\n'))
        textWidth = qMax(textWidth, text.horizontalAdvance(line) + text.averageCharWidth());
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int titleWidth = title.horizontalAdvance(box.windowTitle()) +
                           4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Beside the label: the layout's margins, its indent of 15 pixels and
    // the spacing after it.
    const QMargins margins = box.layout()->contentsMargins();
    const int besideLabel = margins.left() + margins.right() + 15 + box.layout()->spacing();
    const int screenWidth = box.screen()->availableGeometry().width();
    const int widest =
        (screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000)) - besideLabel;
    label->setMinimumWidth(qMin(qMax(textWidth, titleWidth - besideLabel), widest));
}

} // namespace

UserPrompts::Answer MessageBoxPrompts::run(QMessageBox &box, const QAbstractButton *yes) {
    // A box over the shown memo window belongs to it, so the window manager
    // gives it the focus and keeps it above the window; over a hidden one it
    // stands alone.
    const bool overWindow = m_window && m_window->isVisible();
    if (overWindow)
        box.setParent(m_window, box.windowFlags());
    fitWidth(box);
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
