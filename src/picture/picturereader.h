#pragma once

#include <QImage>

class QIODevice;

// Reading a picture from the file or the clipboard.
namespace PictureReader {

// The largest picture accepted, in megabytes of decoded pixels. A full shot
// of two 8K screens side by side (15360 x 4320 at 4 bytes, 253 MB) still
// fits, while a file whose header claims a picture of gigabytes, a few bytes
// that would inflate to fill the memory, is refused before anything is
// allocated. The pane holds the picture once and a save adds its BMP at most
// once more.
inline constexpr int allocationLimitMegabytes = 256;

// The picture that device holds, in any format Qt reads, told by its
// content rather than by a file name; a null image where it holds none, it
// cannot be read, or it is larger than the limit.
QImage read(QIODevice *device);

} // namespace PictureReader
