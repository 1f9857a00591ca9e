#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QString>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The steps with files that the tests share: a file written whole or read
// back, its time set, and what POSIX tells of it.
namespace TestFiles {

// Makes the file at path hold bytes, and nothing else; false where it could
// not be written whole.
inline bool write(const QString &path, QByteArrayView bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes.data(), bytes.size()) == bytes.size();
}

// The bytes of the file at path; missing where it is not there or cannot be
// read.
inline QByteArray read(const QString &path, const QByteArray &missing = {}) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
}

// Sets the file's modification time, as another program or a network
// folder leaves it.
inline bool setModified(const QString &path, const QDateTime &time) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

#ifdef Q_OS_UNIX
// The permission bits of what stands at path (a link followed); 0 where
// nothing does.
inline mode_t modeOf(const QString &path) {
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The inode of the file at path, which tells a file replaced from one
// written in place; 0 where there is none.
inline ino_t inodeOf(const QString &path) {
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

} // namespace TestFiles
