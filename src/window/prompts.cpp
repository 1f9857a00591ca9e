#include "window/prompts.h"

#include "window/memowindow.h"

Prompts::Prompts(UserPrompts &boxes, MemoWindow *window)
    : m_boxes(boxes)
    , m_window(window) {}

Prompts::Answer Prompts::ask(Box box, const QString &question) {
    return show(box, [&](QWidget *over) { return m_boxes.ask(question, box.arrival, over); });
}

Prompts::Answer Prompts::tell(Box box, const QString &notice, const QString &title) {
    return show(box, [&](QWidget *over) { return m_boxes.tell(notice, title, box.arrival, over); });
}

Prompts::Answer Prompts::tellFileFailure(const QString &what, const QString &path,
                                         const QString &reason) {
    return tell(fileFailure, Texts::fileFailure(what, path, reason));
}

template <typename Open> Prompts::Answer Prompts::show(Box box, Open open) {
    // The one place that asks whether the window is shown.
    const bool shown = m_window && m_window->isVisible();
    const bool hides = box.shown == Shown::HiddenThenBack || box.shown == Shown::HiddenUntilDecided;
    if (hides && shown)
        m_window->hideWindow();
    const Answer answer = open(box.shown == Shown::OverWindow && shown ? m_window : nullptr);
    // Told to end while the box was open: the window stays as it is.
    if (!shown || answer == Answer::Unanswered)
        return answer;
    switch (box.shown) {
    case Shown::BeforeWindow:
        break;
    case Shown::HiddenThenBack:
        m_window->showAgain();
        break;
    case Shown::HiddenUntilDecided:
        if (answer == Answer::BackedOut)
            m_window->showAgain();
        break;
    case Shown::OverWindow:
        // Typing goes on in the window the box stood over.
        if (m_window->isVisible())
            m_window->activateWindow();
        break;
    }
    return answer;
}
