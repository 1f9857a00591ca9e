#pragma once

#include <windows.h>

class QWidget;

// The window's handle, where Qt shows it through Windows; null elsewhere,
// as on the offscreen platform of the tests, whose window ids are counters:
// Windows takes a small number for a window of whichever program has that
// handle, and a call that changes it waits for that program to answer.
HWND nativeWindow(QWidget *window);
