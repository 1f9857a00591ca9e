#include "app/unexpectedexit.h"

#include <cstdlib>
#include <utility>

namespace {

// The one armed UnexpectedExit: a plain pointer, so that nothing of it is
// destroyed among the static objects on the way out.
UnexpectedExit *armed = nullptr;

} // namespace

UnexpectedExit::UnexpectedExit(std::function<void()> onExit)
    : m_onExit(std::move(onExit)) {
    static const bool registered = std::atexit(&UnexpectedExit::runArmed) == 0;
    if (registered)
        armed = this;
}

UnexpectedExit::~UnexpectedExit() {
    if (armed == this)
        armed = nullptr;
}

void UnexpectedExit::runArmed() {
    if (UnexpectedExit *exit = std::exchange(armed, nullptr))
        exit->m_onExit();
}
