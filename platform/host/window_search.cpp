/*
 * Searches the host's top-level windows: FindWindow returns the first whose class and title, where
 * given, match without regard to case, and EnumWindows calls back for each until the callback
 * returns false. Each search is counted and then runs a hook a test may set, which can change the
 * windows before the next search.
 */
#include <cstring>

#include "platform/host/host_state.h"
#include "platform/seam/window_search.h"

namespace zv::os {

using host::detail::Lower;
using host::detail::S;

namespace {
void AfterSearch() {
    auto& s = S();
    ++s.windowSearches;
    if (s.windowSearchHook) s.windowSearchHook();
}
}  // namespace

WindowHandle FindWindow(const std::optional<std::string>& className, const std::optional<std::string>& title) {
    WindowHandle found = 0;
    for (const auto& w : S().windows) {
        if (w.parent) continue;  // top-level windows only
        if (className && Lower(*className) != Lower(w.className)) continue;
        if (title && Lower(*title) != Lower(w.title)) continue;
        found = w.handle;
        break;
    }
    AfterSearch();
    return found;
}

void EnumWindows(const std::function<bool(WindowHandle)>& callback) {
    // Handles are collected first, so the callback may add or remove windows without disturbing
    // the loop.
    std::vector<WindowHandle> handles;
    for (const auto& w : S().windows)
        if (!w.parent) handles.push_back(w.handle);
    for (WindowHandle h : handles)
        if (!callback(h)) break;
    AfterSearch();
}

int GetWindowText(WindowHandle window, char* buffer, int maxCount) {
    // An unknown or unreadable window gives 0 and an empty buffer; the title is cut to maxCount
    // minus one, so "Player" with maxCount 4 gives "Pla" and returns 3.
    if (maxCount <= 0) return 0;
    buffer[0] = 0;
    for (const auto& w : S().windows) {
        if (w.handle != window || !w.readable) continue;
        size_t n = std::min(w.title.size(), static_cast<size_t>(maxCount - 1));
        std::memcpy(buffer, w.title.data(), n);
        buffer[n] = 0;
        return static_cast<int>(n);
    }
    return 0;
}

}  // namespace zv::os
