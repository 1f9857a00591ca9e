// A program that owns the Windows clipboard for the clipboard tests, in one
// of the ways real owners do:
//   windowsclipboardowner now      a 2 x 1 picture put on the clipboard whole
//   windowsclipboardowner later    the picture offered, made when asked
//   windowsclipboardowner hangs    the picture offered, and the owner hangs
//                                  when asked for it, as a busy program does
// It owns the clipboard until it is killed.
#include <cstring>
#include <cwchar>
#include <windows.h>

namespace {

enum class Mode { Now, Later, Hangs };
Mode mode = Mode::Now;

// Two pixels, blue and red, as a bottom-up 24-bit DIB.
HGLOBAL picture() {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = 2;
    header.biHeight = 1;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const unsigned char pixels[8] = {0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00};
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof header + sizeof pixels);
    auto *bytes = static_cast<unsigned char *>(GlobalLock(memory));
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + sizeof header, pixels, sizeof pixels);
    GlobalUnlock(memory);
    return memory;
}

LRESULT CALLBACK ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_RENDERFORMAT:
        if (mode == Mode::Hangs)
            Sleep(INFINITE);
        SetClipboardData(UINT(wParam), picture());
        return 0;
    case WM_RENDERALLFORMATS:
    case WM_DESTROYCLIPBOARD:
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"later") == 0)
        mode = Mode::Later;
    else if (argc == 2 && std::wcscmp(argv[1], L"hangs") == 0)
        mode = Mode::Hangs;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ownerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ClipboardOwner";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"ClipboardOwner", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
    while (!OpenClipboard(window))
        Sleep(10);
    EmptyClipboard();
    // A null handle offers the format and makes it when asked for.
    SetClipboardData(CF_DIB, mode == Mode::Now ? picture() : nullptr);
    CloseClipboard();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
