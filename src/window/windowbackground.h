#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

// The window's background: the part of its client area that no shown control
// covers. A left press there drags the window with the pointer until the
// button is released; a left double click asks for the corner; a right or
// middle press asks to hide the window. Presses on controls, even those that
// a control lets through to the client area, are left alone.
class WindowBackground : public QObject {
    Q_OBJECT
public:
    explicit WindowBackground(QWidget *clientArea);

signals:
    void backToCornerRequested();
    void hideRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isBackground(const QMouseEvent *event) const;
    bool press(const QMouseEvent *event);
    void follow(const QMouseEvent *event);
    void endDrag();

    QWidget *m_client;
    bool m_dragging = false;
    QPoint m_pointerAtPress;
    QPoint m_windowAtPress;
    // Where the window goes when the button is released.
    QPoint m_dropAt;
};
