#pragma once

class QWidget;

// The keyboard back in the memo window when it comes back while the user
// was in another program. Every caller is a way back that the user asked
// for: the corner, a second start, the answer to the program's own box.
// Windows gives the foreground (the window that takes the keys) only to a
// process that the user's last input went to, or that the foreground
// process allowed; on X11 Qt asks the window manager, which decides.
namespace Foreground {

// Called by a second start, which the user just started and so holds the
// foreground: lets the running copy take it when asked to come back. Only
// until the user's next input, and once; so before each request.
void handOver();

// Brings window, shown and activated as Qt activates it, to the
// foreground where the system refused it.
void take(QWidget *window);

} // namespace Foreground
