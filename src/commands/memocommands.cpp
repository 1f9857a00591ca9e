#include "commands/memocommands.h"

#include "commands/projectdetails.h"
#include "commands/timestamp.h"
#include "window/memotext.h"
#include "window/userprompts.h"
#include "window/windowhost.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

MemoCommands::MemoCommands(const Controls &controls, WindowHost &window, UserPrompts &prompts,
                           QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_window(window)
    , m_prompts(prompts) {
    connect(controls.menuButton, &QPushButton::clicked, this, &MemoCommands::openMenu);
    connect(controls.stampTimeAction, &QAction::triggered, this, &MemoCommands::stampTime);
    connect(controls.clearMainAction, &QAction::triggered, this, [this] {
        clearMemo(m_controls.mainMemo, QStringLiteral("メインメモ帳の内容を消去しますか？"));
    });
    connect(controls.clearSubAction, &QAction::triggered, this, [this] {
        clearMemo(m_controls.subMemo, QStringLiteral("サブメモ帳の内容を消去しますか？"));
    });
    connect(controls.aboutAction, &QAction::triggered, this, &MemoCommands::showAbout);

    // The menu shows Ctrl+S and Ctrl+Q, so they act while the menu is closed
    // too. The window shares the menu's actions, so each shortcut stays one
    // shortcut and runs its entry once.
    for (QAction *action : controls.windowShortcuts) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.windowWidget()->addAction(action);
    }
}

void MemoCommands::openMenu() {
    // The chosen entry runs inside popUp, through its triggered signal.
    m_prompts.popUp(m_controls.popupMenu, QCursor::pos());
}

void MemoCommands::stampTime() {
    QPlainTextEdit *memo = m_controls.mainMemo;
    // In picture mode the main memo is hidden: it gets the stamp all the same
    // and the focus stays where it is. (Qt would hand a hidden memo the focus
    // later, when text mode shows it again.)
    if (!memo->isHidden())
        memo->setFocus();
    const QString stamp = TimeStamp::text(QDateTime::currentDateTime(), QLocale::system());
    setMemoText(memo, TimeStamp::appended(memoText(memo), stamp));
    // The caret after the stamp, scrolled into view: in a long memo the user
    // sees the stamp land and types on after it.
    memo->moveCursor(QTextCursor::End);
}

void MemoCommands::clearMemo(QPlainTextEdit *memo, const QString &question) {
    UserPrompts::Answer answer = UserPrompts::Answer::No;
    m_window.whileHidden([&] { answer = m_prompts.ask(question); });
    // A window unloaded while the question was open got no answer.
    if (answer == UserPrompts::Answer::Yes && !m_window.isUnloaded())
        setMemoText(memo, QString());
}

void MemoCommands::showAbout() {
    using namespace ProjectDetails;
    const QStringList lines = {
        QStringLiteral("Vellon VER 1.01a"),
        QString(),
        QStringLiteral("制作\u3000 \u3000%1  %2").arg(authorName, authorEmail),
        QStringLiteral("最新版\u3000%1").arg(webAddress),
        QStringLiteral("%1  %2").arg(years, maker),
    };
    m_window.whileHidden(
        [&] { m_prompts.tell(lines.join(QStringLiteral("\r\n")), QStringLiteral("ばーじょん")); });
}
