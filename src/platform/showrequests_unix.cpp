#include "platform/showrequests.h"

#include "platform/system/privatefolder.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// What a second start sends before it ends the connection. Anything else
// is not ours and is ignored.
constexpr QByteArrayView showMessage = "vlpad show 1\n";
// A sender that neither finishes nor goes is dropped this long after it
// came.
constexpr int senderTimeoutMs = 2000;
// How long a second start waits to connect, to send and for the running
// copy to hang up; it answers at once unless it is busy starting or ending.
constexpr int requestTimeoutMs = 2000;
// Senders served at once; one more is dropped as soon as it is accepted,
// so a flood of silent ones holds a handful of descriptors.
constexpr int sendersAtOnce = 8;
// Connections that the system keeps waiting until they are accepted.
constexpr int pendingConnections = 16;
// Accepted in one turn of the event loop at most, so that a flood leaves
// the window its turns.
constexpr int acceptsPerTurn = 64;
// How soon an accept that failed for want of descriptors is tried again,
// unless a sender frees one first.
constexpr int acceptRetryMs = 500;

enum Trouble { TooMany, AcceptFailed, OtherUser, NotOurs, Silent, troubleKinds };

QString systemError(const QString &what, int error) {
    return what + QStringLiteral(": ") + qt_error_string(error);
}

bool socketAddress(const QString &name, sockaddr_un *address) {
    const QByteArray path = QFile::encodeName(name);
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), path.size());
    return true;
}

bool fromThisUser(int fd) {
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

bool sendAll(int fd, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes = bytes.sliced(sent);
    }
    return true;
}

// One accepted connection, read as it comes until it is ours, is not, or
// has taken too long.
class Sender : public QObject {
public:
    enum class Verdict { Ours, NotOurs, Silent };

    Sender(int fd, std::function<void(Verdict)> done, QObject *parent)
        : QObject(parent)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
        , m_done(std::move(done)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Sender::readSome);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { finish(Verdict::Silent); });
        m_deadline.start(senderTimeoutMs);
    }
    ~Sender() override { close(); }
    Sender(const Sender &) = delete;
    Sender &operator=(const Sender &) = delete;

private:
    void readSome() {
        // No more than the message and one byte: a sender of endless bytes
        // costs nothing, and the byte after the message must be its end.
        char buffer[showMessage.size() + 1];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer - size_t(m_received.size()), 0);
        if (got < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                finish(Verdict::NotOurs);
            return;
        }
        if (got == 0) {
            finish(m_received == showMessage ? Verdict::Ours : Verdict::NotOurs);
            return;
        }
        m_received.append(buffer, got);
        if (!showMessage.startsWith(m_received))
            finish(Verdict::NotOurs);
    }

    void finish(Verdict verdict) {
        close();
        deleteLater();
        m_done(verdict);
    }

    void close() {
        if (m_fd < 0)
            return;
        m_notifier.setEnabled(false);
        m_deadline.stop();
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QTimer m_deadline;
    QByteArray m_received;
    std::function<void(Verdict)> m_done;
};

} // namespace

// The listening socket, which stays open for as long as the copy runs.
class ShowRequests::Listener : public QObject {
public:
    Listener(int fd, const QByteArray &path, ShowRequests *owner)
        : m_fd(fd)
        , m_path(path)
        , m_owner(owner)
        , m_notifier(fd, QSocketNotifier::Read) {
        struct stat status;
        if (::lstat(path.constData(), &status) == 0)
            m_socketFile = {status.st_dev, status.st_ino};
        connect(&m_notifier, &QSocketNotifier::activated, this, &Listener::acceptSome);
        m_retry.setSingleShot(true);
        m_retry.setInterval(acceptRetryMs);
        connect(&m_retry, &QTimer::timeout, this, [this] {
            m_notifier.setEnabled(true);
            acceptSome();
        });
    }

