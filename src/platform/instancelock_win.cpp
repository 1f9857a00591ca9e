#include "platform/instancelock.h"
#include "platform/userobject_win.h"

#include <QMutex>
#include <QSet>

namespace {

// A mutex belongs to a thread, and the thread that owns it may take it
// again: the names that this process holds are kept here, so that a second
// lock of a name in this process is refused as one in another process is.
// The system compares names without case.
QMutex heldHereGuard;
QSet<QString> &heldHere() {
    static QSet<QString> names;
    return names;
}

} // namespace

// The owned mutex; the system gives it up when the owner's thread ends,
// and makes the next taker's wait answer that it was abandoned.
class InstanceLock::Held {
public:
    Held(HANDLE mutex, const QString &key)
        : m_mutex(mutex)
        , m_key(key) {}
    ~Held() {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
        const QMutexLocker locker(&heldHereGuard);
        heldHere().remove(m_key);
    }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

private:
    HANDLE m_mutex;
    QString m_key;
};

InstanceLock::InstanceLock(const QString &name)
    : m_name(name) {}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::defaultName() {
    return UserObject::sessionName(QStringLiteral("instance"));
}

InstanceLock::Result InstanceLock::acquire() {
    if (m_held)
        return Taken;
    const QString key = m_name.toCaseFolded();
    const QMutexLocker locker(&heldHereGuard);
    if (heldHere().contains(key))
        return HeldElsewhere;
    UserObject::UserOnly userOnly;
    HANDLE mutex = CreateMutexW(userOnly.attributes(), FALSE, UserObject::nativeName(m_name));
    if (!mutex) {
        const DWORD error = GetLastError();
        // There, and not the user's to open: made by a copy of the user's
        // that runs with other rights.
        if (error == ERROR_ACCESS_DENIED)
            return HeldElsewhere;
        m_error = m_name + QStringLiteral(": ") + qt_error_string(int(error));
        return Unavailable;
    }
    switch (WaitForSingleObject(mutex, 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED: // its owner ended without letting it go
        heldHere().insert(key);
        m_held = std::make_unique<Held>(mutex, key);
        return Taken;
    case WAIT_TIMEOUT:
        CloseHandle(mutex);
        return HeldElsewhere;
    default:
        m_error = m_name + QStringLiteral(": ") + qt_error_string(int(GetLastError()));
        CloseHandle(mutex);
        return Unavailable;
    }
}

QString InstanceLock::errorString() const {
    return m_error;
}
