#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// The text caret blinks as the desktop sets it while the user types or
// clicks, and holds still, shown, once nothing has come for the idle time
// (ten seconds, as GNOME and GTK do it): a memo pad that sits on screen all
// day costs nothing while nobody works in it. It starts still, before the
// first key or click. One for the application.
class CaretBlink : public QObject {
    Q_OBJECT
public:
    explicit CaretBlink(std::chrono::milliseconds idleTime = std::chrono::seconds(10),
                        QObject *parent = nullptr);
    ~CaretBlink() override;

    // The desktop's flash time in milliseconds (0 when it wants no blinking).
    int desktopFlashTime() const { return m_desktopFlashTime; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFlashTime(int milliseconds);

    int m_desktopFlashTime;
    QTimer m_idle;
};
