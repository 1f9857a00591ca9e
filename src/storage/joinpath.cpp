#include "storage/joinpath.h"

QString joinPath(const QString &dir, const QString &name, QChar separator) {
    if (!dir.isEmpty() && dir.back() == separator)
        return dir + name;
    return dir + separator + name;
}
