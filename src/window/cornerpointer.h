#pragma once

#include "platform/x11cornerwindow.h"

#include <QObject>

class QWidget;

// Whether the pointer is in the primary screen's top-left corner, from
// what the X server knows. On X11 its pointer point answers. Through
// XWayland, whose point is stale while the pointer is over anything but an
// X11 window, the corner window answers instead: it is put in the corner
// while the memo window is hidden and taken away when it shows, so the
// pointer entering the corner is known and an old point never counts.
class CornerPointer : public QObject {
public:
    explicit CornerPointer(QWidget *window);

    bool inCorner() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    const bool m_byCornerWindow;
    X11CornerWindow m_cornerWindow;
};
