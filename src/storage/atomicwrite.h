#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <optional>

// Replaces the file at path with bytes through a temporary file beside it and
// a rename, so the file is always either what it was or bytes, whole. A
// symbolic link keeps pointing where it did and its target is replaced; the
// target's permissions are kept. Refuses to replace anything but a regular
// file. Where the folder refuses the temporary file for lack of permission
// but the file itself may be written, it is written in place instead, which
// keeps it whole only if the write succeeds. permissions, where given, are the
// new file's, whatever it replaces and whatever the umask. Returns the reason
// on failure and an empty string on success.
QString writeFileAtomically(const QString &path, QByteArrayView bytes,
                            std::optional<QFileDevice::Permissions> permissions = {});
