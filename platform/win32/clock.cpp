/*
 * Gives the local wall-clock time in milliseconds, and lets a thread sleep until a span passes or
 * another thread calls Wake.
 */
#include "platform/seam/clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/win32/win32.h"

namespace zv::os {

std::int64_t NowMs() {
    SYSTEMTIME local;
    ::GetLocalTime(&local);
    FILETIME asFileTime;
    ::SystemTimeToFileTime(&local, &asFileTime);
    ULARGE_INTEGER ticks;  // 100-ns units
    ticks.LowPart = asFileTime.dwLowDateTime;
    ticks.HighPart = asFileTime.dwHighDateTime;
    // 100-ns ticks divided by 10000 are milliseconds since the FILETIME epoch, counted in local
    // time, not UTC.
    return static_cast<std::int64_t>(ticks.QuadPart / 10000);
}

struct Sleeper::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
};

Sleeper::Sleeper() : state_(std::make_unique<State>()) {}
Sleeper::~Sleeper() = default;

void Sleeper::Sleep(std::int64_t ms) {
    std::unique_lock lock(state_->mutex);
    // The predicate also catches a Wake that came before the wait began; woken is never reset, so
    // every Sleep after a Wake returns at once.
    state_->wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return state_->woken; });
}

void Sleeper::Wake() {
    std::lock_guard lock(state_->mutex);
    state_->woken = true;
    state_->wake.notify_all();
}

}  // namespace zv::os
