#include "window/away.h"

#include "storage/texts.h"
#include "window/cornerwatch.h"
#include "window/memowindow.h"
#include "window/prompts.h"

#include <QAction>
#include <QPushButton>

Away::Away(const Controls &controls, MemoWindow &window, CornerWatch &cornerWatch, Prompts &prompts)
    : QObject(&window)
    , m_window(window)
    , m_cornerWatch(cornerWatch)
    , m_prompts(prompts) {
    connect(controls.awayButton, &QPushButton::clicked, &window, &MemoWindow::hideWindow);
    connect(controls.explainedAwayAction, &QAction::triggered, this, &Away::explain);
}

void Away::explain() {
    m_cornerWatch.stop();
    switch (m_prompts.tell(Prompts::explainAway, Texts::awayExplanation())) {
    case Prompts::Answer::Yes:
    case Prompts::Answer::No:
    case Prompts::Answer::BackedOut:
        // Whatever showed the window while the notice was open, it goes away
        // again.
        m_window.hideWindow();
        m_cornerWatch.start();
        break;
    case Prompts::Answer::Unanswered:
        break; // the program ends
    }
}
