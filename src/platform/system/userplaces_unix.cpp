#include "platform/system/userplaces.h"

#include <QDir>

QString UserPlaces::stateHome() {
    return xdgStateHome(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
}

bool UserPlaces::settingsInRegistry() {
    return false;
}
