#include "platform/foreground.h"

// Qt's activation asks the window manager (_NET_ACTIVE_WINDOW, with the
// time of the user's last input to the program), which gives the keyboard
// or not by its own rules: nothing is to be handed over or forced.
namespace Foreground {

void handOver() {}

void take(QWidget *) {}

} // namespace Foreground
