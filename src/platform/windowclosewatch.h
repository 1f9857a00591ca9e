#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

// The window manager's request to close the window (WM_DELETE_WINDOW on
// X11, WM_CLOSE on Windows, as taskkill sends it), seen before Qt sees it.
// Qt lets no close through to a window that a modal box blocks, so without
// this the memo window could not be closed while a question or a notice is
// open. Elsewhere it reports nothing.
class WindowCloseWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit WindowCloseWatch(QWidget *window, QObject *parent = nullptr);
    ~WindowCloseWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void closeRequested();

private:
    QPointer<QWidget> m_window;
};
