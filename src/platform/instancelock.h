#pragma once

#include <QString>
#include <memory>

// The lock that lets one memo pad run per user. The system holds it for the
// process and drops it when the process ends, however it ends (a crash, a
// kill, a reboot), so nothing that a copy leaves behind blocks a later start
// and no process id is ever compared. On Linux a flock() on a file in the
// user's runtime folder, on a descriptor kept open for the life of the
// process and closed on exec; the file stays and is simply locked again. On
// Windows a mutex named for the user in the user's session, which the
// system gives up when its owner dies.
class InstanceLock {
public:
    enum Result {
        Taken,
        // Another holder has it: a running copy.
        HeldElsewhere,
        // The lock could not be made at all (errorString() says why), which
        // says nothing about another copy.
        Unavailable,
    };

    // name: the lock file's path on Linux; on Windows the mutex's name (any
    // text without a backslash, or "Local\" and such a text).
    explicit InstanceLock(const QString &name);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // The user's lock: $XDG_RUNTIME_DIR/vlpad.lock; on Windows the mutex of
    // the user's session named for the user's security identifier.
    static QString defaultName();

    // Takes the lock without waiting, and holds it until this object goes.
    // While one InstanceLock holds a name, no other takes it, in this
    // process or another.
    Result acquire();
    QString errorString() const;

private:
    class Held;

    QString m_name;
    QString m_error;
    std::unique_ptr<Held> m_held;
};
