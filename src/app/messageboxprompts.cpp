#include "app/messageboxprompts.h"

#include "storage/texts.h"
#include "window/typedaheadguard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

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

// Shows the box, over a window or on its own, and waits. Gives the button
// clicked, or nullptr where the box was left otherwise.
QAbstractButton *run(PromptBox &box, QWidget *over, UserPrompts::Arrival arrival) {
    if (over)
        box.setParent(over, box.windowFlags());
    fitWidth(box);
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
    return box.clickedButton();
}

} // namespace

UserPrompts::Answer MessageBoxPrompts::ask(const QString &text, Arrival arrival, QWidget *over) {
    PromptBox box(text, Texts::applicationTitle());
    QPushButton *yes = box.addButton(Texts::yesButton(), QMessageBox::YesRole);
    QPushButton *no = box.addButton(Texts::noButton(), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.backOutInsteadOfEscape(no);
    const QAbstractButton *clicked = run(box, over, arrival);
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
                                            Arrival arrival, QWidget *over) {
    PromptBox box(text, title);
    QPushButton *ok = box.addButton(Texts::okButton(), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape and the close button close a notice as its OK does.
    box.setEscapeButton(ok);
    return run(box, over, arrival) ? Answer::Yes : Answer::Unanswered;
}

QAction *MessageBoxPrompts::popUp(QMenu *menu, const QPoint &at) {
    return menu->exec(at);
}
