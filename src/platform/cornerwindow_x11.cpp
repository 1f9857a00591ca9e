#include "platform/cornerwindow.h"

#include "platform/xcbhelpers.h"

#include <QByteArray>

namespace {

struct Visual {
    xcb_visualid_t id = XCB_NONE;
    uint8_t depth = 0;
};

// A visual with an alpha channel: a window of it, cleared to 0, shows what
// lies below. Every XWayland server has one.
Visual visualWithAlpha(const xcb_screen_t *screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        if (depths.data->depth != 32)
            continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return {visuals.data->visual_id, 32};
        }
    }
    return {};
}

} // namespace

CornerWindow::~CornerWindow() {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection || !m_id)
        return;
    xcb_destroy_window(connection, m_id);
    if (m_colormap)
        xcb_free_colormap(connection, m_colormap);
    xcb_flush(connection);
}

bool CornerWindow::neededHere() {
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                                qgetenv("XDG_SESSION_TYPE") == QByteArrayView("wayland");
    return waylandSession && Xcb::qtConnection();
}

void CornerWindow::show(const QRect &area) {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection)
        return;
    if (!m_id) {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_root = screen->root;
        m_id = xcb_generate_id(connection);
        const Visual alpha = visualWithAlpha(screen);
        // The server draws the background, so the compositor gets a buffer
        // to take the pointer on; an X server without an alpha visual gets
        // a window it draws nothing into.
        uint32_t mask = XCB_CW_OVERRIDE_REDIRECT;
        QList<uint32_t> values;
        if (alpha.id != XCB_NONE) {
            m_colormap = xcb_generate_id(connection);
            xcb_create_colormap(connection, XCB_COLORMAP_ALLOC_NONE, m_colormap, m_root, alpha.id);
            mask |= XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP;
            values = {0, 0, 1, m_colormap}; // in the order of the mask's bits
        } else {
            values = {1};
        }
        xcb_create_window(connection, alpha.id != XCB_NONE ? alpha.depth : XCB_COPY_FROM_PARENT,
                          m_id, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          alpha.id != XCB_NONE ? alpha.id : XCB_COPY_FROM_PARENT, mask,
                          values.constData());
        // Named for anyone who looks at the server's windows.
        const QByteArray name = "vlpad corner";
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_id, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, uint32_t(name.size()), name.constData());
    }
    const uint32_t place[] = {uint32_t(area.x()), uint32_t(area.y()), uint32_t(area.width()),
                              uint32_t(area.height()), XCB_STACK_MODE_ABOVE};
    xcb_configure_window(connection, m_id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                         place);
    // A point left from before: where the pointer was over an X11 window
    // last, as when a right click in the corner hid the memo window.
    const std::optional<Pointer> before = pointer();
    m_pointAtShow = before ? std::optional(before->point) : std::nullopt;
    xcb_map_window(connection, m_id);
    xcb_flush(connection);
    m_area = area;
    m_shown = true;
}

void CornerWindow::hide() {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection || !m_shown)
        return;
    xcb_unmap_window(connection, m_id);
    xcb_flush(connection);
    m_shown = false;
}

bool CornerWindow::hasPointer() const {
    if (!m_shown)
        return false;
    // The pointer has come when the X server has a new point in the area,
    // with the pointer over one of its windows (it names none once the
    // pointer has gone to a Wayland window). That may be another window
    // than this one: one mapped or clicked since this one was put there goes
    // above it in the X server, and the frame round a window can reach over
    // the corner where nothing of it shows (weston's invisible margin). The
    // point from before this window was put there never counts: XWayland
    // picks its windows under that old point itself, while the compositor
    // tells it nothing of a pointer elsewhere.
    const std::optional<Pointer> now = pointer();
    return now && now->child != XCB_WINDOW_NONE && m_area.contains(now->point) &&
           now->point != m_pointAtShow;
}

std::optional<CornerWindow::Pointer> CornerWindow::pointer() const {
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!connection || !m_root)
        return std::nullopt;
    const auto reply = Xcb::owned(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, m_root), nullptr));
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return Pointer{QPoint(reply->root_x, reply->root_y), reply->child};
}
