#pragma once

#include <QObject>

class CornerWatch;
class MemoWindow;
class Prompts;
class QAction;
class QPushButton;

// Putting the window away: the Away button hides it, and the explained away
// (the menu entry) hides it after telling how to bring it back. The corner
// watch brings it back.
class Away : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *awayButton;
        QAction *explainedAwayAction;
    };

    Away(const Controls &controls, MemoWindow &window, CornerWatch &cornerWatch, Prompts &prompts);

    // Hides the window and tells how to bring it back. The corner watch rests
    // while the notice is open, so a pointer in the corner cannot show the
    // window behind it, and ticks again a full interval after the notice is
    // closed.
    void explain();

private:
    MemoWindow &m_window;
    CornerWatch &m_cornerWatch;
    Prompts &m_prompts;
};
