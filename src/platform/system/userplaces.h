#pragma once

#include <QString>

// Where the system keeps a user's own files and settings, as its habits
// have it.
namespace UserPlaces {

// The folder of the user's state that is kept between runs on this machine
// alone: on Windows the local application data (%LOCALAPPDATA%), which a
// roaming profile leaves behind; elsewhere xdgStateHome() of this process's
// environment and home.
QString stateHome();
// The XDG base directories' rule: $XDG_STATE_HOME where it is an absolute
// path, else ~/.local/state.
QString xdgStateHome(const QString &variable, const QString &home);

// Whether the system keeps a user's settings in its registry (Windows)
// rather than in files of the user's configuration folder.
bool settingsInRegistry();

} // namespace UserPlaces
