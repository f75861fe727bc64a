#pragma once
// Seam: other programs' top-level windows. Main thread only. Nothing here fails: a window
// that is gone simply is not found, and its title reads as nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zv::os {

using WindowHandle = std::uintptr_t;  // 0 is "no window"

// FindWindowA: the first top-level window with this class and/or title; nullopt means
// "any". Titles compare without regard to case, as the system does.
WindowHandle FindWindow(const std::optional<std::string>& className,
                        const std::optional<std::string>& title);

// EnumWindows over every top-level window, visible or hidden, in the system's order. The
// callback returns false to stop early.
void EnumWindows(const std::function<bool(WindowHandle)>& callback);

// GetWindowTextA: copies at most maxCount - 1 characters and a zero into buffer and
// returns the number of characters copied; 0 when the title is empty or unreadable.
int GetWindowText(WindowHandle window, char* buffer, int maxCount);

}  // namespace zv::os
