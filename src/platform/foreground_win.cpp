#include "platform/foreground.h"

#include "platform/nativewindow_win.h"

#include <windows.h>

namespace Foreground {

void handOver() {
    // The running copy's process is not known here; any process may take
    // the foreground until the user's next input, which is when the second
    // start's request reaches the running copy.
    AllowSetForegroundWindow(ASFW_ANY);
}

void take(QWidget *window) {
    const HWND handle = nativeWindow(window);
    const HWND foreground = GetForegroundWindow();
    // Qt's activation called SetForegroundWindow, which Windows grants
    // after the program's own box (the user's last input was the program's)
    // and after a second start that handed the foreground over.
    if (!handle || !foreground || foreground == handle)
        return;
    // Refused: the user typed in another program and then rested the
    // pointer in the corner, which gives no input to this one. The corner
    // is the user calling the window back, so the program takes the
    // foreground as the foreground thread itself would: its input state
    // attached to that thread's for the one call. That sends the other
    // program no key (a simulated Alt press would reach it, open its menu
    // bar or end an input method's conversion there) and leaves its focus
    // as Windows leaves it on any change of foreground. A thread that does
    // not answer is not attached to: its queue would make this one wait.
    const DWORD foregroundThread = GetWindowThreadProcessId(foreground, nullptr);
    const DWORD thread = GetCurrentThreadId();
    if (!foregroundThread || foregroundThread == thread || IsHungAppWindow(foreground))
        return;
    if (!AttachThreadInput(thread, foregroundThread, TRUE))
        return; // a program of a higher integrity level: Windows keeps it
    SetForegroundWindow(handle);
    SetFocus(handle);
    AttachThreadInput(thread, foregroundThread, FALSE);
}

} // namespace Foreground
