#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

// Finds the first pixels drawn into a new top-level window of a process, from
// outside the process. It watches the root window for new children and puts a
// damage monitor on each; the first damage report on a window whose
// _NET_WM_PID is the process is its first paint. A window created with no
// background (as Qt's and the bare window's are) reports damage only when its
// owner draws into it; the window manager draws its frame into a window of
// its own.
class FirstPaintWatch {
public:
    struct Paint {
        xcb_window_t window;
        int64_t timeNs;       // when the report arrived, on the monotonic clock
        xcb_rectangle_t area; // the first damaged area, in window pixels
    };

    // Starts watching; the program must be started afterwards.
    FirstPaintWatch(xcb_connection_t *connection, xcb_window_t root);
    ~FirstPaintWatch();

    // Waits for the first paint of a window of pid until deadlineNs, or
    // until running() says the program has ended.
    std::optional<Paint> wait(pid_t pid, int64_t deadlineNs, const std::function<bool()> &running);

    // Stops watching: no more damage reports reach the probe, so it stays
    // quiet while it measures an idle program.
    void stop();

private:
    void watch(xcb_window_t window);
    void forget(xcb_window_t window);
    pid_t windowPid(xcb_window_t window);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_pidAtom = XCB_NONE;
    struct Monitor {
        xcb_window_t window;
        xcb_damage_damage_t damage;
    };
    std::vector<Monitor> m_monitors;
};

// Writes what the window shows now as a PPM image, to check what was painted.
bool writeWindowImage(xcb_connection_t *connection, xcb_window_t window, const std::string &path);
