/*
 * Wraps the ANSI Win32 window lookups for the os seam, converting between WindowHandle and HWND
 * with win32::Raw and win32::Hwnd; EnumWindows bridges a std::function to the system's C callback
 * through EnumThunk.
 */
#include "platform/seam/window_search.h"

#include "platform/win32/win32.h"

namespace zv::os {

WindowHandle FindWindow(const std::optional<std::string>& className, const std::optional<std::string>& title) {
    return win32::Raw(::FindWindowA(className ? className->c_str() : nullptr, title ? title->c_str() : nullptr));
}

namespace {
BOOL CALLBACK EnumThunk(HWND hwnd, LPARAM param) {
    // param carries the address of the caller's std::function, which stays alive because
    // ::EnumWindows returns only after its last callback.
    auto* callback = reinterpret_cast<const std::function<bool(WindowHandle)>*>(param);
    return (*callback)(win32::Raw(hwnd)) ? TRUE : FALSE;
}
}  // namespace

void EnumWindows(const std::function<bool(WindowHandle)>& callback) {
    ::EnumWindows(EnumThunk, reinterpret_cast<LPARAM>(&callback));
}

int GetWindowText(WindowHandle window, char* buffer, int maxCount) {
    return ::GetWindowTextA(win32::Hwnd(window), buffer, maxCount);
}

}  // namespace zv::os
