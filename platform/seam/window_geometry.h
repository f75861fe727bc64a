#pragma once
// Seam: where a window is, and the system's caption-zoom animation between two places. Main
// thread only. Any window of the desktop, ours or another program's; a handle that is no
// longer a window reads as an empty rectangle and is otherwise ignored.
#include <optional>
#include <string>

#include "platform/seam/window_search.h"

namespace zv::os {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// IsWindow.
bool IsWindow(WindowHandle window);

// FindWindowEx(parent, no child after, className, any title): the first child of the class;
// 0 when none.
WindowHandle FindChildWindow(WindowHandle parent, const std::string& className);

// GetWindowRect: screen coordinates, also of a hidden window (its last place).
Rect GetWindowRect(WindowHandle window);

// DrawAnimatedRects(window, IDANI_CAPTION, from, to).
void DrawCaptionAnimation(WindowHandle window, Rect from, Rect to);

// ShowWindow(window, SW_HIDE).
void HideWindow(WindowHandle window);

// IsWindowVisible.
bool IsWindowVisible(WindowHandle window);

}  // namespace zv::os
