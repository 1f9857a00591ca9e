#pragma once

#include <QString>

class QFileDevice;

// Has the system put what was written to the open file on the disk before
// it returns: fsync on POSIX, FlushFileBuffers on Windows. QSaveFile does so
// before its rename; Qt gives no such call for a file opened otherwise.
// Returns why it could not, or an empty string.
QString syncToDisk(QFileDevice &file);
