#pragma once

class MemoWindow;
struct WindowModel;

// The Change handlers of the size bar, the split bar and the font bar. Each
// runs whenever its bar's value has changed, by the user or by code, and
// looks at nothing but the bars and the controls it lays out: the text or
// picture mode plays no part.
namespace Layout {

// The main memo fit against the window's current client area.
void fitMainMemo(MemoWindow &window);

// The size bar: the window's outer size for the size step, the main memo fit
// against the new client area, then the split layout.
void onSizeBarChange(MemoWindow &window);

// The split bar: the memos laid out for the split mode.
void onSplitBarChange(MemoWindow &window);

// The font bar: the main memo's font size from the bar, then the sub memo's
// from what the main memo's font reports. Only the size changes.
void onFontBarChange(const WindowModel &model);

} // namespace Layout
