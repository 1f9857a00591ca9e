#pragma once

#include <QList>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QWidget;
class PicturePane;

// The memo window's controls as they are when the window is created: their
// kinds, captions, colours, places in twips, stacking and tab order, and the
// hidden menu whose entries make up the popup menu. Each control's
// objectName is its name in the window model.
struct WindowModel {
    QPlainTextEdit *text1 = nullptr; // main memo
    QPlainTextEdit *text2 = nullptr; // sub memo
    PicturePane *picture1 = nullptr;
    QPushButton *command4 = nullptr; // Menu
    QPushButton *command2 = nullptr; // Save
    QPushButton *command1 = nullptr; // End
    QPushButton *command5 = nullptr; // Away
    QPushButton *check1 = nullptr;   // Text / Bmp toggle
    QPushButton *command6 = nullptr; // Clip
    QPushButton *command7 = nullptr; // G-Save
    QScrollBar *hscroll1 = nullptr;  // size step
    QScrollBar *hscroll2 = nullptr;  // font size
    QScrollBar *hscroll3 = nullptr;  // split mode
    QTimer *timer1 = nullptr;

    QMenu *mmenu = nullptr;
    QAction *mtime = nullptr;
    QAction *msave = nullptr;
    QAction *maway = nullptr;
    QAction *mdelMain = nullptr; // mdel, index 1
    QAction *mdelSub = nullptr;  // mdel, index 2
    QAction *gref = nullptr;
    QAction *send = nullptr;
    QAction *qend = nullptr;
    QAction *mab = nullptr;

    // Builds every control on client (the window's client area); the timer
    // and the menu belong to window.
    static WindowModel build(QWidget *window, QWidget *client);
};
