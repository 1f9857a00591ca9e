#include "platform/system/userplaces.h"

#include <QDir>

QString UserPlaces::xdgStateHome(const QString &variable, const QString &home) {
    return QDir::isAbsolutePath(variable) ? variable : home + QStringLiteral("/.local/state");
}
