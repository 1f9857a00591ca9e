#pragma once

#include "storage/appfiles.h"
#include "storage/knownfile.h"

#include <QObject>

class ClipboardPictureTaker;
class ClipboardWatch;
class ClipboardTransport;
class PicturePane;
class QAction;
class QPlainTextEdit;
class QPushButton;
class Prompts;
class QScrollBar;

// Text mode and picture mode, and what acts on the picture pane: Clip and
// its enabled state, G-Save, and the reload from the picture file by a click
// on the picture or the menu entry. Connects itself to those controls.
class PictureCommands : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QPushButton *modeToggle;
        PicturePane *picturePane;
        QPushButton *clipButton;
        QPushButton *pictureSaveButton;
        QAction *reloadPictureAction;
        // What text mode shows instead of the picture's controls.
        QPlainTextEdit *mainMemo;
        QScrollBar *splitBar;
    };

    PictureCommands(const Controls &controls, const AppFiles &files, ClipboardTransport &clipboard,
                    Prompts &prompts, QObject *parent = nullptr);

    // Shows the picture file in the pane, quietly: at start, a file that is
    // not there or cannot be read is nothing to report.
    void showPictureFile();
    // Shows the controls of the mode that the toggle's state names.
    void switchMode();
    // Starts asking the clipboard's owner whether it holds a picture: once
    // the window is on screen, since the clipboard is opened at the first
    // question, or at the first tick where the window was hidden before it
    // painted.
    void watchClipboard();
    // Enables Clip where the clipboard holds a picture that it can take, as
    // far as the clipboard's owner has answered; at every tick of the corner
    // watch, in either mode, with the window shown or hidden.
    void followClipboard();
    // Takes the clipboard's picture into the pane once the clipboard's owner
    // has sent it; does nothing when the clipboard holds no picture that can
    // be read.
    void clip();
    // Writes the pane's picture to the picture file; tells the user when
    // there is none or it cannot be written. A file changed elsewhere since
    // it was loaded or saved here is written over only when the user says so.
    void save();
    // Loads the pane again from the picture file, in either mode; keeps the
    // pane's picture and tells the user when the file cannot be read.
    void reload();

private:
    Controls m_controls;
    Prompts &m_prompts;
    ClipboardPictureTaker *m_clipboard;
    ClipboardWatch *m_clipboardWatch;
    // The picture file, as it was last loaded or saved here.
    KnownFile m_pictureFile;
};
