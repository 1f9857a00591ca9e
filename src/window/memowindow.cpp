#include "window/memowindow.h"

#include "layout/twips.h"
#include "platform/foreground.h"
#include "platform/windowstate.h"
#include "window/bevel.h"
#include "window/columntooltips.h"
#include "window/memofocus.h"
#include "window/monitorwatch.h"
#include "window/picturepane.h"
#include "window/topmost.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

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

MemoWindow::MemoWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_client(new QWidget(this)) {
    setObjectName(QStringLiteral("vlpad"));
    setWindowTitle(QString());
    // The window has no caption to read out.
    setAccessibleName(QStringLiteral("vlpad"));
    // The icon is for the window manager's lists, not for the window, and
    // reading it costs the first frame a picture decoder.
    connect(this, &MemoWindow::firstFramePainted, this, [this] { setWindowIcon(builtInIcon()); });
    m_client->setObjectName(QStringLiteral("client"));
    m_controls = WindowControls::build(this, m_client);
    m_memoFocus =
        new MemoFocus({m_controls.mainMemo, m_controls.subMemo}, m_controls.picturePane, this);
    const WindowControls &c = m_controls;
    new ColumnToolTips(QList<QWidget *>{c.menuButton, c.saveButton, c.endButton, c.awayButton,
                                        c.modeToggle, c.clipButton, c.pictureSaveButton, c.fontBar,
                                        c.sizeBar, c.splitBar},
                       QList<QWidget *>{c.mainMemo, c.subMemo}, this);
    m_monitorWatch = new MonitorWatch(this);
    setOuterSizeTwips(designClientWidth + 2 * frameWidth * Twips::perPixel,
                      designClientHeight + 2 * frameWidth * Twips::perPixel);
}

MemoWindow::~MemoWindow() = default;

double MemoWindow::clientWidthTwips() const {
    return Twips::fromPixels(m_client->width());
}

double MemoWindow::clientHeightTwips() const {
    return Twips::fromPixels(m_client->height());
}

void MemoWindow::setOuterSizeTwips(double width, double height) {
    const QSize outer = Layout::keptOuterSize(width, height);
    setFixedSize(outer);
    m_client->setGeometry(Layout::clientRect(outer));
}

void MemoWindow::moveToCorner() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    WindowState::moveTo(this, corner);
}

void MemoWindow::hideWindow() {
    hide();
}

void MemoWindow::showAgain() {
    m_monitorWatch->keepOnMonitors();
    setTopmost(this, true);
    Foreground::take(this);
    // Typing goes on in the memo, whatever took the focus while the window
    // was away.
    m_memoFocus->restore();
}

void MemoWindow::typeInto(QPlainTextEdit *memo) {
    m_memoFocus->moveTo(memo);
}

void MemoWindow::closeEvent(QCloseEvent *event) {
    if (m_wayOut)
        m_wayOut();
    event->accept();
}

void MemoWindow::showEvent(QShowEvent *event) {
    WindowState::prepareForMap(this);
    QWidget::showEvent(event);
}

void MemoWindow::paintEvent(QPaintEvent *) {
    if (!m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &MemoWindow::firstFramePainted);
    }
    QPainter painter(this);
    Bevel::drawPanel(&painter, rect(), palette(), false);
    painter.setPen(palette().color(QPalette::Window));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
