#include "platform/system/filesync.h"

#include <QFileDevice>
#include <io.h>
#include <windows.h>

QString syncToDisk(QFileDevice &file) {
    // Qt's descriptor of the file stands for its handle (_commit's way).
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !FlushFileBuffers(handle))
        return qt_error_string();
    return {};
}
