#pragma once

#include "picture/picturereader.h"
#include "storage/fileversion.h"

#include <QImage>
#include <QString>

// Reading and writing the picture file.
namespace PictureFile {

// The largest picture file that is read: twice the largest picture the
// reader accepts, since even a file that does not compress its pixels is
// smaller.
constexpr qint64 largestFile = qint64(PictureReader::allocationLimitMegabytes) * 2 * 1024 * 1024;

// The picture in the file at path in any format Qt reads, whatever the
// file's name says; a null image where there is none or it cannot be read.
// version is the file that was read: no file where there is none or it
// could not be read. Only a regular file is read.
QImage load(const QString &path, FileVersion &version);

// Writes picture to path as an uncompressed BMP through a temporary file
// and a rename, so the file is always either the old picture or the new one.
// Returns the system's reason on failure and an empty string on success; on
// success written, if given, is the file now.
QString save(const QString &path, const QImage &picture, FileVersion *written = nullptr);

} // namespace PictureFile
