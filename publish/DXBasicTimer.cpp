#include "publish/DXBasicTimer.h"

#include <chrono>
#include <thread>

#include "platform/seam/main_thread.h"
#include "publish/TTimerThread.h"

namespace zv {

TDXBasicTimer::TDXBasicTimer(TComponent* AOwner) : TComponent(AOwner) {}

TDXBasicTimer::~TDXBasicTimer() {
    destroying_ = true;
    StopWorker();
}

void TDXBasicTimer::SetInterval(std::uint32_t Value) {
    interval_ = Value <= kMinimumInterval ? kMinimumInterval : Value;
}

void TDXBasicTimer::SetEnabled(bool Value) {
    if (Value) {
        if (started_) return;
        // A worker that was told to stop but has not ended yet goes first: one worker at a time.
        if (worker_) StopWorker();
        stopRequested_ = false;
        if (!Designing()) worker_ = std::make_unique<TTimerThread>(*this);
        started_ = true;
    } else {
        stopRequested_ = true;
        started_ = false;
    }
}

void TDXBasicTimer::Fire() {
    // Runs on the main thread. A firing that was queued while the timer was being destroyed
    // reaches nobody.
    if (destroying_) return;
    if (OnTimer) OnTimer(this);
}

void TDXBasicTimer::StopWorker() {
    if (!worker_) return;
    stopRequested_ = true;
    worker_->Wake();
    // The worker may be waiting for the main thread to run a firing: keep running posted
    // calls (Fire returns at once while destroying) until it has ended.
    while (!worker_->Finished()) {
        os::ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker_.reset();
}

}  // namespace zv
