// Main-thread timers on the test's clock: a move of the clock posts the firings that fell
// due, and they run on the main thread with the other posted calls.
#include "platform/host/host_state.h"
#include "platform/seam/clock.h"
#include "platform/seam/main_thread.h"
#include "platform/seam/timer.h"

namespace zv::os {

using host::detail::S;

TimerId StartTimer(unsigned intervalMs, std::function<void()> onTimer) {
    auto& s = S();
    std::int64_t now = NowMs();
    std::lock_guard lock(s.timerMutex);
    TimerId id = s.nextTimer++;
    s.timers[id] = {intervalMs, now + intervalMs, false, std::move(onTimer)};
    return id;
}

void StopTimer(TimerId timer) {
    auto& s = S();
    std::lock_guard lock(s.timerMutex);
    s.timers.erase(timer);
}

}  // namespace zv::os

namespace zv::host {

using detail::S;

namespace detail {

void PostDueTimers() {
    auto& s = S();
    std::int64_t now = os::NowMs();
    std::vector<os::TimerId> due;
    {
        std::lock_guard lock(s.timerMutex);
        for (auto& [id, timer] : s.timers) {
            if (now < timer.due) continue;
            timer.due = now + timer.intervalMs;
            if (timer.posted) continue;
            timer.posted = true;
            due.push_back(id);
        }
    }
    for (os::TimerId id : due) {
        os::PostToMainThread([id] {
            std::function<void()> onTimer;
            {
                auto& st = S();
                std::lock_guard lock(st.timerMutex);
                auto it = st.timers.find(id);
                if (it == st.timers.end()) return;  // stopped meanwhile
                it->second.posted = false;
                onTimer = it->second.onTimer;
            }
            onTimer();
        });
    }
}

}  // namespace detail

int RunningTimers() {
    std::lock_guard lock(S().timerMutex);
    return static_cast<int>(S().timers.size());
}

}  // namespace zv::host
