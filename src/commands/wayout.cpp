#include "commands/wayout.h"

#include "commands/memofilecommands.h"
#include "commands/memofilewatch.h"
#include "commands/recoverykeeper.h"
#include "storage/texts.h"
#include "storage/vlpadlog.h"
#include "window/cornerwatch.h"
#include "window/memowindow.h"
#include "window/prompts.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>

using Answer = UserPrompts::Answer;

WayOut::WayOut(const Controls &controls, const Parts &parts, StoredSettings settings,
               std::function<void()> quit, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_parts(parts)
    , m_settings(std::move(settings))
    , m_quit(std::move(quit)) {
    connect(controls.endButton, &QPushButton::clicked, this, &WayOut::endWithQuestion);
    connect(controls.saveAndQuitAction, &QAction::triggered, this, [this] { end(Memo::Save); });
    connect(controls.quitWithoutSavingAction, &QAction::triggered, this,
            [this] { end(Memo::Discard); });
}

bool WayOut::end(Memo memo, WindowSystem windowSystem) {
    if (m_ended)
        return true;
    switch (memo) {
    case Memo::Save:
        switch (m_parts.memoFile.saveMemo()) {
        case MemoFileCommands::SaveResult::Saved:
            break;
        case MemoFileCommands::SaveResult::Failed:
            return false;
        case MemoFileCommands::SaveResult::FailedAndEnding:
            // Told to end while its notice or question was open: that end
            // has run, or runs once the event loop is left.
            return true;
        }
        break;
    case Memo::Discard:
        m_parts.recovery.memoDiscarded();
        break;
    case Memo::Keep:
        break;
    }
    // However the program ends, the size step and the font size are
    // stored; the memo is saved only where the user said so.
    m_ended = true;
    storeSettings();
    if (windowSystem == WindowSystem::There) {
        m_parts.cornerWatch.stop();
        m_parts.memoWatch.stop();
        m_parts.window.hideWindow();
    }
    m_parts.recovery.writeNow();
    if (windowSystem == WindowSystem::There)
        m_quit();
    return true;
}

void WayOut::endWithQuestion() {
    // Both answers end the program, so the window stays away meanwhile;
    // backing out of the question brings it back, with the memo and its
    // recovery copy as they were.
    switch (m_parts.prompts.ask(Prompts::saveBeforeEnd, Texts::saveBeforeEnd())) {
    case Answer::Yes:
        if (!end(Memo::Save))
            m_parts.window.showAgain();
        break;
    case Answer::No:
        end(Memo::Discard);
        break;
    case Answer::BackedOut:
        break;
    case Answer::Unanswered:
        // Ended while the question was open (a termination signal): it was
        // never answered, and the memo file stays as it is.
        break;
    }
}

void WayOut::storeSettings() {
    const QString failure =
        m_settings.write(m_controls.sizeBar->value(), m_controls.fontBar->value());
    if (!failure.isEmpty())
        qCWarning(lcVlpad).noquote()
            << "The size step and the font size were not stored:" << failure;
}
