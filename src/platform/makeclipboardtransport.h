#pragma once

#include "platform/clipboardtransport.h"

#include <memory>

// The clipboard of the platform that the program runs on: on X11 the X
// server's, asked over a connection of its own; on Windows the system's,
// read on a thread of its own; elsewhere, or where the X11 connection cannot
// be opened, Qt's. Made once, after the application.
std::unique_ptr<ClipboardTransport> makeClipboardTransport();
