#include "app/memopad.h"

#include "commands/memofilecommands.h"
#include "commands/memofilewatch.h"
#include "commands/popupmenucommands.h"
#include "commands/recoverykeeper.h"
#include "commands/wayout.h"
#include "picture/picturecommands.h"
#include "storage/joinpath.h"
#include "storage/recoveryfile.h"
#include "storage/vlpadlog.h"
#include "window/away.h"
#include "window/cornerwatch.h"
#include "window/layoutbars.h"
#include "window/windowbackground.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

MemoPad::MemoPad(AppFiles files, StoredSettings settings, QString recoveryFolder,
                 ClipboardTransport &clipboard, UserPrompts &boxes, std::function<void()> quit)
    : m_settings(std::move(settings))
    , m_clipboard(clipboard)
    , m_files(std::move(files))
    , m_recoveryFolder(std::move(recoveryFolder))
    , m_prompts(boxes, &m_window) {
    buildSubsystems(std::move(quit));
    // The session asks for the program's data before it may end it.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, m_recovery, &RecoveryKeeper::writeNow);
}

MemoPad::~MemoPad() = default;

void MemoPad::leaveEventLoop() {
    QCoreApplication::exit(0);
}

void MemoPad::buildSubsystems(std::function<void()> quit) {
    const WindowControls &c = m_window.controls();
    // The subsystems belong to the window, so they go with its controls.
    QWidget *owner = &m_window;

    const QString memoPath = QFileInfo(m_files.memoFile()).absoluteFilePath();
    m_recovery = new RecoveryKeeper(
        c.mainMemo, m_memoDocument,
        joinPath(m_recoveryFolder, RecoveryFile::fileName(memoPath), u'/'), m_prompts, owner);
    m_memoFile = new MemoFileCommands(
        {
            .mainMemo = c.mainMemo,
            .saveButton = c.saveButton,
            .saveAction = c.saveAction,
        },
        m_memoDocument, m_prompts, *m_recovery, owner);
    m_memoWatch = new MemoFileWatch(c.mainMemo, m_memoDocument, *c.messageBar, owner);
    connect(m_memoFile, &MemoFileCommands::memoFileWritten, m_memoWatch,
            &MemoFileWatch::fileWritten);
    new PopupMenuCommands(
        {
            .menuButton = c.menuButton,
            .popupMenu = c.popupMenu,
            .stampTimeAction = c.stampTimeAction,
            .clearMainAction = c.clearMainAction,
            .clearSubAction = c.clearSubAction,
            .aboutAction = c.aboutAction,
            .windowShortcuts = {c.saveAndQuitAction, c.quitWithoutSavingAction},
            .mainMemo = c.mainMemo,
            .subMemo = c.subMemo,
        },
        m_window, m_prompts, owner);
    m_picture = new PictureCommands(
        {
            .modeToggle = c.modeToggle,
            .picturePane = c.picturePane,
            .clipButton = c.clipButton,
            .pictureSaveButton = c.pictureSaveButton,
            .reloadPictureAction = c.reloadPictureAction,
            .mainMemo = c.mainMemo,
            .splitBar = c.splitBar,
        },
        m_files, m_clipboard, m_prompts, owner);
    m_layout = new LayoutBars(
        {
            .sizeBar = c.sizeBar,
            .fontBar = c.fontBar,
            .splitBar = c.splitBar,
            .mainMemo = c.mainMemo,
            .subMemo = c.subMemo,
            .endButton = c.endButton,
            .messageBar = c.messageBar,
        },
        m_window, owner);

    auto *background = new WindowBackground(m_window.clientArea());
    connect(background, &WindowBackground::backToCornerRequested, &m_window,
            &MemoWindow::moveToCorner);
    connect(background, &WindowBackground::hideRequested, &m_window, &MemoWindow::hideWindow);
    m_cornerWatch = new CornerWatch(m_window);
    new Away({.awayButton = c.awayButton, .explainedAwayAction = c.explainedAwayAction}, m_window,
             *m_cornerWatch, m_prompts);
    // Each tick first looks at the corner, then sets Clip's enabled state.
    connect(m_cornerWatch, &CornerWatch::ticked, m_picture, &PictureCommands::followClipboard);
    connect(&m_window, &MemoWindow::firstFramePainted, m_picture, &PictureCommands::watchClipboard);

    m_wayOut = new WayOut(
        {
            .endButton = c.endButton,
            .saveAndQuitAction = c.saveAndQuitAction,
            .quitWithoutSavingAction = c.quitWithoutSavingAction,
            .sizeBar = c.sizeBar,
            .fontBar = c.fontBar,
        },
        {
            .window = m_window,
            .prompts = m_prompts,
            .memoFile = *m_memoFile,
            .memoWatch = *m_memoWatch,
            .recovery = *m_recovery,
            .cornerWatch = *m_cornerWatch,
        },
        m_settings, std::move(quit), owner);
    m_window.setWayOut([this] { m_wayOut->end(WayOut::Memo::Keep); });
}

void MemoPad::start() {
    m_window.moveToCorner();
    const StoredSettings::Values stored = m_settings.read();
    if (!stored.whyDefaults.isEmpty())
        qCWarning(lcVlpad).noquote()
            << "The size step and the font size are the defaults:" << stored.whyDefaults;
    m_layout->applyStored(stored.size, stored.font);
    m_memoFile->loadMemo();
    m_recovery->memoLoaded();
    m_memoWatch->start();
    m_picture->showPictureFile();
    m_window.showAgain();
    m_cornerWatch->start();
    QTimer::singleShot(0, this, &MemoPad::askStartUpQuestions);
}

void MemoPad::askStartUpQuestions() {
    // Ended before start-up's questions came: they are not asked.
    if (m_wayOut->hasEnded())
        return;
    switch (m_memoFile->tellLoadFailure()) {
    case UserPrompts::Answer::Yes:
    case UserPrompts::Answer::No:
    case UserPrompts::Answer::BackedOut:
        m_recovery->offerLeftCopy();
        break;
    case UserPrompts::Answer::Unanswered:
        break; // the program ends
    }
}

void MemoPad::bringBack() {
    if (!m_wayOut->hasEnded())
        m_cornerWatch->bringBack();
}
