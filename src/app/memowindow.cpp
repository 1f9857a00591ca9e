#include "app/memowindow.h"

#include "app/memotext.h"
#include "app/topmost.h"
#include "app/userprompts.h"
#include "commands/memocommands.h"
#include "layout/barhandlers.h"
#include "layout/twips.h"
#include "picture/picturecommands.h"
#include "picture/picturefile.h"
#include "picture/picturepane.h"
#include "storage/memofile.h"
#include "window/away.h"
#include "window/cornerwatch.h"
#include "window/windowbackground.h"
#include "window/x11windowstate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <qdrawutil.h>

namespace {

constexpr double designClientWidth = 4095;
constexpr double designClientHeight = 4005;

// The icon, read by Qt's own PNG reader. Any other way of loading it first
// asks the plugin of every picture format whether it knows the file.
QIcon builtInIcon() {
    QImageReader reader(QStringLiteral(":/icons/vlpad.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

MemoWindow::MemoWindow(AppFiles files, StoredSettings settings, UserPrompts &prompts,
                       QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_files(std::move(files))
    , m_settings(std::move(settings))
    , m_prompts(prompts)
    , m_client(new QWidget(this)) {
    setObjectName(QStringLiteral("vlpad"));
    setWindowTitle(QString());
    setWindowIcon(builtInIcon());
    m_client->setObjectName(QStringLiteral("client"));
    m_model = WindowModel::build(this, m_client);
    setOuterSize(designClientWidth + 2 * frameWidth * Twips::perPixel,
                 designClientHeight + 2 * frameWidth * Twips::perPixel);
    connectControls();
}

MemoWindow::~MemoWindow() = default;

void MemoWindow::connectControls() {
    connect(m_model.command2, &QPushButton::clicked, this, &MemoWindow::saveMemo);
    connect(m_model.msave, &QAction::triggered, this, &MemoWindow::saveMemo);
    connect(m_model.command1, &QPushButton::clicked, this, &MemoWindow::endWithQuestion);
    connect(m_model.send, &QAction::triggered, this, &MemoWindow::saveAndQuit);
    connect(m_model.qend, &QAction::triggered, this, &MemoWindow::quitWithoutSaving);
    new MemoCommands(*this, m_prompts);
    new PictureCommands(m_model, m_files, m_prompts, this);
    connect(m_model.hscroll1, &QScrollBar::valueChanged, this,
            [this] { Layout::onSizeBarChange(*this); });
    connect(m_model.hscroll2, &QScrollBar::valueChanged, this,
            [this] { Layout::onFontBarChange(m_model); });
    connect(m_model.hscroll3, &QScrollBar::valueChanged, this,
            [this] { Layout::onSplitBarChange(*this); });

    auto *background = new WindowBackground(m_client);
    connect(background, &WindowBackground::backToCornerRequested, this, &MemoWindow::moveToCorner);
    connect(background, &WindowBackground::hideRequested, this, &QWidget::hide);
    connect(m_model.command5, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_model.maway, &QAction::triggered, this,
            [this] { Away::explain(this, m_model.timer1, m_prompts); });
    new CornerWatch(m_model.timer1, m_model.command6, this, [this] { showAgain(); });
}

void MemoWindow::start() {
    moveToCorner();
    Layout::fitMainMemo(*this);
    loadMemo();
    m_model.picture1->setPicture(PictureFile::load(m_files.pictureFile()));
    m_model.text1->setFocus();
    SetTopMost(this, 1);
    readSettings();
    m_model.timer1->start();
}

void MemoWindow::moveToCorner() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    move(corner.x(), corner.y());
}

double MemoWindow::scaleWidth() const {
    return Twips::fromPixels(m_client->width());
}

double MemoWindow::scaleHeight() const {
    return Twips::fromPixels(m_client->height());
}

void MemoWindow::setOuterSize(double widthTwips, double heightTwips) {
    const QSize outer = Layout::keptOuterSize(widthTwips, heightTwips);
    setFixedSize(outer);
    m_client->setGeometry(Layout::clientRect(outer));
}

void MemoWindow::readSettings() {
    m_model.hscroll1->setValue(m_settings.size());
    m_model.hscroll2->setValue(m_settings.font());
}

void MemoWindow::writeSettings() {
    m_settings.write(m_model.hscroll1->value(), m_model.hscroll2->value());
}

void MemoWindow::loadMemo() {
    const MemoFile::Loaded loaded = MemoFile::load(m_files.memoFile());
    setMemoText(m_model.text1, loaded.text);
    m_memoFileUnread = loaded.failure;
    if (!loaded.failure.isEmpty())
        m_prompts.tellFileFailure(QStringLiteral("テキストファイルを読み込めませんでした。"),
                                  m_files.memoFile(), loaded.failure);
}

bool MemoWindow::saveMemo() {
    const QString path = m_files.memoFile();
    // A memo file that could not be read at start holds text the user never
    // saw; replacing it would lose that text.
    const QString failure = m_memoFileUnread.isEmpty()
                                ? MemoFile::save(path, memoText(m_model.text1))
                                : m_memoFileUnread;
    if (failure.isEmpty())
        return true;
    m_prompts.tellFileFailure(QStringLiteral("テキストを保存できませんでした。"), path, failure);
    return false;
}

void MemoWindow::endWithQuestion() {
    hide();
    if (m_prompts.ask(QStringLiteral("テキストを保存しますか？")) == UserPrompts::Answer::Yes &&
        !saveMemo()) {
        showAgain();
        return;
    }
    close();
}

void MemoWindow::saveAndQuit() {
    if (saveMemo())
        close();
}

void MemoWindow::quitWithoutSaving() {
    close();
}

void MemoWindow::showAgain() {
    show();
    raise();
    activateWindow();
}

void MemoWindow::closeEvent(QCloseEvent *event) {
    // However the window is closed, the size step and the font size are
    // stored; the memo is saved only by the commands that say so.
    if (!m_unloaded) {
        m_unloaded = true;
        writeSettings();
        m_model.timer1->stop();
        emit ended();
    }
    event->accept();
}

void MemoWindow::showEvent(QShowEvent *event) {
    X11WindowState::keepOffTaskbar(this);
    QWidget::showEvent(event);
}

void MemoWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
    painter.setPen(palette().color(QPalette::Window));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
