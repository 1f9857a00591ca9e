#pragma once

#include <cstdint>
#include <optional>
#include <xcb/damage.h>
#include <xcb/xcb.h>

// Each paint of one window, seen from outside through DAMAGE: the time the
// server reports pixels drawn into it. The report comes once the damage goes
// from nothing to something, so clear() forgets what was drawn so far and the
// next report is of pixels drawn after it.
class WindowPaints {
public:
    WindowPaints(xcb_connection_t *connection, xcb_window_t window);
    ~WindowPaints();
    WindowPaints(const WindowPaints &) = delete;
    WindowPaints &operator=(const WindowPaints &) = delete;

    // Forgets every paint so far; returns once none is left pending.
    void clear();
    // The time (monotonic clock) the next paint after clear() was reported,
    // or nullopt at the deadline.
    std::optional<int64_t> next(int64_t deadlineNs);
    // clear(), then waits until nothing has been drawn for quietMs: a
    // blinking caret draws twice a second. False at the deadline.
    bool waitQuiet(int quietMs, int64_t deadlineNs);

private:
    // Reads the events that arrived; true if one was a report on the window.
    bool drain();

    xcb_connection_t *m_connection;
    xcb_damage_damage_t m_damage;
    uint8_t m_damageEvent = 0;
};
