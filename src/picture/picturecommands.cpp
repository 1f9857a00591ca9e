#include "picture/picturecommands.h"

#include "app/sharedclipboardtransport.h"
#include "app/userprompts.h"
#include "picture/clipboardpicturetaker.h"
#include "picture/picturefile.h"
#include "picture/picturepane.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

PictureCommands::PictureCommands(const WindowModel &model, AppFiles files, UserPrompts &prompts,
                                 QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_files(std::move(files))
    , m_prompts(prompts)
    , m_clipboard(new ClipboardPictureTaker(sharedClipboardTransport(), this)) {
    connect(m_clipboard, &ClipboardPictureTaker::taken, m_model.picture1, &PicturePane::setPicture);
    // toggled comes whenever the state changes, by mouse, key or code.
    connect(m_model.check1, &QPushButton::toggled, this, &PictureCommands::switchMode);
    connect(m_model.command6, &QPushButton::clicked, this, &PictureCommands::clip);
    connect(m_model.command7, &QPushButton::clicked, this, &PictureCommands::save);
    connect(m_model.picture1, &PicturePane::clicked, this, &PictureCommands::reload);
    connect(m_model.gref, &QAction::triggered, this, &PictureCommands::reload);
}

void PictureCommands::switchMode() {
    const bool picture = m_model.check1->isChecked();
    m_model.check1->setText(picture ? QStringLiteral("Bmp") : QStringLiteral("Text"));
    m_model.picture1->setVisible(picture);
    m_model.command6->setVisible(picture);
    m_model.command7->setVisible(picture);
    m_model.text1->setVisible(!picture);
    m_model.hscroll3->setVisible(!picture);
}

void PictureCommands::clip() {
    m_clipboard->take();
}

void PictureCommands::save() {
    const QImage &picture = m_model.picture1->picture();
    if (picture.isNull()) {
        m_prompts.tell(QStringLiteral("保存する画像がありません。"));
        return;
    }
    const QString path = m_files.pictureFile();
    const QString failure = PictureFile::save(path, picture);
    if (!failure.isEmpty()) {
        m_prompts.tellFileFailure(QStringLiteral("画像を保存できませんでした。"), path, failure);
    }
}

void PictureCommands::reload() {
    const QString path = m_files.pictureFile();
    // A clipboard picture still on its way would replace the file's.
    m_clipboard->cancel();
    const QImage picture = PictureFile::load(path);
    if (picture.isNull()) {
        m_prompts.tellFileFailure(QStringLiteral("画像ファイルを読み込めませんでした。"), path);
        return;
    }
    m_model.picture1->setPicture(picture);
}
