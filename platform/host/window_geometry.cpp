/*
 * Answers window geometry and visibility queries from the host's window list through
 * FindWindowData: an unknown handle gives an empty rectangle and no visibility, and HideWindow
 * ignores it. Caption animations are logged with both rectangles, and the test helpers add child
 * windows, set rectangles and screen size, and read state back through the same calls.
 */
#include "platform/host/host_state.h"
#include "platform/seam/window_geometry.h"

namespace zv::os {

using host::detail::FindWindowData;
using host::detail::Lower;
using host::detail::S;

bool IsWindow(WindowHandle window) { return FindWindowData(window) != nullptr; }

WindowHandle FindChildWindow(WindowHandle parent, const std::string& className) {
    // A parent of 0 returns 0 without searching.
    if (!parent) return 0;
    // The first child in list order whose class matches, ignoring case, is returned.
    for (const auto& w : S().windows)
        if (w.parent == parent && Lower(w.className) == Lower(className)) return w.handle;
    return 0;
}

Rect GetWindowRect(WindowHandle window) {
    auto* w = FindWindowData(window);
    return w ? w->rect : Rect{};
}

void DrawCaptionAnimation(WindowHandle window, Rect from, Rect to) {
    S().animations.push_back({window, from, to});
    auto* w = FindWindowData(window);
    // Logged even for an unknown window, with an empty title.
    host::detail::Record("animate " + (w ? w->title : std::string()));
}

void HideWindow(WindowHandle window) {
    auto* w = FindWindowData(window);
    if (!w) return;
    w->visible = false;
    host::detail::Record("hide " + w->title);
}

bool IsWindowVisible(WindowHandle window) {
    auto* w = FindWindowData(window);
    return w && w->visible;
}

}  // namespace zv::os

namespace zv::host {

using detail::FindWindowData;
using detail::S;

os::WindowHandle AddChildWindow(os::WindowHandle parent, const std::string& className, const std::string& title) {
    os::WindowHandle child = AddWindow(className, title);
    // Setting the parent takes the child out of the top-level windows that FindWindow and
    // EnumWindows search.
    FindWindowData(child)->parent = parent;
    return child;
}

void SetWindowRect(os::WindowHandle window, os::Rect rect) {
    if (auto* w = FindWindowData(window)) w->rect = rect;
}
os::Rect WindowRect(os::WindowHandle window) { return os::GetWindowRect(window); }
bool WindowVisible(os::WindowHandle window) { return os::IsWindowVisible(window); }
bool WindowExists(os::WindowHandle window) { return FindWindowData(window) != nullptr; }
void SetScreenSize(os::Size size) { S().screen = size; }
std::vector<Animation> Animations() { return S().animations; }

}  // namespace zv::host
