#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>

// A window kept in a corner of the screen while the memo window is hidden,
// where the system does not otherwise tell when the pointer comes there:
// through XWayland, whose X server learns where the pointer is only while
// it is over one of its own windows (over the Wayland windows, panels and
// the desktop it keeps the last place it saw). The corner window makes the
// pointer entering the corner known. It is transparent, above all other
// windows, outside the window manager's care and never takes the focus. On
// X11 proper and on Windows the pointer's place is always known, and no such
// window is needed.
class CornerWindow {
public:
    CornerWindow() = default;
    ~CornerWindow();
    CornerWindow(const CornerWindow &) = delete;
    CornerWindow &operator=(const CornerWindow &) = delete;

    // Whether the program runs through XWayland: on a Wayland session with
    // an X server to talk to.
    static bool neededHere();

    // Puts the window at area, in the X server's pixels, above all others.
    void show(const QRect &area);
    void hide();
    // Whether the pointer has come into its area since it was put there;
    // false while it is hidden.
    bool hasPointer() const;

private:
    // Where the X server saw the pointer last, and over which of its
    // top-level windows.
    struct Pointer {
        QPoint point;
        uint32_t child = 0;
    };
    std::optional<Pointer> pointer() const;

    uint32_t m_id = 0;
    uint32_t m_root = 0;
    uint32_t m_colormap = 0;
    bool m_shown = false;
    QRect m_area;
    // The X server's point when the window was put there.
    std::optional<QPoint> m_pointAtShow;
};
