#pragma once

// The window states moved to the platform folder; this stays until the
// window's includes follow.
#include "platform/x11windowstate.h"
