#pragma once

#include <functional>

// Runs a function when the program is ended by exit() from inside the event
// loop, as Qt's xcb plugin does when the connection to the X server breaks
// (logout, a crashed server): then no destructor of main()'s objects runs,
// only the functions registered with std::atexit. While an UnexpectedExit
// lives, its function runs then; once it is gone (a normal end), nothing
// does. The function runs after the static objects built since the first
// UnexpectedExit have been destroyed, so it should touch no more than what
// was in use before: arm it once the program is running.
class UnexpectedExit {
public:
    explicit UnexpectedExit(std::function<void()> onExit);
    ~UnexpectedExit();
    UnexpectedExit(const UnexpectedExit &) = delete;
    UnexpectedExit &operator=(const UnexpectedExit &) = delete;

private:
    static void runArmed();

    std::function<void()> m_onExit;
};
