#pragma once

#include "storage/storedsettings.h"

#include <QObject>
#include <functional>

class CornerWatch;
class MemoFileCommands;
class MemoFileWatch;
class MemoWindow;
class Prompts;
class RecoveryKeeper;
class QAction;
class QPushButton;
class QScrollBar;

// The program's one way out, end(), which every way of ending it takes:
// End with its question, the menu's save and quit and quit without saving,
// and what comes from outside (a termination signal, the window manager's
// close, the end of the session, the window system gone). Each says what
// becomes of the main memo; the rest is the same for all, and runs once.
class WayOut : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *endButton;
        QAction *saveAndQuitAction;
        QAction *quitWithoutSavingAction;
        // What is stored on the way out.
        QScrollBar *sizeBar;
        QScrollBar *fontBar;
    };
    // What the way out stops, saves and keeps.
    struct Parts {
        MemoWindow &window;
        Prompts &prompts;
        MemoFileCommands &memoFile;
        MemoFileWatch &memoWatch;
        RecoveryKeeper &recovery;
        CornerWatch &cornerWatch;
    };

    // What becomes of the main memo.
    enum class Memo {
        // Written to the memo file first; where that fails, the program goes
        // on.
        Save,
        // The user chose to end without saving: the memo file stays as it
        // is, and the recovery copy goes.
        Discard,
        // Ended from outside: the memo file stays as it is, and the unsaved
        // text is kept in the recovery copy, for the next start to offer.
        Keep,
    };
    // Whether the window system is still there. Once it has gone (the X
    // server ended), the program is ending inside exit(): nothing of the
    // window is touched, and nothing is asked to end again.
    enum class WindowSystem { There, Gone };

    // quit leaves the program's event loop once the way out is done.
    WayOut(const Controls &controls, const Parts &parts, StoredSettings settings,
           std::function<void()> quit, QObject *parent = nullptr);

    // Ends the program: the memo as memo says; then the size step and the
    // font size are stored, the watches stop, the window goes, the unsaved
    // text (if any) is on disk and the event loop is left. Returns false
    // where the memo was to be saved and was not: the user was told why,
    // and the program goes on. Once the program is ending, by this call or
    // by one made while a box of the save was open, returns true and does
    // nothing more.
    bool end(Memo memo, WindowSystem windowSystem = WindowSystem::There);
    bool hasEnded() const { return m_ended; }

    // The End button: asks whether to save, with the window hidden, then
    // ends; shows the window again when the save failed or the question was
    // backed out of.
    void endWithQuestion();

private:
    void storeSettings();

    Controls m_controls;
    Parts m_parts;
    StoredSettings m_settings;
    std::function<void()> m_quit;
    bool m_ended = false;
};
