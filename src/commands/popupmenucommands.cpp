#include "commands/popupmenucommands.h"

#include "commands/projectdetails.h"
#include "commands/timestamp.h"
#include "storage/texts.h"
#include "window/memotext.h"
#include "window/memowindow.h"
#include "window/prompts.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

PopupMenuCommands::PopupMenuCommands(const Controls &controls, MemoWindow &window, Prompts &prompts,
                                     QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_window(window)
    , m_prompts(prompts) {
    connect(controls.menuButton, &QPushButton::clicked, this, &PopupMenuCommands::openMenu);
    connect(controls.stampTimeAction, &QAction::triggered, this, &PopupMenuCommands::stampTime);
    connect(controls.clearMainAction, &QAction::triggered, this,
            [this] { clearMemo(m_controls.mainMemo, Texts::clearMainMemo()); });
    connect(controls.clearSubAction, &QAction::triggered, this,
            [this] { clearMemo(m_controls.subMemo, Texts::clearSubMemo()); });
    connect(controls.aboutAction, &QAction::triggered, this, &PopupMenuCommands::showAbout);

    // The menu shows Ctrl+S and Ctrl+Q, so they act while the menu is closed
    // too. The window shares the menu's actions, so each shortcut stays one
    // shortcut and runs its entry once.
    for (QAction *action : controls.windowShortcuts) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
}

void PopupMenuCommands::openMenu() {
    // The chosen entry runs inside popUp, through its triggered signal.
    m_prompts.popUp(m_controls.popupMenu, QCursor::pos());
}

void PopupMenuCommands::stampTime() {
    QPlainTextEdit *memo = m_controls.mainMemo;
    // In picture mode the main memo is hidden: it gets the stamp all the same
    // and the focus stays where it is.
    m_window.typeInto(memo);
    const QString stamp = TimeStamp::text(QDateTime::currentDateTime(), QLocale::system());
    setMemoText(memo, TimeStamp::appended(memoText(memo), stamp));
    // The caret after the stamp, scrolled into view: in a long memo the user
    // sees the stamp land and types on after it.
    memo->moveCursor(QTextCursor::End);
}

void PopupMenuCommands::clearMemo(QPlainTextEdit *memo, const QString &question) {
    switch (m_prompts.ask(Prompts::clearMemo, question)) {
    case UserPrompts::Answer::Yes:
        setMemoText(memo, QString());
        break;
    case UserPrompts::Answer::No:
    case UserPrompts::Answer::BackedOut:
    case UserPrompts::Answer::Unanswered:
        break;
    }
}

void PopupMenuCommands::showAbout() {
    using namespace ProjectDetails;
    m_prompts.tell(Prompts::about, Texts::about(authorName, authorEmail, webAddress, years, maker),
                   Texts::aboutTitle());
}
