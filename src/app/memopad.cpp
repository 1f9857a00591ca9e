#include "app/memopad.h"

#include "commands/memocommands.h"
#include "commands/memofilewatch.h"
#include "commands/recoverykeeper.h"
#include "commands/savecommands.h"
#include "picture/clipboardwatch.h"
#include "picture/picturecommands.h"
#include "storage/joinpath.h"
#include "storage/recoveryfile.h"
#include "window/away.h"
#include "window/cornerwatch.h"
#include "window/layoutbars.h"
#include "window/topmost.h"
#include "window/windowbackground.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

MemoPad::MemoPad(AppFiles files, StoredSettings settings, QString recoveryFolder,
                 ClipboardTransport &clipboard, UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_prompts(prompts)
    , m_clipboard(clipboard)
    , m_files(std::move(files))
    , m_recoveryFolder(std::move(recoveryFolder)) {
    buildSubsystems();
    connect(&m_window, &MemoWindow::unloaded, this, &MemoPad::unloaded);
    // The session asks for the program's data before it may end it.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, m_recovery, &RecoveryKeeper::writeNow);
}

MemoPad::~MemoPad() = default;

void MemoPad::buildSubsystems() {
    const WindowControls &c = m_window.controls();
    // The subsystems belong to the window, so they go with its controls.
    QWidget *owner = &m_window;

    m_save = new SaveCommands({c.mainMemo, c.saveButton, c.saveAction, c.endButton,
                               c.saveAndQuitAction, c.quitWithoutSavingAction},
                              m_files.memoFile(), m_window, m_prompts, owner);
    const QString memoPath = QFileInfo(m_files.memoFile()).absoluteFilePath();
    m_recovery = new RecoveryKeeper(
        c.mainMemo, joinPath(m_recoveryFolder, RecoveryFile::fileName(memoPath), u'/'), m_window,
        m_prompts, owner);
    connect(m_save, &SaveCommands::memoLoaded, m_recovery, &RecoveryKeeper::memoLoaded);
    connect(m_save, &SaveCommands::memoSaved, m_recovery, &RecoveryKeeper::memoSaved);
    connect(m_save, &SaveCommands::memoDiscarded, m_recovery, &RecoveryKeeper::memoDiscarded);
    m_memoWatch = new MemoFileWatch(c.mainMemo, m_files.memoFile(), m_save->memoFileRecord(),
                                    m_window, m_prompts, owner);
    connect(m_memoWatch, &MemoFileWatch::memoFollowed, m_recovery, &RecoveryKeeper::memoLoaded);
    new MemoCommands({c.menuButton,
                      c.popupMenu,
                      c.stampTimeAction,
                      c.clearMainAction,
                      c.clearSubAction,
                      c.aboutAction,
                      {c.saveAndQuitAction, c.quitWithoutSavingAction},
                      c.mainMemo,
                      c.subMemo},
                     m_window, m_prompts, owner);
    m_picture = new PictureCommands({c.modeToggle, c.picturePane, c.clipButton, c.pictureSaveButton,
                                     c.reloadPictureAction, c.mainMemo, c.splitBar},
                                    m_files, m_clipboard, m_prompts, owner);
    m_layout = new LayoutBars(
        {c.sizeBar, c.fontBar, c.splitBar, c.mainMemo, c.subMemo, c.endButton}, m_window, owner);

    auto *background = new WindowBackground(m_window.clientArea());
    connect(background, &WindowBackground::backToCornerRequested, &m_window,
            &MemoWindow::moveToCorner);
    connect(background, &WindowBackground::hideRequested, &m_window, &QWidget::hide);
    connect(c.awayButton, &QPushButton::clicked, &m_window, &QWidget::hide);
    connect(c.explainedAwayAction, &QAction::triggered, this,
            [this, timer = c.cornerTimer] { Away::explain(m_window, timer, m_prompts); });
    // Each tick first looks at the corner, then sets Clip's enabled state.
    new CornerWatch(c.cornerTimer, m_window, owner);
    auto *clipboard = new ClipboardWatch(m_clipboard, owner);
    connect(c.cornerTimer, &QTimer::timeout, clipboard,
            [clipboard, clip = c.clipButton] { clip->setEnabled(clipboard->holdsPicture()); });
}

void MemoPad::start() {
    const WindowControls &c = m_window.controls();
    m_window.moveToCorner();
    m_layout->fitMainMemo();
    m_save->loadMemo();
    m_memoWatch->start();
    m_picture->showPictureFile();
    c.mainMemo->setFocus();
    setTopmost(&m_window, true);
    readSettings();
    c.cornerTimer->start();
    // Asked from the event loop, where a termination signal can end it.
    QTimer::singleShot(0, m_recovery, &RecoveryKeeper::offerLeftCopy);
}

void MemoPad::readSettings() {
    m_layout->applyStored(m_settings.size(), m_settings.font());
}

void MemoPad::unloaded() {
    // However the window is closed, the size step and the font size are
    // stored; the memo is saved only by the commands that say so.
    storeSettings();
    m_window.controls().cornerTimer->stop();
    m_recovery->writeNow();
    emit ended();
}

void MemoPad::windowSystemLost() {
    storeSettings();
    m_recovery->writeNow();
}

void MemoPad::storeSettings() {
    const WindowControls &c = m_window.controls();
    m_settings.write(c.sizeBar->value(), c.fontBar->value());
}
