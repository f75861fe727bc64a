#include "platform/timer.h"

#include <utility>

#include "platform/application.h"

namespace zv {

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    if (timer_) os::StopTimer(timer_);
}

void TTimer::SetEnabled(bool Value) {
    if (Value == enabled_) return;
    enabled_ = Value;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned Value) {
    if (Value == interval_) return;
    interval_ = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    onTimer_ = std::move(Value);
    UpdateTimer();
}

// Any change starts the count afresh, as the platform's timer does.
void TTimer::UpdateTimer() {
    if (timer_) os::StopTimer(std::exchange(timer_, 0));
    if (enabled_ && interval_ > 0 && onTimer_) timer_ = os::StartTimer(interval_, [this] { Fire(); });
}

void TTimer::Fire() {
    // Copy: the handler may replace itself or switch the timer off.
    TNotifyEvent handler = onTimer_;
    if (!handler) return;
    if (Application) {
        Application->Invoke([&] { handler(this); });
    } else {
        handler(this);
    }
}

}  // namespace zv
