/*
 * Thin wrappers over window queries and effects for WindowHandle values: whether a window exists,
 * finding a child by class, the screen rectangle, the caption animation between two rectangles,
 * hiding, and visibility.
 */
#include "platform/seam/window_geometry.h"

#include "platform/win32/win32.h"

namespace zv::os {

bool IsWindow(WindowHandle window) { return ::IsWindow(win32::Hwnd(window)) != FALSE; }

WindowHandle FindChildWindow(WindowHandle parent, const std::string& className) {
    // Returns the first direct child of that class, or 0 when there is none.
    return win32::Raw(::FindWindowExA(win32::Hwnd(parent), nullptr, className.c_str(), nullptr));
}

Rect GetWindowRect(WindowHandle window) {
    RECT r{};
    // An all-zero rectangle when the call fails.
    if (!::GetWindowRect(win32::Hwnd(window), &r)) return {};
    return {r.left, r.top, r.right, r.bottom};
}

void DrawCaptionAnimation(WindowHandle window, Rect from, Rect to) {
    RECT a{from.left, from.top, from.right, from.bottom};
    RECT b{to.left, to.top, to.right, to.bottom};
    ::DrawAnimatedRects(win32::Hwnd(window), IDANI_CAPTION, &a, &b);
}

void HideWindow(WindowHandle window) { ::ShowWindow(win32::Hwnd(window), SW_HIDE); }

bool IsWindowVisible(WindowHandle window) { return ::IsWindowVisible(win32::Hwnd(window)) != FALSE; }

}  // namespace zv::os
