#include "windowpaints.h"

#include "clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

namespace {

void roundTrip(xcb_connection_t *c) {
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

WindowPaints::WindowPaints(xcb_connection_t *connection, xcb_window_t window)
    : m_connection(connection)
    , m_damage(xcb_generate_id(connection)) {
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "probe: the X server has no DAMAGE extension\n");
        std::exit(2);
    }
    m_damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                        nullptr));
    xcb_damage_create(m_connection, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    clear();
}

WindowPaints::~WindowPaints() {
    xcb_damage_destroy(m_connection, m_damage);
    xcb_flush(m_connection);
}

bool WindowPaints::drain() {
    bool painted = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        painted |= (event->response_type & 0x7f) == m_damageEvent;
        free(event);
    }
    return painted;
}

void WindowPaints::clear() {
    // A paint that comes between the subtraction and the round trip leaves
    // damage behind, which would swallow the next report: subtract again.
    do {
        xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
        roundTrip(m_connection);
    } while (drain());
}

std::optional<int64_t> WindowPaints::next(int64_t deadlineNs) {
    const int fd = xcb_get_file_descriptor(m_connection);
    while (true) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const int64_t arrived = nowNs();
            const bool painted = (event->response_type & 0x7f) == m_damageEvent;
            free(event);
            if (painted)
                return arrived;
        }
        const int64_t left = deadlineNs - nowNs();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(std::min<int64_t>(left / 1'000'000 + 1, 100)));
    }
}

bool WindowPaints::waitQuiet(int quietMs, int64_t deadlineNs) {
    for (;;) {
        clear();
        const int64_t quietUntil = nowNs() + int64_t(quietMs) * 1'000'000;
        if (quietUntil > deadlineNs)
            return false;
        if (!next(quietUntil))
            return true;
    }
}
