#pragma once
// TDXBasicTimer: raises OnTimer every Interval milliseconds, start to start, from a worker
// thread of its own that hands each firing to the main thread and waits for it.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/component.h"

namespace zv {

class TTimerThread;

class TDXBasicTimer : public TComponent {
public:
    explicit TDXBasicTimer(TComponent* AOwner);
    ~TDXBasicTimer() override;

    // Published properties, in the order a form stores and applies them.
    bool SleepBeforeFire = false;  // the worker's first pass does not fire
    bool Enabled() const { return started_; }
    void SetEnabled(bool Value);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t Value);  // never below 5000
    TNotifyEvent OnTimer;

    static constexpr std::uint32_t kMinimumInterval = 5000;
    static constexpr std::int64_t kMinimumWait = 10;

private:
    friend class TTimerThread;
    void Fire();
    void StopWorker();

    std::atomic<bool> stopRequested_{false};
    std::atomic<std::uint32_t> interval_{kMinimumInterval};
    bool started_ = false;
    bool destroying_ = false;  // main thread only
    std::unique_ptr<TTimerThread> worker_;
};

}  // namespace zv