    ~Listener() override {
        m_notifier.setEnabled(false);
        ::close(m_fd);
        // The socket file goes with the copy, unless another one's is there.
        struct stat status;
        if (::lstat(m_path.constData(), &status) == 0 &&
            std::pair(status.st_dev, status.st_ino) == m_socketFile)
            ::unlink(m_path.constData());
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

private:
    void acceptSome() {
        for (int i = 0; i < acceptsPerTurn; ++i) {
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) {
                const int error = errno;
                if (error == EAGAIN || error == EWOULDBLOCK)
                    return;
                if (error == EINTR || error == ECONNABORTED || error == EPROTO)
                    continue; // that one sender is gone
                // No descriptor left (EMFILE, ENFILE) or no memory: the
                // sender waits in the queue, which would wake the loop again
                // at once. The socket stays open; accepting waits until a
                // sender is done with its descriptor, or a while.
                tellOnce(AcceptFailed,
                         systemError(QStringLiteral("Show requests: a second start cannot be "
                                                    "accepted now, tried again every %1 ms")
                                         .arg(acceptRetryMs),
                                     error));
                m_notifier.setEnabled(false);
                m_retry.start();
                return;
            }
            if (!fromThisUser(fd)) {
                ::close(fd);
                tellOnce(OtherUser, QStringLiteral("Show requests: a sender of another user, or "
                                                   "one that cannot be told, was dropped"));
            } else if (m_senders >= sendersAtOnce) {
                ::close(fd);
                tellOnce(TooMany, QStringLiteral("Show requests: more than %1 senders at once; "
                                                 "those beyond were dropped")
                                      .arg(sendersAtOnce));
            } else {
                ++m_senders;
                new Sender(
                    fd, [this](Sender::Verdict verdict) { senderDone(verdict); }, this);
            }
        }
    }

    void senderDone(Sender::Verdict verdict) {
        --m_senders;
        if (m_retry.isActive()) {
            m_retry.stop();
            m_notifier.setEnabled(true);
        }
        switch (verdict) {
        case Sender::Verdict::Ours:
            emit m_owner->showRequested();
            break;
        case Sender::Verdict::NotOurs:
            tellOnce(NotOurs, QStringLiteral("Show requests: a sender that sent something other "
                                             "than a show request was dropped"));
            break;
        case Sender::Verdict::Silent:
            tellOnce(Silent, QStringLiteral("Show requests: a sender that sent no whole request "
                                            "within %1 ms was dropped")
                                 .arg(senderTimeoutMs));
            break;
        }
    }

    void tellOnce(Trouble kind, const QString &what) {
        if (m_told[kind])
            return;
        m_told[kind] = true;
        emit m_owner->trouble(what);
    }

    int m_fd;
    QByteArray m_path;
    std::pair<dev_t, ino_t> m_socketFile = {0, 0};
    ShowRequests *m_owner;
    QSocketNotifier m_notifier;
    QTimer m_retry;
    int m_senders = 0;
    bool m_told[troubleKinds] = {};
};

ShowRequests::ShowRequests(QObject *parent)
    : QObject(parent) {}

ShowRequests::~ShowRequests() = default;

QString ShowRequests::defaultName() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/vlpad/show");
}

bool ShowRequests::listen(const QString &name) {
    m_listener.reset();
    sockaddr_un address;
    if (!socketAddress(name, &address)) {
        m_error = name + QStringLiteral(": too long a path for a socket");
        return false;
    }
    // The socket's folder, for the user alone, since the system checks the
    // folder's mode before the socket's.
    m_error = makePrivateFolder(name.left(name.lastIndexOf(u'/')));
    if (!m_error.isEmpty())
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = systemError(name, errno);
        return false;
    }
    // Whatever is there is in nobody's use: the lock's holder alone listens.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, pendingConnections) != 0) {
        m_error = systemError(name, errno);
        ::close(fd);
        return false;
    }
    m_listener = std::make_unique<Listener>(fd, QByteArray(address.sun_path), this);
    return true;
}

QString ShowRequests::errorString() const {
    return m_error;
}

bool ShowRequests::request(const QString &name) {
    sockaddr_un address;
    if (!socketAddress(name, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // On a Unix socket the send timeout bounds the connect too, which
    // waits while the running copy's queue is full.
    const timeval timeout = {requestTimeoutMs / 1000, (requestTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    bool taken = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        sendAll(fd, showMessage) && ::shutdown(fd, SHUT_WR) == 0) {
        // The running copy hangs up once it has read the message and its end.
        char byte;
        ssize_t got;
        do
            got = ::recv(fd, &byte, 1, 0);
        while (got < 0 && errno == EINTR);
        taken = got == 0;
    }
    ::close(fd);
    return taken;
}
