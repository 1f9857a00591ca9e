#pragma once

#include <QObject>

class MemoWindow;
class UserPrompts;

// The popup menu behind the Menu button, with the shortcuts of its quitting
// entries, and the commands that only the menu offers: the time stamp,
// clearing a memo and the About box.
class MemoCommands : public QObject {
public:
    MemoCommands(MemoWindow &window, UserPrompts &prompts);

    // Opens the popup menu with its top-left corner at the pointer, also when
    // the Menu button was pressed from the keyboard.
    void openMenu();
    // Appends the current date and time to the main memo as a new last line.
    void stampTime();
    // Empties the main memo (index 1) or the sub memo (any other index) after
    // a question.
    void clearMemo(int index);
    void showAbout();

private:
    MemoWindow &m_window;
    UserPrompts &m_prompts;
};
