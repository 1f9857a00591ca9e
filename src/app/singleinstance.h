#pragma once

#include <QLockFile>
#include <QString>

// One running memo pad per user. The lock holds the owner's process id, so a
// lock left by a copy that crashed or was killed is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString &lockPath);

    // The lock in the user's runtime folder.
    static QString defaultLockPath();

    // False when another running copy holds the lock.
    bool acquire();

private:
    QLockFile m_lock;
};
