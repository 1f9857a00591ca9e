#pragma once

#include "app/windowmodel.h"
#include "layout/windowsize.h"
#include "storage/appfiles.h"
#include "storage/storedsettings.h"

#include <QWidget>

class UserPrompts;

// The memo pad's one window. It holds the controls of the window model and
// wires their events to the subsystems that do the work; it draws its own
// fixed frame, three pixels on each side of the client area.
class MemoWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int frameWidth = Layout::framePixels;

    MemoWindow(AppFiles files, StoredSettings settings, UserPrompts &prompts,
               QWidget *parent = nullptr);
    ~MemoWindow() override;

    // Start-up: corner, main memo fit, memo and picture load, topmost, and
    // the stored size step and font size.
    void start();

    const WindowModel &model() const { return m_model; }
    QWidget *clientArea() const { return m_client; }

    // Writes the main memo to the memo file; on failure tells the user why
    // and gives false.
    bool saveMemo();
    // The End button: asks whether to save, then ends.
    void endWithQuestion();
    // Saves, then ends; stays open when the save failed.
    void saveAndQuit();
    // Ends without saving.
    void quitWithoutSaving();

    // Shows the window again, above the others and with the focus.
    void showAgain();

    // The client area's size in twips.
    double scaleWidth() const;
    double scaleHeight() const;
    // Gives the window an outer size in twips, frame included.
    void setOuterSize(double widthTwips, double heightTwips);

signals:
    // The window was unloaded and the program is to end.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectControls();
    void moveToCorner();
    void loadMemo();
    void readSettings();
    void writeSettings();

    AppFiles m_files;
    StoredSettings m_settings;
    UserPrompts &m_prompts;
    QWidget *m_client;
    WindowModel m_model;
    QString m_memoFileUnread;
    bool m_unloaded = false;
};
