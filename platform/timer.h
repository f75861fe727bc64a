#pragma once
// TTimer: a main-thread timer. It runs while Enabled is true, Interval is above 0 and OnTimer
// is assigned, and fires OnTimer on the main thread every Interval milliseconds; an exception
// from OnTimer goes to the application's top-level handler. Switching it on while it runs
// changes nothing: the running count goes on and is not restarted.
#include "platform/component.h"
#include "platform/seam/timer.h"

namespace zv {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned Value);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent Value);

    bool Running() const { return timer_ != 0; }

private:
    void UpdateTimer();
    void Fire();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    TNotifyEvent onTimer_;
    os::TimerId timer_ = 0;
};

}  // namespace zv
