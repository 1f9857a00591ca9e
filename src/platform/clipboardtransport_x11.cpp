#include "platform/clipboardtransport_x11.h"

#include "platform/xcbhelpers.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <utility>
#include <xcb/xfixes.h>

namespace {

// As long as Qt's own clipboard waits for an owner's answer: a program that
// renders a large picture into the format asked for may take seconds.
constexpr int ownerAnswerMilliseconds = 5000;
// A transfer in pieces gets as long as this in all, however steadily the
// pieces come.
constexpr int transferMilliseconds = 60000;
// Programs offer a few dozen formats; more are not read.
constexpr qsizetype largestFormatsBytes = 4096 * 4;
// Answers that come quickly one after the other, as the pieces of a large
// picture do, are read for this long at a time, so the window's own events
// come in between.
constexpr int readingMilliseconds = 10;

} // namespace

// One question to the clipboard's owner, asked from a window of its own.
class X11ClipboardTransfer : public ClipboardDataQuestion {
public:
    X11ClipboardTransfer(X11ClipboardTransport *clipboard, xcb_atom_t target,
                         qsizetype largestBytes, QObject *parent);
    ~X11ClipboardTransfer() override;

    xcb_atom_t property() const { return m_property; }
    void selectionAnswered(xcb_atom_t property);
    void pieceArrived();

private:
    void answered(QByteArray data);
    void giveUp();
    void finish(QByteArray data);
    void release();
    void waitForOwner();

    QPointer<X11ClipboardTransport> m_clipboard;
    xcb_window_t m_window;
    xcb_atom_t m_property;
    qsizetype m_largestBytes;
    bool m_inPieces = false;
    bool m_answered = false;
    QByteArray m_data;
    QTimer m_ownerLimit;
    QElapsedTimer m_age;
};

// The owner's list of formats (TARGETS), a list of atoms, named.
class X11FormatsQuestion : public ClipboardFormatsQuestion {
public:
    X11FormatsQuestion(X11ClipboardTransport *clipboard, QObject *parent)
        : ClipboardFormatsQuestion(parent)
        , m_clipboard(clipboard) {
        // A child: giving this question up gives up the transfer.
        ClipboardDataQuestion *list = clipboard->askData("TARGETS", largestFormatsBytes, this);
        connect(list, &ClipboardDataQuestion::finished, this, [this](const QByteArray &atoms) {
            answer(m_clipboard ? m_clipboard->formatNames(atoms) : QStringList());
        });
    }

private:
    QPointer<X11ClipboardTransport> m_clipboard;
};

std::unique_ptr<X11ClipboardTransport> X11ClipboardTransport::open() {
    if (!Xcb::qtConnection())
        return nullptr;
    const QByteArray display = Xcb::qtDisplayName();
    int screenNumber = 0;
    xcb_connection_t *connection =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    const xcb_query_extension_reply_t *xfixes =
        xcb_connection_has_error(connection) ? nullptr
                                             : xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        xcb_disconnect(connection);
        return nullptr;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    return std::unique_ptr<X11ClipboardTransport>(new X11ClipboardTransport(
        connection, screens.data->root, xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY));
}

