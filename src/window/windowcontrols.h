#pragma once

#include <QList>

class MessageBar;
class PicturePane;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The memo window's controls as they are when the window is created: their
// kinds, captions, colours, places in twips, stacking and tab order, and the
// hidden menu whose entries make up the popup menu. Each control's
// objectName is its name in the window's design (Text1, Command2, ...).
struct WindowControls {
    QPlainTextEdit *mainMemo = nullptr;       // Text1
    QPlainTextEdit *subMemo = nullptr;        // Text2
    PicturePane *picturePane = nullptr;       // Picture1
    QPushButton *menuButton = nullptr;        // Command4, "Menu"
    QPushButton *saveButton = nullptr;        // Command2, "Save"
    QPushButton *endButton = nullptr;         // Command1, "End"
    QPushButton *awayButton = nullptr;        // Command5, "Away"
    QPushButton *modeToggle = nullptr;        // Check1, "Text" / "Bmp"
    QPushButton *clipButton = nullptr;        // Command6, "Clip"
    QPushButton *pictureSaveButton = nullptr; // Command7, "G-Save"
    QScrollBar *sizeBar = nullptr;            // HScroll1, the size step
    QScrollBar *fontBar = nullptr;            // HScroll2, the font size
    QScrollBar *splitBar = nullptr;           // HScroll3, the split mode
    // Below the memos while it has something to ask or tell.
    MessageBar *messageBar = nullptr;

    QMenu *popupMenu = nullptr;                 // mmenu
    QAction *stampTimeAction = nullptr;         // mtime
    QAction *saveAction = nullptr;              // msave
    QAction *explainedAwayAction = nullptr;     // maway
    QAction *clearMainAction = nullptr;         // mdel, index 1
    QAction *clearSubAction = nullptr;          // mdel, index 2
    QAction *reloadPictureAction = nullptr;     // gref
    QAction *saveAndQuitAction = nullptr;       // send
    QAction *quitWithoutSavingAction = nullptr; // qend
    QAction *aboutAction = nullptr;             // mab

    // Builds every control on client (the window's client area); the menu
    // belongs to window. The corner watch brings its own timer.
    static WindowControls build(QWidget *window, QWidget *client);
};
