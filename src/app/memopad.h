#pragma once

#include "commands/memodocument.h"
#include "storage/appfiles.h"
#include "storage/storedsettings.h"
#include "window/memowindow.h"
#include "window/prompts.h"

#include <QObject>
#include <functional>

class ClipboardTransport;
class CornerWatch;
class LayoutBars;
class MemoFileCommands;
class MemoFileWatch;
class PictureCommands;
class RecoveryKeeper;
class UserPrompts;
class WayOut;

// The memo pad: the window and the subsystems that make its controls work,
// built and wired in one place.
class MemoPad : public QObject {
    Q_OBJECT
public:
    // recoveryFolder holds the recovery copies of unsaved text; clipboard is
    // the clipboard that Clip and its enabled state ask; boxes shows what the
    // memo pad asks and tells. The way out ends with quit, which leaves the
    // program's event loop.
    MemoPad(AppFiles files, StoredSettings settings, QString recoveryFolder,
            ClipboardTransport &clipboard, UserPrompts &boxes,
            std::function<void()> quit = leaveEventLoop);
    ~MemoPad() override;

    // Start-up: the corner, the stored size step and font size (which fit
    // the main memo), the memo and picture loads, the window shown at its
    // size and the corner watch started. What start-up has to tell or ask
    // (a memo file that cannot be read, a recovery copy left behind) waits
    // for the event loop, where being told to end ends the program at once.
    void start();

    // A second start asked for the window: it comes back as from the
    // corner.
    void bringBack();

    MemoWindow &window() { return m_window; }
    MemoFileCommands &memoFileCommands() { return *m_memoFile; }
    RecoveryKeeper &recoveryKeeper() { return *m_recovery; }
    CornerWatch &cornerWatch() { return *m_cornerWatch; }
    // The one way out of the program, which everything that ends it takes.
    WayOut &wayOut() { return *m_wayOut; }

    static void leaveEventLoop();

private:
    void buildSubsystems(std::function<void()> quit);
    void askStartUpQuestions();

    StoredSettings m_settings;
    ClipboardTransport &m_clipboard;
    AppFiles m_files;
    QString m_recoveryFolder;
    MemoDocument m_memoDocument{m_files.memoFile()};
    MemoWindow m_window;
    Prompts m_prompts;
    MemoFileCommands *m_memoFile = nullptr;
    LayoutBars *m_layout = nullptr;
    PictureCommands *m_picture = nullptr;
    RecoveryKeeper *m_recovery = nullptr;
    CornerWatch *m_cornerWatch = nullptr;
    MemoFileWatch *m_memoWatch = nullptr;
    WayOut *m_wayOut = nullptr;
};
