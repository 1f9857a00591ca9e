// Prints the name of the pointer's current shape on the X server (DISPLAY),
// such as "left_ptr" or "size_all", for the tests of the installed program.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <xcb/xfixes.h>

int main() {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    free(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
    auto *reply = xcb_xfixes_get_cursor_image_and_name_reply(
        connection, xcb_xfixes_get_cursor_image_and_name(connection), nullptr);
    if (!reply)
        return 1;
    const std::string name(xcb_xfixes_get_cursor_image_and_name_name(reply),
                           xcb_xfixes_get_cursor_image_and_name_name_length(reply));
    std::printf("%s\n", name.c_str());
    free(reply);
    xcb_disconnect(connection);
    return 0;
}
