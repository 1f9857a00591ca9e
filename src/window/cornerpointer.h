#pragma once

#include "platform/cornerwindow.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <memory>
#include <vector>

class QWidget;

// Whether the pointer rests in a corner that brings the window back (the
// primary monitor's top-left corner, and the desktop's own where that lies
// elsewhere), from what the X server knows. On X11 its pointer point
// answers. Through XWayland, whose point is stale while the pointer is over
// anything but an X11 window, the corner windows answer instead: one is put
// in each corner while the memo window is hidden and taken away when it
// shows, so the pointer entering a corner is known and an old point never
// counts.
class CornerPointer : public QObject {
public:
    explicit CornerPointer(QWidget *window);

    bool inCorner();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchCorners(const QList<QRect> &areas);
    void stopWatching();

    QWidget *m_window;
    const bool m_byCornerWindow;
    std::vector<std::unique_ptr<CornerWindow>> m_cornerWindows;
    // Where the corner windows are, in the X server's pixels; empty while
    // the memo window shows.
    QList<QRect> m_watched;
};
