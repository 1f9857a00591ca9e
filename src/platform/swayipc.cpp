#include "platform/swayipc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char magic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr uint32_t runCommand = 0;
// sway answers at once; a sway that hangs never holds the window long.
constexpr int answerMs = 500;

class Socket {
public:
    explicit Socket(int fd)
        : m_fd(fd) {}
    ~Socket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool sendAll(int fd, const QByteArray &bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

bool receiveAll(int fd, char *into, size_t bytes) {
    size_t got = 0;
    while (got < bytes) {
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, answerMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::recv(fd, into + got, bytes - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

} // namespace

namespace SwayIpc {

bool available() {
    return !qEnvironmentVariableIsEmpty("SWAYSOCK");
}

bool run(const QByteArray &commands) {
    const QByteArray path = qgetenv("SWAYSOCK");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0 ||
        ::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return false;

    // The header: the magic, then the payload's length and the message's
    // type, each a 32-bit number in the machine's own byte order.
    QByteArray message(magic, sizeof(magic));
    const uint32_t header[] = {uint32_t(commands.size()), runCommand};
    message.append(reinterpret_cast<const char *>(header), sizeof(header));
    message.append(commands);
    if (!sendAll(socket.fd(), message))
        return false;

    char replyHeader[sizeof(magic) + sizeof(header)];
    if (!receiveAll(socket.fd(), replyHeader, sizeof(replyHeader)) ||
        std::memcmp(replyHeader, magic, sizeof(magic)) != 0)
        return false;
    uint32_t length = 0;
    std::memcpy(&length, replyHeader + sizeof(magic), sizeof(length));
    if (length > 1 << 20)
        return false;
    QByteArray reply(qsizetype(length), Qt::Uninitialized);
    if (!receiveAll(socket.fd(), reply.data(), length))
        return false;

    // One answer for each command: [{"success": true}, ...].
    const QJsonArray answers = QJsonDocument::fromJson(reply).array();
    if (answers.isEmpty())
        return false;
    for (const QJsonValue &answer : answers) {
        if (!answer.toObject().value(QLatin1String("success")).toBool())
            return false;
    }
    return true;
}

} // namespace SwayIpc
