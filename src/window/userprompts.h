#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The boxes that wait for the person at the keyboard: questions, notices
// and the popup menu, as the window system shows them. The memo pad asks
// through its front, Prompts, which decides how each box is shown; tests
// answer in place of a person.
class UserPrompts {
public:
    // Yes and No are the person's answers (a notice's OK is Yes, also when
    // the notice is closed by Escape or its close button). BackedOut: the
    // person left a question by Escape or the box's close button, choosing
    // neither answer, so everything stays as it was before it was asked.
    // Unanswered: the program was told to end while the box was open (a
    // termination signal, the end of the session), so nothing may follow
    // from the box.
    enum class Answer { Yes, No, BackedOut, Unanswered };

    // How a box comes. AskedFor: the person has just asked for it (End,
    // clearing a memo, About), so it answers to the keyboard at once.
    // OnItsOwn: it comes without being asked for this moment (at start,
    // after a file changed, when Save finds something to ask), so keys the
    // person typed before it could be seen, meant for the memo, never answer
    // it.
    enum class Arrival { AskedFor, OnItsOwn };

    virtual ~UserPrompts() = default;

    // A Yes/No question; Yes is the default button. Lines are joined by '\n'.
    // A box over a window belongs to it; with none it stands on its own.
    virtual Answer ask(const QString &text, Arrival arrival, QWidget *over) = 0;
    // A notice with an OK button.
    virtual Answer tell(const QString &text, const QString &title, Arrival arrival,
                        QWidget *over) = 0;
    // Opens menu with its top-left corner at the screen point at and waits;
    // the chosen entry is triggered before this returns, as QMenu::exec()
    // does. Gives the chosen entry, or nullptr when the menu was dismissed.
    virtual QAction *popUp(QMenu *menu, const QPoint &at) = 0;
};
