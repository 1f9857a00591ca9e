#pragma once

#include "app/memowindow.h"
#include "storage/appfiles.h"
#include "storage/storedsettings.h"

#include <QObject>

class ClipboardTransport;
class LayoutBars;
class MemoFileWatch;
class PictureCommands;
class RecoveryKeeper;
class SaveCommands;
class UserPrompts;

// The memo pad: the window and the subsystems that make its controls work,
// built and wired in one place.
class MemoPad : public QObject {
    Q_OBJECT
public:
    // recoveryFolder holds the recovery copies of unsaved text; clipboard is
    // the clipboard that Clip and its enabled state ask.
    MemoPad(AppFiles files, StoredSettings settings, QString recoveryFolder,
            ClipboardTransport &clipboard, UserPrompts &prompts, QObject *parent = nullptr);
    ~MemoPad() override;

    // Start-up: corner, main memo fit, memo and picture load, topmost, the
    // stored size step and font size, and the corner watch; once the window
    // is up, the offer of a recovery copy left by an earlier run.
    void start();

    // The window system went away and the program ends without its window:
    // the settings are stored where they still can be and the unsaved text
    // goes to the recovery copy; the memo file is left as it was. The last
    // of the program's code that runs on that way out.
    void windowSystemLost();

    MemoWindow &window() { return m_window; }
    SaveCommands &saveCommands() { return *m_save; }
    RecoveryKeeper &recoveryKeeper() { return *m_recovery; }
    MemoFileWatch &memoFileWatch() { return *m_memoWatch; }

signals:
    // The window was unloaded and the program is to end.
    void ended();

private:
    void buildSubsystems();
    void readSettings();
    void unloaded();
    void storeSettings();

    StoredSettings m_settings;
    UserPrompts &m_prompts;
    ClipboardTransport &m_clipboard;
    AppFiles m_files;
    QString m_recoveryFolder;
    MemoWindow m_window;
    SaveCommands *m_save = nullptr;
    LayoutBars *m_layout = nullptr;
    PictureCommands *m_picture = nullptr;
    RecoveryKeeper *m_recovery = nullptr;
    MemoFileWatch *m_memoWatch = nullptr;
};
