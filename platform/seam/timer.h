#pragma once
// Seam: main-thread timers (SetTimer and WM_TIMER on a hidden window of ours). Main thread
// only. A timer fires on the main thread, from the message loop and from every modal loop,
// every intervalMs until it is stopped; firings that pile up while the main thread is busy
// arrive as one, as WM_TIMER does.
#include <cstdint>
#include <functional>

namespace zv::os {

using TimerId = std::uintptr_t;  // 0 is "no timer"

// Starts a timer that calls onTimer (which must not throw) every intervalMs; 0 when the
// system has no timer left. The first firing comes intervalMs after the start.
TimerId StartTimer(unsigned intervalMs, std::function<void()> onTimer);

// Stops the timer; a firing that was due and not yet run is dropped.
void StopTimer(TimerId timer);

}  // namespace zv::os
