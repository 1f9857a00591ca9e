#pragma once

#include "platform/system/filefacts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// What the program knows of a file it read or wrote, to tell later whether
// someone else changed it since: the file's stamp (size, modification time,
// and where the system has them, device and inode) and a digest of its
// bytes. A change that leaves the same bytes is no change.
class FileVersion {
public:
    // No file.
    FileVersion() = default;
    // The file with stamp, which held bytes.
    FileVersion(const FileStamp &stamp, QByteArrayView bytes);

    // The file at path as it is now, read whole (WholeFile::read); nullopt
    // where it is there but cannot be read, or is larger than sizeLimit
    // bytes, which are never read.
    static std::optional<FileVersion> read(const QString &path, qint64 sizeLimit);

    bool exists() const { return m_stamp.exists; }
    const FileStamp &stamp() const { return m_stamp; }
    // The same bytes, whatever the stamps say.
    bool sameBytes(const FileVersion &other) const;

    // Whether the file at path may hold other bytes than this version did.
    // Only the stamp is looked at: the same stamp is taken for the same
    // bytes, as where the system tells of every change.
    bool stampDiffers(const QString &path) const { return FileStamp::of(path) != m_stamp; }
    enum class Change { None, Changed, Unreadable };
    // Whether the file at path holds other bytes than this version did,
    // where the stamp alone cannot be trusted (a network folder whose times
    // are coarse): a file of another size has changed; one of the same size
    // is read and its bytes compared. No file now is no change: there is
    // nothing to overwrite. One larger than sizeLimit cannot be read.
    Change changeOnDisk(const QString &path, qint64 sizeLimit) const;

private:
    FileStamp m_stamp;
    qsizetype m_length = 0;
    size_t m_digest = 0;
};

// A file read whole, as the memo file and the picture file are, with the
// version it was read at.
struct WholeFile {
    enum class Outcome { Read, NoFile, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::NoFile;
    QByteArray bytes = {};
    // The file that was read; no file where none was read.
    FileVersion version = {};
    // TooLarge: the size that was refused. Failed: the system's reason.
    qint64 size = 0;
    QString failure = {};

    // The file at path: its stamp taken before its bytes, so that a change
    // while they are read shows as a stamp that differs next time. Only a
    // regular file is opened (a device has no end, a pipe waits for a
    // writer), and none larger than sizeLimit bytes is read: its size is
    // judged before a byte of it is read, and again once it is open and
    // once it was read, as it may have grown meanwhile.
    static WholeFile read(const QString &path, qint64 sizeLimit);
};
