#pragma once

// What the process asks of the system before the application is made.
namespace ProcessSetup {

// On Linux: Qt's X11 platform where no other is asked for, since the window
// needs the global pointer position and its own place on the screen, which
// only X11 gives a client (through XWayland on Wayland); and SIGXFSZ and
// SIGPIPE ignored. A file size limit must make a save fail and say so, not
// kill the program with the memo unsaved; so must a write to the X server's
// connection once the server has gone (Qt's network library, which the
// program no longer loads, used to ignore this signal for it): the program
// then ends its own way, with the settings stored and the unsaved text kept.
// On Windows nothing.
void beforeApplication();

} // namespace ProcessSetup
