// Main-thread timers: SetTimer on one hidden message window of ours, whose WM_TIMER runs the
// timer's call. Everything here is touched by the main thread only.
#include "platform/seam/timer.h"

#include <map>

#include "platform/win32/win32.h"

namespace zv::os {

namespace {

std::map<UINT_PTR, std::function<void()>>& Timers() {
    static std::map<UINT_PTR, std::function<void()>> timers;
    return timers;
}

LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_TIMER) return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    auto it = Timers().find(wParam);
    if (it == Timers().end()) return 0;
    // Copy: the call may stop its own timer, which erases the entry.
    std::function<void()> call = it->second;
    call();
    return 0;
}

HWND TimerWindow() {
    static HWND window = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = TimerWindowProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "TTimerWindow";
        ::RegisterClassA(&wc);
        return ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                                 nullptr);
    }();
    return window;
}

}  // namespace

TimerId StartTimer(unsigned intervalMs, std::function<void()> onTimer) {
    static UINT_PTR nextId = 1;
    UINT_PTR id = nextId++;
    if (!::SetTimer(TimerWindow(), id, intervalMs, nullptr)) return 0;
    Timers()[id] = std::move(onTimer);
    return id;
}

void StopTimer(TimerId timer) {
    if (!timer) return;
    // KillTimer also takes a WM_TIMER that waits in the queue away.
    ::KillTimer(TimerWindow(), timer);
    Timers().erase(timer);
}

}  // namespace zv::os
