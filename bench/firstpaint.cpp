#include "firstpaint.h"

#include "clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T *r) {
    return Reply<T>(r, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    auto r =
        reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr));
    return r ? r->atom : XCB_NONE;
}

} // namespace

FirstPaintWatch::FirstPaintWatch(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection)
    , m_root(root) {
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "probe: the X server has no DAMAGE extension\n");
        std::exit(2);
    }
    m_damageEvent = ext->first_event;
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                        nullptr));
    m_pidAtom = internAtom(m_connection, "_NET_WM_PID");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // A round trip, so the server watches before the program starts.
    auto check = xcb_request_check(
        m_connection,
        xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
    free(check);
}

FirstPaintWatch::~FirstPaintWatch() {
    stop();
}

void FirstPaintWatch::watch(xcb_window_t window) {
    const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    m_monitors.push_back({window, damage});
    xcb_flush(m_connection);
}

void FirstPaintWatch::forget(xcb_window_t window) {
    auto it = std::find_if(m_monitors.begin(), m_monitors.end(),
                           [window](const Monitor &m) { return m.window == window; });
    if (it == m_monitors.end())
        return;
    xcb_damage_destroy(m_connection, it->damage);
    m_monitors.erase(it);
}

pid_t FirstPaintWatch::windowPid(xcb_window_t window) {
    auto r = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return -1;
    return pid_t(*static_cast<uint32_t *>(xcb_get_property_value(r.get())));
}

std::optional<FirstPaintWatch::Paint> FirstPaintWatch::wait(pid_t pid, int64_t deadlineNs,
                                                            const std::function<bool()> &running) {
    const int fd = xcb_get_file_descriptor(m_connection);
    while (true) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
            const int64_t arrived = nowNs();
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(raw);
                if (create->parent == m_root)
                    watch(create->window);
            } else if (type == XCB_DESTROY_NOTIFY) {
                forget(reinterpret_cast<xcb_destroy_notify_event_t *>(raw)->window);
            } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(raw);
                if (windowPid(notify->drawable) == pid)
                    return Paint{notify->drawable, arrived, notify->area};
                // Someone else's window (the window manager's frames): stop
                // listening to it.
                forget(notify->drawable);
                xcb_flush(m_connection);
            }
            // Errors (a window gone before its monitor was made) are expected.
        }
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "probe: lost the X connection\n");
            return std::nullopt;
        }
        const int64_t left = deadlineNs - nowNs();
        if (left <= 0 || !running())
            return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(std::min<int64_t>(left / 1'000'000 + 1, 100)));
    }
}

void FirstPaintWatch::stop() {
    for (const Monitor &m : m_monitors)
        xcb_damage_destroy(m_connection, m.damage);
    m_monitors.clear();
    const uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    // Drop what arrived meanwhile.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        free(event);
}

bool writeWindowImage(xcb_connection_t *connection, xcb_window_t window, const std::string &path) {
    auto geometry =
        reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return false;
    auto image =
        reply(xcb_get_image_reply(connection,
                                  xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                geometry->width, geometry->height, ~0u),
                                  nullptr));
    // Depth 24 and 32 come as four bytes a pixel, blue first.
    if (!image || xcb_get_image_data_length(image.get()) < geometry->width * geometry->height * 4)
        return false;
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fprintf(out, "P6\n%d %d\n255\n", geometry->width, geometry->height);
    const uint8_t *pixel = xcb_get_image_data(image.get());
    for (int i = 0; i < geometry->width * geometry->height; ++i, pixel += 4) {
        const uint8_t rgb[3] = {pixel[2], pixel[1], pixel[0]};
        std::fwrite(rgb, 1, 3, out);
    }
    return std::fclose(out) == 0;
}
