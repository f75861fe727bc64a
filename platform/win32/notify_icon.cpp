/*
 * Tray icon plumbing: a hidden window that passes its messages to a caller's WindowProc, plus thin
 * calls for Shell_NotifyIconA, the taskbar-restart message, the program's small icon and the
 * cursor position. CreateNotifyWindow puts the callback on the heap and hands it over through the
 * create parameter. NotifyWindowProc fetches it from the window's user data on each message, and
 * DestroyNotifyWindow takes it back and frees it. A callback that wants default handling calls
 * DefWindowProc with the window.
 */
#include "platform/seam/notify_icon.h"


#include <cstring>
#include <memory>

#include "platform/win32/win32.h"

namespace zv::os {

// The size of the first NOTIFYICONDATAA layout, for callers that fill cbSize.
const std::uint32_t kIconDataV1Size = NOTIFYICONDATAA_V1_SIZE;

namespace {

LRESULT CALLBACK NotifyWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* proc = reinterpret_cast<WindowProc*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // The callback never sees WM_NCCREATE, WM_NCDESTROY, or anything sent before the pointer is
    // stored.
    if (!proc || msg == WM_NCCREATE || msg == WM_NCDESTROY) return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    return static_cast<LRESULT>((*proc)(msg, wParam, lParam));
}

}  // namespace

NotifyWindow CreateNotifyWindow(WindowProc proc) {
    // Registered once, on the first call. Later calls reuse the atom.
    static const ATOM atom = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = NotifyWindowProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "TNITrayIconNotify";
        return ::RegisterClassA(&wc);
    }();
    auto owned = std::make_unique<WindowProc>(std::move(proc));
    // A tool window with no WS_VISIBLE, so it stays hidden and gets no taskbar button.
    HWND hwnd = ::CreateWindowExA(WS_EX_TOOLWINDOW, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), owned.get());
    if (hwnd) owned.release();  // the window holds it until DestroyNotifyWindow
    return win32::Raw(hwnd);
}

void DestroyNotifyWindow(NotifyWindow window) {
    HWND hwnd = win32::Hwnd(window);
    if (!hwnd) return;
    // Takes the callback back and zeroes the pointer before DestroyWindow, so messages during
    // destruction fall through to DefWindowProcA.
    std::unique_ptr<WindowProc> proc(reinterpret_cast<WindowProc*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd);
}

std::intptr_t DefWindowProc(NotifyWindow window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    return ::DefWindowProcA(win32::Hwnd(window), msg, wParam, lParam);
}

std::uint32_t TaskbarCreatedMessage() {
    // Registered once. The shell broadcasts this message when the taskbar is created anew, which
    // is the cue to add the icon again.
    static const UINT message = ::RegisterWindowMessageA("TaskbarCreated");
    return message;
}

bool ShellNotifyIcon(NotifyMessage message, const IconData& data) {
    NOTIFYICONDATAA nid{};
    // The caller's cbSize tells the shell which layout of the struct to read.
    nid.cbSize = data.cbSize;
    nid.hWnd = win32::Hwnd(data.hWnd);
    nid.uID = data.uID;
    nid.uFlags = data.uFlags;
    nid.uCallbackMessage = data.uCallbackMessage;
    nid.hIcon = reinterpret_cast<HICON>(data.hIcon);
    // The whole tip array is copied, so it must already end in a zero within its size.
    std::memcpy(nid.szTip, data.szTip, sizeof data.szTip);
    return ::Shell_NotifyIconA(static_cast<DWORD>(message), &nid) != FALSE;
}

IconHandle LoadProgramIcon() {
    // The small-icon size picks one of the resource's 16x16 images for the tray.
    HANDLE icon = ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), IMAGE_ICON,
                               ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR);
    return reinterpret_cast<IconHandle>(icon);
}

Point GetCursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return {p.x, p.y};
}

}  // namespace zv::os
