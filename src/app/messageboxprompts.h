#pragma once

#include "window/userprompts.h"

// The real prompts: modal message boxes without an icon, with the button
// captions of a Japanese desktop, kept above the always-on-top memo window.
class MessageBoxPrompts : public UserPrompts {
public:
    Answer ask(const QString &text) override;
    Answer tell(const QString &text, const QString &title) override;
    QAction *popUp(QMenu *menu, const QPoint &at) override;
    using UserPrompts::tell;
};
