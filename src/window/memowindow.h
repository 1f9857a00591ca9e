#pragma once

#include "layout/windowsize.h"
#include "window/windowcontrols.h"

#include <QWidget>
#include <functional>

class MemoFocus;
class MonitorWatch;
class QPlainTextEdit;

// The memo pad's one window: it holds the controls and draws its own fixed
// frame, three pixels on each side of the client area. What the controls do
// lives in the subsystems, which reach the window through these functions.
// The window hides and comes back only through hideWindow() and showAgain().
class MemoWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int frameWidth = Layout::framePixels;

    explicit MemoWindow(QWidget *parent = nullptr);
    ~MemoWindow() override;

    const WindowControls &controls() const { return m_controls; }
    QWidget *clientArea() const { return m_client; }

    // The client area's size in twips.
    double clientWidthTwips() const;
    double clientHeightTwips() const;
    // Gives the window an outer size in twips, frame included; it keeps
    // whole pixels.
    void setOuterSizeTwips(double width, double height);

    // Back to the primary screen's top-left corner.
    void moveToCorner();
    void hideWindow();
    // Shows the window, above the others and with the keyboard, typing going
    // on in its memo; a window left off the monitors shows at the primary
    // monitor's corner.
    void showAgain();
    // Typing goes on in memo from now on, where it is shown.
    void typeInto(QPlainTextEdit *memo);
    // What closing the window does, however it is closed (the window
    // manager's close, the session's end): the program's way out, which
    // the window closes behind.
    void setWayOut(std::function<void()> wayOut) { m_wayOut = std::move(wayOut); }

signals:
    // Once, after the window's first frame is on screen: for what the first
    // frame does not show and costs it time to make.
    void firstFramePainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_client;
    WindowControls m_controls;
    MemoFocus *m_memoFocus;
    MonitorWatch *m_monitorWatch;
    std::function<void()> m_wayOut;
    bool m_painted = false;
};
