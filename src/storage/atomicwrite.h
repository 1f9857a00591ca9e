#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <optional>

// Replaces the file at path with bytes through a temporary file beside it and
// a rename, so the file is always either what it was or bytes, whole. A
// symbolic link keeps pointing where it did and its target is replaced; the
// target's permissions are kept. Refuses to replace anything but a regular
// file. Returns the reason on failure and an empty string on success.
// permissions, where given, are the new file's, whatever it replaces and
// whatever the umask.
QString writeFileAtomically(const QString &path, QByteArrayView bytes,
                            std::optional<QFileDevice::Permissions> permissions = {});
