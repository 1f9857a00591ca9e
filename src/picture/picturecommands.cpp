#include "picture/picturecommands.h"

#include "picture/clipboardpicturetaker.h"
#include "picture/clipboardwatch.h"
#include "picture/picturefile.h"
#include "storage/texts.h"
#include "window/picturepane.h"
#include "window/prompts.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

PictureCommands::PictureCommands(const Controls &controls, const AppFiles &files,
                                 ClipboardTransport &clipboard, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_prompts(prompts)
    , m_clipboard(new ClipboardPictureTaker(clipboard, this))
    , m_clipboardWatch(new ClipboardWatch(clipboard, this))
    , m_pictureFile(files.pictureFile(), PictureFile::largestFile) {
    connect(m_clipboard, &ClipboardPictureTaker::taken, m_controls.picturePane,
            &PicturePane::setPicture);
    // toggled comes whenever the state changes, by mouse, key or code.
    connect(m_controls.modeToggle, &QPushButton::toggled, this, &PictureCommands::switchMode);
    connect(m_controls.clipButton, &QPushButton::clicked, this, &PictureCommands::clip);
    connect(m_controls.pictureSaveButton, &QPushButton::clicked, this, &PictureCommands::save);
    connect(m_controls.picturePane, &PicturePane::clicked, this, &PictureCommands::reload);
    connect(m_controls.reloadPictureAction, &QAction::triggered, this, &PictureCommands::reload);
}

void PictureCommands::showPictureFile() {
    FileVersion version;
    m_controls.picturePane->setPicture(PictureFile::load(m_pictureFile.path(), version));
    m_pictureFile.setVersion(version);
}

void PictureCommands::switchMode() {
    const bool picture = m_controls.modeToggle->isChecked();
    m_controls.modeToggle->setText(picture ? QStringLiteral("Bmp") : QStringLiteral("Text"));
    m_controls.picturePane->setVisible(picture);
    m_controls.clipButton->setVisible(picture);
    m_controls.pictureSaveButton->setVisible(picture);
    m_controls.mainMemo->setVisible(!picture);
    m_controls.splitBar->setVisible(!picture);
}

void PictureCommands::watchClipboard() {
    m_clipboardWatch->start();
}

void PictureCommands::followClipboard() {
    watchClipboard();
    m_controls.clipButton->setEnabled(m_clipboardWatch->holdsPicture());
}

void PictureCommands::clip() {
    m_clipboard->take();
}

void PictureCommands::save() {
    const QImage &picture = m_controls.picturePane->picture();
    if (picture.isNull()) {
        m_prompts.tell(Prompts::noPicture, Texts::noPicture());
        return;
    }
    const QString &path = m_pictureFile.path();
    // Changed elsewhere since it was loaded or saved here, as Save asks of
    // the memo file.
    if (m_pictureFile.changedOnDisk() != FileVersion::Change::None &&
        m_prompts.ask(Prompts::overwritePicture, Texts::overwritePicture()) !=
            UserPrompts::Answer::Yes)
        return;
    FileVersion written;
    const QString failure = PictureFile::save(path, picture, &written);
    if (failure.isEmpty())
        m_pictureFile.setVersion(written);
    else
        m_prompts.tellFileFailure(Texts::pictureNotSaved(), path, failure);
}

void PictureCommands::reload() {
    const QString &path = m_pictureFile.path();
    // A clipboard picture still on its way would replace the file's.
    m_clipboard->cancel();
    FileVersion version;
    const QImage picture = PictureFile::load(path, version);
    if (picture.isNull()) {
        m_prompts.tellFileFailure(Texts::pictureUnreadable(), path);
        return;
    }
    m_pictureFile.setVersion(version);
    m_controls.picturePane->setPicture(picture);
}
