#pragma once

#include <QString>
#include <QStringView>

// Reading and writing the memo file whole.
namespace MemoFile {

// The memo text of the file at path; an empty memo where there is no file or
// it cannot be read.
QString load(const QString &path);

// Writes text to path through a temporary file and a rename, so the file is
// always either the old memo or the new one. A symbolic link keeps pointing
// where it did and its target is replaced. Returns the system's reason on
// failure and an empty string on success.
QString save(const QString &path, QStringView text);

} // namespace MemoFile
