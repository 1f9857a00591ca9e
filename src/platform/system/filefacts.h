#pragma once

#include <QString>
#include <QtGlobal>

// What the system tells of a file without opening it, a symbolic link
// followed to its target.

// The file's stamp: its size, its modification time and, where the system
// has them, its device and inode, which tell a file from another one put in
// its place.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;

    // The file at path now.
    static FileStamp of(const QString &path);
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// What stands at a path: a pipe or a device is never opened to be read
// whole, as it may make the reader wait or have no end.
enum class FileKind { None, Regular, Folder, Pipe, Device, Socket, Other };
FileKind fileKindOf(const QString &path);
