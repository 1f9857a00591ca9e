#include "platform/instancelock.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The open descriptor that holds the lock; closing it, or the process
// ending, lets it go.
class InstanceLock::Held {
public:
    explicit Held(int fd)
        : m_fd(fd) {}
    ~Held() { ::close(m_fd); }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

private:
    int m_fd;
};

InstanceLock::InstanceLock(const QString &name)
    : m_name(name) {}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::defaultName() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/vlpad.lock");
}

InstanceLock::Result InstanceLock::acquire() {
    if (m_held)
        return Taken;
    // Read-only is enough for flock(), so a file left with any mode of the
    // user's is locked all the same. Its contents mean nothing, and it is
    // never removed: a copy that removed it while a later one opened it
    // would let a third make a new file and lock that one too.
    const QByteArray path = QFile::encodeName(m_name);
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = m_name + QStringLiteral(": ") + qt_error_string(errno);
        return Unavailable;
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return HeldElsewhere;
        m_error = m_name + QStringLiteral(": ") + qt_error_string(error);
        return Unavailable;
    }
    m_held = std::make_unique<Held>(fd);
    return Taken;
}

QString InstanceLock::errorString() const {
    return m_error;
}
