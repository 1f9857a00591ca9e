#include "app/singleinstance.h"

#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(lockPath) {
    // Only a dead owner makes the lock stale, never its age: the memo pad
    // runs all day.
    m_lock.setStaleLockTime(0);
}

QString SingleInstance::defaultLockPath() {
    // Windows has no runtime folder (Qt gives the home folder): the user's
    // temporary folder is the user's own too.
#ifdef Q_OS_WIN
    const auto folder = QStandardPaths::TempLocation;
#else
    const auto folder = QStandardPaths::RuntimeLocation;
#endif
    return QStandardPaths::writableLocation(folder) + QStringLiteral("/vlpad.lock");
}

bool SingleInstance::acquire() {
    return m_lock.tryLock(0);
}
