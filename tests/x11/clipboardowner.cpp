// A clipboard owner for the tests of the installed program: it takes the
// CLIPBOARD selection of the X server (DISPLAY) and serves it the way a
// broken or hostile program would.
//
//   clipboardowner silent           owns the clipboard and answers nothing
//   clipboardowner stall TYPE       lists TYPE among its formats, never sends it
//   clipboardowner serve TYPE FILE  sends FILE's bytes as TYPE, in pieces (INCR)
//                                   when they are larger than one piece
//   clipboardowner late TYPE FILE   sends FILE's bytes as TYPE whole, two seconds late
//   clipboardowner flood TYPE       sends TYPE in pieces (INCR) without end
//
// It prints "owner" once it owns the clipboard, "sent N bytes" when it has
// sent all of a file, "gone after N bytes" when a program that it sends
// pieces to goes away, and ends when another program takes the clipboard
// from it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr size_t pieceBytes = 64 * 1024;

xcb_connection_t *connection;

xcb_atom_t atom(const char *name) {
    auto *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

enum class Mode { Silent, Stall, Serve, Late, Flood };

// A transfer in pieces to one requestor: the next piece goes when the
// requestor has deleted the property that held the last one.
struct Pieces {
    xcb_window_t requestor;
    xcb_atom_t property;
    size_t sent;
    bool finished;
};

struct Owner {
    Mode mode;
    xcb_atom_t clipboard, targets, incr, type;
    std::string bytes;
    std::vector<Pieces> pieces;

    void sentAll() const {
        std::printf("sent %zu bytes\n", bytes.size());
        std::fflush(stdout);
    }

    void answer(const xcb_selection_request_event_t &request) {
        xcb_atom_t property = request.property ? request.property : request.target;
        if (request.target == targets) {
            const xcb_atom_t offered[] = {targets, type};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                XCB_ATOM_ATOM, 32, 2, offered);
        } else if (request.target == type && mode == Mode::Stall) {
            return;
        } else if (request.target == type && mode == Mode::Late) {
            sleep(2);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                type, 8, uint32_t(bytes.size()), bytes.data());
            sentAll();
        } else if (request.target == type && (mode == Mode::Flood || bytes.size() > pieceBytes)) {
            const uint32_t least = mode == Mode::Flood ? 0xFFFFFFFFu : uint32_t(bytes.size());
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &mask);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                incr, 32, 1, &least);
            pieces.push_back({request.requestor, property, 0, false});
        } else if (request.target == type) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                type, 8, uint32_t(bytes.size()), bytes.data());
            sentAll();
        } else {
            property = XCB_ATOM_NONE;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
    }

    // The requestor gave up the transfer (or was done and went).
    void requestorGone(const xcb_destroy_notify_event_t &event) {
        for (auto it = pieces.begin(); it != pieces.end(); ++it) {
            if (it->requestor == event.window) {
                std::printf("gone after %zu bytes\n", it->sent);
                std::fflush(stdout);
                pieces.erase(it);
                return;
            }
        }
    }

    void sendNextPiece(const xcb_property_notify_event_t &event) {
        if (event.state != XCB_PROPERTY_DELETE)
            return;
        for (Pieces &transfer : pieces) {
            if (transfer.requestor != event.window || transfer.property != event.atom ||
                transfer.finished)
                continue;
            std::string piece;
            if (mode == Mode::Flood)
                piece.assign(pieceBytes, 'B');
            else
                piece = bytes.substr(transfer.sent, pieceBytes);
            transfer.sent += piece.size();
            transfer.finished = piece.empty();
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, transfer.requestor,
                                transfer.property, type, 8, uint32_t(piece.size()), piece.data());
            if (transfer.finished)
                sentAll();
        }
    }
};

int usage() {
    std::fprintf(stderr, "usage: clipboardowner silent | stall TYPE | serve TYPE FILE | late TYPE "
                         "FILE | flood TYPE\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    Owner owner{};
    if (command == "silent" && argc == 2)
        owner.mode = Mode::Silent;
    else if (command == "stall" && argc == 3)
        owner.mode = Mode::Stall;
    else if (command == "serve" && argc == 4)
        owner.mode = Mode::Serve;
    else if (command == "late" && argc == 4)
        owner.mode = Mode::Late;
    else if (command == "flood" && argc == 3)
        owner.mode = Mode::Flood;
    else
        return usage();
    if (argc == 4) {
        std::ifstream file(argv[3], std::ios::binary);
        if (!file)
            return usage();
        owner.bytes.assign(std::istreambuf_iterator<char>(file), {});
    }

    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    owner.clipboard = atom("CLIPBOARD");
    owner.targets = atom("TARGETS");
    owner.incr = atom("INCR");
    owner.type = argc > 2 ? atom(argv[2]) : xcb_atom_t(XCB_ATOM_NONE);
    xcb_set_selection_owner(connection, window, owner.clipboard, XCB_CURRENT_TIME);
    auto *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, owner.clipboard), nullptr);
    const bool owning = reply && reply->owner == window;
    free(reply);
    if (!owning)
        return 1;
    std::printf("owner\n");
    std::fflush(stdout);

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            free(event);
            break;
        }
        if (type == XCB_SELECTION_REQUEST && owner.mode != Mode::Silent)
            owner.answer(*reinterpret_cast<xcb_selection_request_event_t *>(event));
        else if (type == XCB_DESTROY_NOTIFY)
            owner.requestorGone(*reinterpret_cast<xcb_destroy_notify_event_t *>(event));
        else if (type == XCB_PROPERTY_NOTIFY)
            owner.sendNextPiece(*reinterpret_cast<xcb_property_notify_event_t *>(event));
        free(event);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    return 0;
}
