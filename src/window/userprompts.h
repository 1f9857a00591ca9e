#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;

// Everything that waits for the person at the keyboard: questions, notices
// and the popup menu. The window asks through this so that tests can answer.
class UserPrompts {
public:
    enum class Answer { Yes, No };

    virtual ~UserPrompts() = default;

    // A Yes/No question; Yes is the default button. Lines are joined by CR LF.
    virtual Answer ask(const QString &text) = 0;
    // A notice with an OK button.
    virtual void tell(const QString &text, const QString &title) = 0;
    // Opens menu with its top-left corner at the screen point at and waits;
    // the chosen entry is triggered before this returns, as QMenu::exec()
    // does. Gives the chosen entry, or nullptr when the menu was dismissed.
    virtual QAction *popUp(QMenu *menu, const QPoint &at) = 0;

    void tell(const QString &text) { tell(text, applicationTitle()); }
    // A notice that a file could not be read or written: what failed, the
    // file and, where known, the system's reason, one to a line.
    void tellFileFailure(const QString &what, const QString &path, const QString &reason = {}) {
        QString text = what + QStringLiteral("\r\n") + path;
        if (!reason.isEmpty())
            text += QStringLiteral("\r\n") + reason;
        tell(text);
    }
    static QString applicationTitle() { return QStringLiteral("Vellon"); }
};
