#pragma once
// Seam: the notification-area icon (Shell_NotifyIconA) and the hidden window that receives
// its callback messages. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace zv::os {

using NotifyWindow = std::uintptr_t;
using IconHandle = std::uintptr_t;

enum class NotifyMessage : std::uint32_t { Add = 0, Modify = 1, Delete = 2 };

// NOTIFYICONDATAA in its first form, 8-bit text.
struct IconData {
    std::uint32_t cbSize = 0;
    NotifyWindow hWnd = 0;
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    IconHandle hIcon = 0;
    char szTip[64] = {};
};

// The size of that first form on this target (88 in a 32-bit build, 104 in a 64-bit one).
extern const std::uint32_t kIconDataV1Size;

using WindowProc = std::function<std::intptr_t(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam)>;

// A hidden utility window (top-level, tool-window and popup styles, zero size, never shown)
// whose messages go to proc. proc must not throw.
NotifyWindow CreateNotifyWindow(WindowProc proc);
void DestroyNotifyWindow(NotifyWindow window);
std::intptr_t DefWindowProc(NotifyWindow window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);

// The message the shell broadcasts when the taskbar is created again (RegisterWindowMessage
// "TaskbarCreated").
std::uint32_t TaskbarCreatedMessage();

bool ShellNotifyIcon(NotifyMessage message, const IconData& data);

// The program's own icon from its resources (one 32x32 and two 16x16 images); the handle
// lives until the process ends.
IconHandle LoadProgramIcon();

struct Point {
    int x = 0;
    int y = 0;
};
Point GetCursorPos();

}  // namespace zv::os
