#include "window/hiddenprompts.h"

#include "window/memowindow.h"

HiddenPrompts::HiddenPrompts(MemoWindow &window, UserPrompts &prompts)
    : m_window(window)
    , m_prompts(prompts) {}

HiddenPrompts::Answer HiddenPrompts::ask(const QString &text, Arrival arrival,
                                         Afterwards afterwards) {
    return whileHidden(afterwards, [&] { return m_prompts.ask(text, arrival); });
}

HiddenPrompts::Answer HiddenPrompts::tell(const QString &text, Arrival arrival,
                                          Afterwards afterwards) {
    return tell(text, UserPrompts::applicationTitle(), arrival, afterwards);
}

HiddenPrompts::Answer HiddenPrompts::tell(const QString &text, const QString &title,
                                          Arrival arrival, Afterwards afterwards) {
    return whileHidden(afterwards, [&] { return m_prompts.tell(text, title, arrival); });
}

template <typename Prompt>
HiddenPrompts::Answer HiddenPrompts::whileHidden(Afterwards afterwards, Prompt prompt) {
    m_window.hideWindow();
    const Answer answer = prompt();
    switch (answer) {
    case Answer::Yes:
    case Answer::No:
        if (afterwards == Afterwards::ShowAgain)
            m_window.showAgain();
        break;
    case Answer::BackedOut:
        m_window.showAgain();
        break;
    case Answer::Unanswered:
        break;
    }
    return answer;
}
