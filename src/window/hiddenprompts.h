#pragma once

#include "window/userprompts.h"

class MemoWindow;

// The one way to ask with the window hidden, as every question and
// information box of the memo pad is asked: the window hides, the box is
// shown, and once it is answered the window comes back, with typing going
// on in its memo. When the program was told to end while the box was open
// the answer is Unanswered and the window stays hidden, for the program is
// ending.
class HiddenPrompts {
public:
    using Answer = UserPrompts::Answer;
    using Arrival = UserPrompts::Arrival;

    // What becomes of the window once the box is answered.
    enum class Afterwards {
        ShowAgain,
        // It stays hidden: the answer ends the program (End) or puts the
        // window away (the explained away). The caller shows it again with
        // MemoWindow::showAgain() where it is to come back after all. A
        // question backed out of changes nothing, so the window comes back
        // all the same.
        StayHidden,
    };

    HiddenPrompts(MemoWindow &window, UserPrompts &prompts);

    Answer ask(const QString &text, Arrival arrival, Afterwards afterwards = Afterwards::ShowAgain);
    Answer tell(const QString &text, Arrival arrival,
                Afterwards afterwards = Afterwards::ShowAgain);
    Answer tell(const QString &text, const QString &title, Arrival arrival,
                Afterwards afterwards = Afterwards::ShowAgain);

private:
    template <typename Prompt> Answer whileHidden(Afterwards afterwards, Prompt prompt);

    MemoWindow &m_window;
    UserPrompts &m_prompts;
};
