#pragma once

#include <QObject>

class MemoWindow;
class Prompts;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QString;

// The popup menu behind the Menu button, with the shortcuts of its quitting
// entries, and the commands that only the menu offers: the time stamp,
// clearing a memo and the About box.
class PopupMenuCommands : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *menuButton;
        QMenu *popupMenu;
        QAction *stampTimeAction;
        QAction *clearMainAction;
        QAction *clearSubAction;
        QAction *aboutAction;
        // Entries whose shortcuts act while the menu is closed too.
        QList<QAction *> windowShortcuts;
        QPlainTextEdit *mainMemo;
        QPlainTextEdit *subMemo;
    };

    PopupMenuCommands(const Controls &controls, MemoWindow &window, Prompts &prompts,
                      QObject *parent = nullptr);

    // Opens the popup menu with its top-left corner at the pointer, also when
    // the Menu button was pressed from the keyboard.
    void openMenu();
    // Appends the current date and time to the main memo as a new last line.
    void stampTime();
    // Empties memo after question, asked with the window hidden.
    void clearMemo(QPlainTextEdit *memo, const QString &question);
    void showAbout();

private:
    Controls m_controls;
    MemoWindow &m_window;
    Prompts &m_prompts;
};
