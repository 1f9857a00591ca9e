#include "platform/system/privatefolder.h"

#include <QDir>
#include <QFileInfo>

QString makePrivateFolder(const QString &path) {
    // Qt makes the folder with an access list that grants the user alone,
    // and the files made in it inherit it.
    if (!QFileInfo(path).isDir() &&
        !QDir().mkdir(path,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return QStringLiteral("Cannot make the folder %1").arg(path);
    return {};
}
