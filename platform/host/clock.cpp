// A clock that only the test moves. A sleeping thread wakes when the test has moved the
// clock to the end of its sleep, or when it is woken.
#include <chrono>

#include "platform/host/host_state.h"
#include "platform/seam/clock.h"

namespace zv::os {

using host::detail::S;

// Per-sleeper flag, read and written under the shared clock mutex; once it is set, Sleep returns
// at once, and every later Sleep on this object does too.
struct Sleeper::State {
    bool woken = false;
};

Sleeper::Sleeper() : state_(std::make_unique<State>()) {}
Sleeper::~Sleeper() = default;

std::int64_t NowMs() {
    std::lock_guard lock(S().clockMutex);
    return S().now;
}

void Sleeper::Sleep(std::int64_t ms) {
    auto& s = S();
    std::unique_lock lock(s.clockMutex);
    if (state_->woken) return;
    // The wake time comes from the test's clock, not real time: with the clock at 1000 and ms 250,
    // the thread waits until the clock reads 1250.
    std::int64_t wakeAt = s.now + ms;
    s.sleepRequests.push_back(ms);
    // The wake time is registered before notifying, so AdvanceToNextWake, which waits for a
    // non-empty set, can find it; the multiset keeps equal times apart, and erasing by iterator
    // removes only this sleeper's entry.
    auto sleeper = s.sleepers.insert(wakeAt);
    s.clockChanged.notify_all();
    s.clockChanged.wait(lock, [&] { return state_->woken || s.now >= wakeAt; });
    s.sleepers.erase(sleeper);
    s.clockChanged.notify_all();
}

void Sleeper::Wake() {
    auto& s = S();
    std::lock_guard lock(s.clockMutex);
    state_->woken = true;
    s.clockChanged.notify_all();
}

}  // namespace zv::os

namespace zv::host {

using detail::S;

std::int64_t Now() { return os::NowMs(); }

void SetNow(std::int64_t ms) {
    {
        std::lock_guard lock(S().clockMutex);
        S().now = ms;
        S().clockChanged.notify_all();
    }
    detail::PostDueTimers();
}

void Advance(std::int64_t ms) {
    {
        std::lock_guard lock(S().clockMutex);
        S().now += ms;
        S().clockChanged.notify_all();
    }
    detail::PostDueTimers();
}

std::int64_t AdvanceToNextWake() {
    auto& s = S();
    std::int64_t now;
    {
        std::unique_lock lock(s.clockMutex);
        // Waits at most five real seconds for a sleeper; with none, the clock stays put, but due
        // timers are still posted. std::max keeps the clock from moving back when the earliest
        // wake time has already passed.
        s.clockChanged.wait_for(lock, std::chrono::seconds(5), [&] { return !s.sleepers.empty(); });
        if (!s.sleepers.empty()) s.now = std::max(s.now, *s.sleepers.begin());
        s.clockChanged.notify_all();
        now = s.now;
    }
    detail::PostDueTimers();
    return now;
}

std::vector<std::int64_t> SleepRequests() {
    std::lock_guard lock(S().clockMutex);
    return S().sleepRequests;
}

}  // namespace zv::host
