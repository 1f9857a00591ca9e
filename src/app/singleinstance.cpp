#include "app/singleinstance.h"

#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(lockPath) {
    // Only a dead owner makes the lock stale, never its age: the memo pad
    // runs all day.
    m_lock.setStaleLockTime(0);
}

QString SingleInstance::defaultLockPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/vlpad.lock");
}

bool SingleInstance::acquire() {
    return m_lock.tryLock(0);
}
