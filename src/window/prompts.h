#pragma once

#include "storage/texts.h"
#include "window/userprompts.h"

class MemoWindow;

// The one front for what waits for the person: every question and notice
// of the memo pad, and the popup menu. Each kind of box below says how it
// is shown; the front hides the window or stands the box over it, brings
// the window back once the box is answered, and gives the answer. What the
// watch of the memo file asks and tells while the user types is no box: it
// comes in the window's message bar (MessageBar), which never takes the
// keyboard.
class Prompts {
public:
    using Answer = UserPrompts::Answer;
    using Arrival = UserPrompts::Arrival;

    enum class Shown {
        // At start, before there is a window: on its own.
        BeforeWindow,
        // The window hides while the box is open; once the box is answered
        // or backed out of, the window comes back where it was shown.
        HiddenThenBack,
        // The window hides, and stays away once the box is answered: the
        // answer ends the program or puts the window away. Backed out of,
        // the box changes nothing, and the window comes back.
        HiddenUntilDecided,
        // Over the window where it is shown, belonging to it, which has the
        // keyboard again once the box is answered; on its own where the
        // window is away.
        OverWindow,
    };
    // A kind of box: how it is shown and how it comes.
    struct Box {
        Shown shown;
        Arrival arrival;
    };

    // A second start's notice.
    static constexpr Box alreadyRunning{Shown::BeforeWindow, Arrival::OnItsOwn};
    // End's question.
    static constexpr Box saveBeforeEnd{Shown::HiddenUntilDecided, Arrival::AskedFor};
    // The explained away's notice.
    static constexpr Box explainAway{Shown::HiddenUntilDecided, Arrival::AskedFor};
    // The question before a memo is cleared.
    static constexpr Box clearMemo{Shown::HiddenThenBack, Arrival::AskedFor};
    static constexpr Box about{Shown::HiddenThenBack, Arrival::AskedFor};
    // The offer of a recovery copy left behind, at start.
    static constexpr Box restoreCopy{Shown::HiddenThenBack, Arrival::OnItsOwn};
    // Save's question before it writes over a change made elsewhere, which
    // comes while the user may be typing on; within End's question the
    // window is away already, and stays so until End has decided.
    static constexpr Box overwriteMemo{Shown::HiddenThenBack, Arrival::OnItsOwn};
    // A file that cannot be read or written.
    static constexpr Box fileFailure{Shown::OverWindow, Arrival::OnItsOwn};
    // G-Save's notice that there is no picture, and its question before it
    // writes over a picture file changed elsewhere.
    static constexpr Box noPicture{Shown::OverWindow, Arrival::OnItsOwn};
    static constexpr Box overwritePicture{Shown::OverWindow, Arrival::OnItsOwn};

    // The boxes are asked through boxes; window is the memo window, none
    // before it is made.
    Prompts(UserPrompts &boxes, MemoWindow *window);

    // A Yes/No question; Yes is the default button. Lines are joined by '\n'.
    Answer ask(Box box, const QString &question);
    // A notice with an OK button, under title.
    Answer tell(Box box, const QString &notice, const QString &title = Texts::applicationTitle());
    // A notice that a file could not be read or written: what failed, the
    // file and, where known, the system's reason, one to a line.
    Answer tellFileFailure(const QString &what, const QString &path, const QString &reason = {});
    // The popup menu at the screen point at; see UserPrompts::popUp().
    QAction *popUp(QMenu *menu, const QPoint &at) { return m_boxes.popUp(menu, at); }

private:
    template <typename Open> Answer show(Box box, Open open);

    UserPrompts &m_boxes;
    MemoWindow *m_window;
};
