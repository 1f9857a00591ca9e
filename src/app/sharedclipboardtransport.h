#pragma once

#include "platform/clipboardtransport.h"

// The clipboard transport that the picture commands and the corner watch
// share, made on first use and deleted with the application. It stands in
// until the application builds those subsystems itself and hands them the
// transport that it makes at start.
ClipboardTransport &sharedClipboardTransport();
