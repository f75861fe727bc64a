#pragma once
// The song timer's worker: sleeps between firings and hands each firing to the main thread.
#include <atomic>
#include <thread>

#include "platform/seam/clock.h"

namespace zv {

class TDXBasicTimer;

class TTimerThread {
public:
    explicit TTimerThread(TDXBasicTimer& timer);
    ~TTimerThread();  // joins
    TTimerThread(const TTimerThread&) = delete;
    TTimerThread& operator=(const TTimerThread&) = delete;

    bool Finished() const { return finished_; }
    // Cuts the current sleep short; used when the timer goes.
    void Wake() { sleeper_.Wake(); }

private:
    void Execute();

    TDXBasicTimer& timer_;
    os::Sleeper sleeper_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace zv
