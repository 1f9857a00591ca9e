#pragma once

#include "window/userprompts.h"

#include <QPointer>
#include <QWidget>

// The real prompts: modal message boxes without an icon, with the button
// captions of a Japanese desktop, kept above the always-on-top memo window.
// Escape and the box's close button back out of a question; a box that
// comes on its own answers nothing for its first moment on screen.
class MessageBoxPrompts : public UserPrompts {
public:
    // A box opened while window is shown belongs to it; once the box is
    // answered, the window has the keyboard again.
    void setWindow(QWidget *window) { m_window = window; }

    Answer ask(const QString &text, Arrival arrival) override;
    Answer tell(const QString &text, const QString &title, Arrival arrival) override;
    QAction *popUp(QMenu *menu, const QPoint &at) override;
    using UserPrompts::tell;

private:
    QPointer<QWidget> m_window;
};
