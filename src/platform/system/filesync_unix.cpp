#include "platform/system/filesync.h"

#include <QFileDevice>
#include <cerrno>
#include <unistd.h>

QString syncToDisk(QFileDevice &file) {
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
    return {};
}
