#pragma once

#include "window/userprompts.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QMessageBox;

// The real prompts: modal message boxes without an icon, with the button
// captions of a Japanese desktop, kept above the always-on-top memo window.
class MessageBoxPrompts : public UserPrompts {
public:
    // A box opened while window is shown belongs to it; once the box is
    // answered, the window has the keyboard again.
    void setWindow(QWidget *window) { m_window = window; }

    Answer ask(const QString &text) override;
    Answer tell(const QString &text, const QString &title) override;
    QAction *popUp(QMenu *menu, const QPoint &at) override;
    using UserPrompts::tell;

private:
    Answer run(QMessageBox &box, const QAbstractButton *yes);

    QPointer<QWidget> m_window;
};
