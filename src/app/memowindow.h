#pragma once

#include "app/windowcontrols.h"
#include "layout/windowsize.h"
#include "window/windowhost.h"

#include <QWidget>

class MemoFocus;

// The memo pad's one window: it holds the controls and draws its own fixed
// frame, three pixels on each side of the client area. What the controls do
// lives in the subsystems, which reach the window as a WindowHost.
class MemoWindow : public QWidget, public WindowHost {
    Q_OBJECT
public:
    static constexpr int frameWidth = Layout::framePixels;

    explicit MemoWindow(QWidget *parent = nullptr);
    ~MemoWindow() override;

    const WindowControls &controls() const { return m_controls; }
    QWidget *clientArea() const { return m_client; }

    QWidget *windowWidget() override { return this; }
    double clientWidthTwips() const override;
    double clientHeightTwips() const override;
    void setOuterSizeTwips(double width, double height) override;
    void moveToCorner() override;
    void hideWindow() override { hide(); }
    void showAgain() override;
    void unload() override { close(); }
    bool isUnloaded() const override { return m_unloaded; }

signals:
    // The window was unloaded, however it was closed; comes once.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_client;
    WindowControls m_controls;
    MemoFocus *m_memoFocus;
    bool m_unloaded = false;
};