X11ClipboardTransport::X11ClipboardTransport(xcb_connection_t *connection, uint32_t root,
                                             uint8_t ownerChangeEvent)
    : m_connection(connection)
    , m_root(root)
    , m_ownerChangeEvent(ownerChangeEvent)
    , m_notifier(
          new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this)) {
    connect(m_notifier, &QSocketNotifier::activated, this, &X11ClipboardTransport::readEvents);
    Xcb::owned(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
    const xcb_window_t watcher = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, watcher, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_xfixes_select_selection_input(connection, watcher, atom("CLIPBOARD"),
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    readEventsSoon();
}

X11ClipboardTransport::~X11ClipboardTransport() {
    xcb_disconnect(m_connection);
}

ClipboardFormatsQuestion *X11ClipboardTransport::askFormats(QObject *parent) {
    return new X11FormatsQuestion(this, parent);
}

ClipboardDataQuestion *X11ClipboardTransport::askData(const QByteArray &format,
                                                      qsizetype largestBytes, QObject *parent) {
    return new X11ClipboardTransfer(this, atom(format), largestBytes, parent);
}

// The names of the formats that an owner's list of formats holds, such as
// "image/png" or "UTF8_STRING".
QStringList X11ClipboardTransport::formatNames(const QByteArray &formats) {
    const QList<xcb_atom_t> atoms = Xcb::atoms(formats);
    // All questions first and then all answers: one wait for the X server,
    // however many formats.
    QHash<xcb_atom_t, xcb_get_atom_name_cookie_t> asked;
    for (xcb_atom_t atom : atoms) {
        if (atom != XCB_ATOM_NONE && !m_atomNames.contains(atom) && !asked.contains(atom))
            asked.insert(atom, xcb_get_atom_name(m_connection, atom));
    }
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        xcb_generic_error_t *error = nullptr;
        const auto reply = Xcb::owned(xcb_get_atom_name_reply(m_connection, it.value(), &error));
        std::free(error);
        if (reply) {
            m_atomNames.insert(it.key(), QByteArray(xcb_get_atom_name_name(reply.get()),
                                                    xcb_get_atom_name_name_length(reply.get())));
        }
    }
    readEventsSoon();
    QStringList names;
    for (xcb_atom_t atom : atoms) {
        const QString name = QString::fromLatin1(m_atomNames.value(atom));
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

uint32_t X11ClipboardTransport::atom(const QByteArray &name) {
    auto known = m_atoms.constFind(name);
    if (known != m_atoms.cend())
        return *known;
    const xcb_atom_t atom = Xcb::internAtom(m_connection, name);
    if (atom != XCB_ATOM_NONE) {
        m_atoms.insert(name, atom);
        m_atomNames.insert(atom, name);
    }
    readEventsSoon();
    return atom;
}

// Waiting for a reply from the X server (never for an owner) may leave
// events in xcb's queue, where the socket notifier does not see them.
void X11ClipboardTransport::readEventsSoon() {
    if (m_readPending)
        return;
    m_readPending = true;
    QMetaObject::invokeMethod(this, &X11ClipboardTransport::readEvents, Qt::QueuedConnection);
}

void X11ClipboardTransport::readEvents() {
    m_readPending = false;
    QElapsedTimer reading;
    reading.start();
    // Owners that come one after the other (a clipboard manager taking over)
    // make one change: a question asked for each would be given up at once.
    bool ownerChanged = false;
    const auto reportChange = [&] {
        if (ownerChanged)
            emit changed();
    };
    while (xcb_generic_event_t *generic = xcb_poll_for_event(m_connection)) {
        const auto event = Xcb::owned(generic);
        const uint8_t type = event->response_type & 0x7f;
        if (type == m_ownerChangeEvent) {
            ownerChanged = true;
        } else if (type == XCB_SELECTION_NOTIFY) {
            const auto *answer = reinterpret_cast<xcb_selection_notify_event_t *>(generic);
            if (X11ClipboardTransfer *transfer = m_transfers.value(answer->requestor))
                transfer->selectionAnswered(answer->property);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(generic);
            X11ClipboardTransfer *transfer = m_transfers.value(change->window);
            if (transfer && change->state == XCB_PROPERTY_NEW_VALUE &&
                change->atom == transfer->property())
                transfer->pieceArrived();
        }
        if (reading.elapsed() >= readingMilliseconds) {
            readEventsSoon();
            reportChange();
            return;
        }
    }
    reportChange();
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false);
}

// The window to ask from. Owners answer to the window that asked, so a
// window whose question was given up, and whose owner may still answer, asks
// nothing more; a window whose question was answered asks the next one, as
// windows that come and go trip up programs that walk the window tree.
uint32_t X11ClipboardTransport::requestor() {
    if (!m_answeredRequestors.isEmpty())
        return m_answeredRequestors.takeLast();
    const xcb_window_t window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    return window;
}

X11ClipboardTransfer::X11ClipboardTransfer(X11ClipboardTransport *clipboard, xcb_atom_t target,
                                           qsizetype largestBytes, QObject *parent)
    : ClipboardDataQuestion(parent)
    , m_clipboard(clipboard)
    , m_window(clipboard->requestor())
    , m_property(clipboard->atom("VLPAD_SELECTION"))
    , m_largestBytes(largestBytes) {
    xcb_connection_t *connection = clipboard->m_connection;
    xcb_convert_selection(connection, m_window, clipboard->atom("CLIPBOARD"), target, m_property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
    clipboard->m_transfers.insert(m_window, this);
    m_ownerLimit.setSingleShot(true);
    connect(&m_ownerLimit, &QTimer::timeout, this, &X11ClipboardTransfer::giveUp);
    m_age.start();
    waitForOwner();
}

X11ClipboardTransfer::~X11ClipboardTransfer() {
    release();
}

void X11ClipboardTransfer::selectionAnswered(xcb_atom_t property) {
    if (m_inPieces)
        return;
    if (property == XCB_ATOM_NONE) {
        answered({});
        return;
    }
    m_property = property;
    xcb_connection_t *connection = m_clipboard->m_connection;
    // The type and size first, so that no more than the largest is read.
    const auto head = Xcb::readProperty(connection, m_window, m_property, 0);
    if (!head || head->type == XCB_ATOM_NONE) {
        giveUp();
    } else if (head->type == m_clipboard->atom("INCR")) {
        // The owner sends the data in pieces, each as a new value of the
        // property; deleting the property asks for the next piece.
        m_inPieces = true;
        // The value is the owner's guess of the size, at least. Growing a
        // buffer as the pieces come would copy it, doubling the memory.
        const auto guess = Xcb::readProperty(connection, m_window, m_property, 4, true);
        if (guess && guess->format == 32 && xcb_get_property_value_length(guess.get()) == 4)
            m_data.reserve(
                qMin<qsizetype>(*static_cast<const uint32_t *>(xcb_get_property_value(guess.get())),
                                m_largestBytes));
        xcb_flush(connection);
        waitForOwner();
    } else if (head->bytes_after > m_largestBytes) {
        giveUp();
    } else {
        const auto whole =
            Xcb::readProperty(connection, m_window, m_property, head->bytes_after, true);
        if (whole)
            answered(Xcb::propertyValue(whole.get()));
        else
            giveUp();
    }
}

void X11ClipboardTransfer::pieceArrived() {
    if (!m_inPieces)
        return;
    const qsizetype room = m_largestBytes - m_data.size();
    const auto piece =
        Xcb::readProperty(m_clipboard->m_connection, m_window, m_property, room + 1, true);
    if (!piece || piece->bytes_after > 0 || xcb_get_property_value_length(piece.get()) > room) {
        giveUp();
    } else if (xcb_get_property_value_length(piece.get()) == 0) {
        answered(std::exchange(m_data, {}));
    } else {
        m_data.append(static_cast<const char *>(xcb_get_property_value(piece.get())),
                      xcb_get_property_value_length(piece.get()));
        xcb_flush(m_clipboard->m_connection);
        waitForOwner();
    }
}

void X11ClipboardTransfer::waitForOwner() {
    const qint64 left = transferMilliseconds - m_age.elapsed();
    if (left <= 0)
        giveUp();
    else
        m_ownerLimit.start(int(qMin<qint64>(ownerAnswerMilliseconds, left)));
}

void X11ClipboardTransfer::answered(QByteArray data) {
    m_answered = true;
    finish(std::move(data));
}

void X11ClipboardTransfer::giveUp() {
    finish({});
}

void X11ClipboardTransfer::finish(QByteArray data) {
    release();
    m_data.clear();
    answer(data);
}

// Ends the question. A window whose owner did not answer in full is
// destroyed, so that whatever it sends later goes nowhere and it stops.
void X11ClipboardTransfer::release() {
    m_ownerLimit.stop();
    if (!m_clipboard || !m_window)
        return;
    m_clipboard->m_transfers.remove(m_window);
    if (m_answered) {
        xcb_delete_property(m_clipboard->m_connection, m_window, m_property);
        m_clipboard->m_answeredRequestors.append(m_window);
    } else {
        xcb_destroy_window(m_clipboard->m_connection, m_window);
    }
    xcb_flush(m_clipboard->m_connection);
    m_window = 0;
}
