// The application window: a hidden top-level window that bears the program's title. It also
// receives the calls that workers post to the main thread, and the system's end-of-session
// messages (which go to top-level windows, so a message-only window would not hear them).
#include "platform/seam/application_window.h"

#include <deque>
#include <functional>
#include <mutex>

#include "platform/seam/main_thread.h"
#include "platform/win32/win32.h"

namespace zv::os {

namespace {

constexpr UINT WM_RUN_POSTED_CALLS = WM_APP + 1;

struct MainThreadQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> calls;
    HWND window = nullptr;
    std::function<void()> endSession;
    std::function<void()> close;  // main thread only
} queue;

void RunPostedCalls() {
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.calls.empty()) return;
            call = std::move(queue.calls.front());
            queue.calls.pop_front();
        }
        call();
    }
}

LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_RUN_POSTED_CALLS:
            RunPostedCalls();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The process may be ended as soon as this returns: shut down here, then end at
            // once. The session can end while a message box, a dialog or the tray menu is
            // open; returning into those would run code of the objects just destroyed.
            if (wParam && queue.endSession) {
                auto handler = std::move(queue.endSession);
                handler();
                ::ExitProcess(0);
            }
            return 0;
        case WM_CLOSE:
            // The window never closes: the main form hears the request and decides.
            if (queue.close) {
                auto handler = queue.close;
                handler();
            }
            return 0;
        default:
            return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

AppWindow CreateApplicationWindow(const std::string& title) {
    static const ATOM atom = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ApplicationWindowProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "TApplication";
        wc.hIcon = ::LoadIconA(wc.hInstance, MAKEINTRESOURCEA(1));
        return ::RegisterClassA(&wc);
    }();
    HWND hwnd = ::CreateWindowExA(0, MAKEINTATOM(atom), title.c_str(),
                                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                                  nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    std::lock_guard lock(queue.mutex);
    queue.window = hwnd;
    return win32::Raw(hwnd);
}

void SetApplicationWindowTitle(AppWindow window, const std::string& title) {
    ::SetWindowTextA(win32::Hwnd(window), title.c_str());
}

void DestroyApplicationWindow(AppWindow window) {
    {
        std::lock_guard lock(queue.mutex);
        if (queue.window == win32::Hwnd(window)) queue.window = nullptr;
    }
    ::DestroyWindow(win32::Hwnd(window));
}

void ShowApplicationWindow(AppWindow window, bool show) { ::ShowWindow(win32::Hwnd(window), show ? SW_SHOW : SW_HIDE); }

void SetForegroundWindow(AppWindow window) { ::SetForegroundWindow(win32::Hwnd(window)); }

void SetApplicationCloseHandler(AppWindow, std::function<void()> handler) { queue.close = std::move(handler); }

// --- the main thread ---

void PostToMainThread(std::function<void()> call) {
    std::lock_guard lock(queue.mutex);
    queue.calls.push_back(std::move(call));
    if (queue.window) ::PostMessageA(queue.window, WM_RUN_POSTED_CALLS, 0, 0);
}

void ProcessMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the loop
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    RunPostedCalls();
}

void RunMessageLoop() {
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void PostQuit() { ::PostQuitMessage(0); }

void DiscardPostedCalls() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(queue.mutex);
    dropped.swap(queue.calls);
}

void SetEndSessionHandler(std::function<void()> handler) { queue.endSession = std::move(handler); }

}  // namespace zv::os
