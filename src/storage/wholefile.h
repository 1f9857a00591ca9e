#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file's whole content so that it is never left half written.
namespace WholeFile {

// Writes bytes to path through a temporary file and a rename, so the file is
// always either the old content or the new one. A symbolic link keeps
// pointing where it did and its target is replaced. Returns the system's
// reason on failure and an empty string on success.
QString replace(const QString &path, const QByteArray &bytes);

} // namespace WholeFile
