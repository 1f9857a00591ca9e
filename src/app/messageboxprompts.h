#pragma once

#include "window/userprompts.h"

// The real prompts: modal message boxes without an icon, with the button
// captions of a Japanese desktop, kept above the always-on-top memo window.
// A box over the shown window belongs to it, so the window manager gives it
// the focus and keeps it above the window. Escape and the box's close
// button back out of a question; a box that comes on its own answers
// nothing for its first moment on screen.
class MessageBoxPrompts : public UserPrompts {
public:
    Answer ask(const QString &text, Arrival arrival, QWidget *over) override;
    Answer tell(const QString &text, const QString &title, Arrival arrival, QWidget *over) override;
    QAction *popUp(QMenu *menu, const QPoint &at) override;
};
