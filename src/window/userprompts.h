#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;

// Everything that waits for the person at the keyboard: questions, notices
// and the popup menu. The window asks through this so that tests can answer.
class UserPrompts {
public:
    // Yes and No are the person's answers (a notice's OK is Yes). Unanswered:
    // the program was told to end while the box was open (a termination
    // signal, the end of the session), so nothing may follow from the box.
    enum class Answer { Yes, No, Unanswered };

    virtual ~UserPrompts() = default;

    // A Yes/No question; Yes is the default button. Lines are joined by '\n'.
    virtual Answer ask(const QString &text) = 0;
    // A notice with an OK button.
    virtual Answer tell(const QString &text, const QString &title) = 0;
    // Opens menu with its top-left corner at the screen point at and waits;
    // the chosen entry is triggered before this returns, as QMenu::exec()
    // does. Gives the chosen entry, or nullptr when the menu was dismissed.
    virtual QAction *popUp(QMenu *menu, const QPoint &at) = 0;

    Answer tell(const QString &text) { return tell(text, applicationTitle()); }
    // A notice that a file could not be read or written: what failed, the
    // file and, where known, the system's reason, one to a line.
    Answer tellFileFailure(const QString &what, const QString &path, const QString &reason = {}) {
        return tell(fileFailureText(what, path, reason));
    }
    static QString fileFailureText(const QString &what, const QString &path,
                                   const QString &reason = {}) {
        QString text = what + u'\n' + path;
        if (!reason.isEmpty())
            text += u'\n' + reason;
        return text;
    }
    static QString applicationTitle() { return QStringLiteral("Vellon"); }
};
