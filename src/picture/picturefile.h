#pragma once

#include <QImage>
#include <QString>

namespace PictureFile {

// The picture in the file at path in any format Qt reads; a null image where
// there is none or it cannot be read.
QImage load(const QString &path);

} // namespace PictureFile
