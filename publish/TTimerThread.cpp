#include "publish/TTimerThread.h"

#include "platform/application.h"
#include "publish/DXBasicTimer.h"

namespace zv {

TTimerThread::TTimerThread(TDXBasicTimer& timer) : timer_(timer), thread_([this] { Execute(); }) {}

TTimerThread::~TTimerThread() {
    if (thread_.joinable()) thread_.join();
}

void TTimerThread::Execute() {
    bool skip = timer_.SleepBeforeFire;
    while (!timer_.stopRequested_) {
        std::int64_t t0 = os::NowMs();
        if (skip) {
            skip = false;
        } else {
            try {
                TApplication::Synchronize([this] { timer_.Fire(); });
            } catch (...) {
                // A pass that failed (a reader's registry or automation error) is skipped
                // silently; the next one runs on time. Stopping the cycle here would leave the
                // tip showing an old song for the rest of the run.
            }
        }
        std::int64_t t1 = os::NowMs();
        std::int64_t wait = static_cast<std::int64_t>(timer_.interval_.load()) - (t1 - t0);
        if (wait < TDXBasicTimer::kMinimumWait) wait = TDXBasicTimer::kMinimumWait;
        if (!timer_.stopRequested_) sleeper_.Sleep(wait);
    }
    finished_ = true;
}

}  // namespace zv
