#include "window/hiddenprompts.h"

#include "window/memowindow.h"

HiddenPrompts::HiddenPrompts(MemoWindow &window, UserPrompts &prompts)
    : m_window(window)
    , m_prompts(prompts) {}

HiddenPrompts::Answer HiddenPrompts::ask(const QString &text, Afterwards afterwards) {
    return whileHidden(afterwards, [&] { return m_prompts.ask(text); });
}

HiddenPrompts::Answer HiddenPrompts::tell(const QString &text, Afterwards afterwards) {
    return tell(text, UserPrompts::applicationTitle(), afterwards);
}

HiddenPrompts::Answer HiddenPrompts::tell(const QString &text, const QString &title,
                                          Afterwards afterwards) {
    return whileHidden(afterwards, [&] { return m_prompts.tell(text, title); });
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
    case Answer::Unanswered:
        break;
    }
    return answer;
}
