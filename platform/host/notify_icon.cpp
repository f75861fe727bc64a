/*
 * Simulates notify windows and the shell's tray-icon call. CreateNotifyWindow stores each window
 * procedure under a fresh handle, ShellNotifyIcon logs every call with its tip and reports
 * success, and SendToNotifyWindow delivers a test's message to the first stored window. The cursor
 * position is whatever the test last set.
 */
#include <cstring>

#include "platform/host/host_state.h"
#include "platform/seam/notify_icon.h"

namespace zv::os {

using host::detail::S;

// The host stands for a 32-bit build.
const std::uint32_t kIconDataV1Size = 88;

NotifyWindow CreateNotifyWindow(WindowProc proc) {
    auto& s = S();
    NotifyWindow window = s.nextNotifyWindow++;
    s.notifyWindows[window] = std::move(proc);
    return window;
}

void DestroyNotifyWindow(NotifyWindow window) { S().notifyWindows.erase(window); }

std::intptr_t DefWindowProc(NotifyWindow, std::uint32_t, std::uintptr_t, std::intptr_t) { return 0; }

std::uint32_t TaskbarCreatedMessage() { return 0xC0DE; }

bool ShellNotifyIcon(NotifyMessage message, const IconData& data) {
    S().shellCalls.push_back({message, data});
    // Names are picked by the message's numeric value.
    static const char* const kNames[] = {"add", "modify", "delete"};
    host::detail::Record(std::string("notify ") + kNames[static_cast<int>(message)] + " " +
                         std::string(data.szTip, strnlen(data.szTip, sizeof data.szTip)));
    return true;
}

IconHandle LoadProgramIcon() { return 0x1C0; }

Point GetCursorPos() { return S().cursor; }

}  // namespace zv::os

namespace zv::host {

using detail::S;

std::vector<ShellCall> ShellCalls() { return S().shellCalls; }
void ClearShellCalls() { S().shellCalls.clear(); }

std::intptr_t SendToNotifyWindow(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    // With no window, nothing is called and the result is 0.
    if (S().notifyWindows.empty()) return 0;
    // Copy: the window may go while its procedure runs.
    os::WindowProc proc = S().notifyWindows.begin()->second;
    return proc(msg, wParam, lParam);
}

bool NotifyWindowExists() { return !S().notifyWindows.empty(); }
void SetCursorPos(os::Point point) { S().cursor = point; }

}  // namespace zv::host
