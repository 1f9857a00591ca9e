#include "platform/system/userplaces.h"

#include <QStandardPaths>

QString UserPlaces::stateHome() {
    // %LOCALAPPDATA%, which stays on the machine, unlike a roaming profile.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool UserPlaces::settingsInRegistry() {
    return true;
}
