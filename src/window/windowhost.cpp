#include "window/windowhost.h"

void WindowHost::whileHidden(const std::function<void()> &prompt) {
    hideWindow();
    prompt();
    if (!isUnloaded())
        showAgain();
}
