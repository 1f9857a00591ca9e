#include "commands/memocommands.h"

#include "app/memotext.h"
#include "app/memowindow.h"
#include "app/userprompts.h"
#include "commands/projectdetails.h"
#include "commands/timestamp.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

MemoCommands::MemoCommands(MemoWindow &window, UserPrompts &prompts)
    : QObject(&window)
    , m_window(window)
    , m_prompts(prompts) {
    const WindowModel &m = window.model();
    connect(m.command4, &QPushButton::clicked, this, &MemoCommands::openMenu);
    connect(m.mtime, &QAction::triggered, this, &MemoCommands::stampTime);
    for (QAction *mdel : {m.mdelMain, m.mdelSub})
        connect(mdel, &QAction::triggered, this, [this, mdel] { clearMemo(mdel->data().toInt()); });
    connect(m.mab, &QAction::triggered, this, &MemoCommands::showAbout);

    // The menu shows Ctrl+S and Ctrl+Q, so they act while the menu is closed
    // too. The window shares the menu's actions, so each shortcut stays one
    // shortcut and runs its entry once.
    for (QAction *quitting : {m.send, m.qend}) {
        quitting->setShortcutContext(Qt::WindowShortcut);
        window.addAction(quitting);
    }
}

void MemoCommands::openMenu() {
    // The chosen entry runs inside popUp, through its triggered signal.
    m_prompts.popUp(m_window.model().mmenu, QCursor::pos());
}

void MemoCommands::stampTime() {
    QPlainTextEdit *memo = m_window.model().text1;
    // In picture mode the main memo is hidden: it gets the stamp all the same
    // and the focus stays where it is. (Qt would hand a hidden memo the focus
    // later, when text mode shows it again.)
    if (!memo->isHidden())
        memo->setFocus();
    const QString stamp = TimeStamp::text(QDateTime::currentDateTime(), QLocale::system());
    setMemoText(memo, TimeStamp::appended(memoText(memo), stamp));
}

void MemoCommands::clearMemo(int index) {
    const WindowModel &m = m_window.model();
    QPlainTextEdit *memo = index == 1 ? m.text1 : m.text2;
    const QString question = index == 1 ? QStringLiteral("メインメモ帳の内容を消去しますか？")
                                        : QStringLiteral("サブメモ帳の内容を消去しますか？");
    m_window.hide();
    const UserPrompts::Answer answer = m_prompts.ask(question);
    m_window.showAgain();
    if (answer == UserPrompts::Answer::No)
        return;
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
    m_window.hide();
    m_prompts.tell(lines.join(QStringLiteral("\r\n")), QStringLiteral("ばーじょん"));
    m_window.showAgain();
}
