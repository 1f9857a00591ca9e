#pragma once

#include <QString>

class QTimer;
class UserPrompts;
class WindowHost;

namespace Away {

// What the explained away tells, its lines joined by CR LF.
QString explanation();

// Hides the window and tells how to bring it back. The corner watch rests
// while the notice is open, so a pointer in the corner cannot show the window
// behind it, and ticks again a full interval after the notice is closed.
void explain(WindowHost &window, QTimer *cornerTimer, UserPrompts &prompts);

} // namespace Away
