// The main thread's queue in memory. Tests run posted calls explicitly (RunPostedCalls) or
// through ProcessMessages, as the program does inside its modal boxes.
#include <chrono>

#include "platform/host/host_state.h"
#include "platform/seam/main_thread.h"

namespace zv::os {

using host::detail::S;

void PostToMainThread(std::function<void()> call) {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.queue.push_back(std::move(call));
    // Wakes every waiter on queueChanged, both RunMessageLoop and WaitAndRunPostedCalls.
    s.queueChanged.notify_all();
}

void ProcessMessages() { host::RunPostedCalls(); }

void RunMessageLoop() {
    auto& s = S();
    for (;;) {
        std::function<void()> call;
        {
            std::unique_lock lock(s.queueMutex);
            // After PostQuit the loop still drains queued calls and returns only once the queue is
            // empty; quitPosted is not cleared here, so a later call returns as soon as the queue
            // empties.
            s.queueChanged.wait(lock, [&] { return s.quitPosted || !s.queue.empty(); });
            if (s.queue.empty()) return;
            call = std::move(s.queue.front());
            s.queue.pop_front();
        }
        // The call runs outside the lock, so it may post further calls, and those run in this same
        // loop.
        call();
    }
}

void PostQuit() {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.quitPosted = true;
    s.queueChanged.notify_all();
}

void DiscardPostedCalls() {
    // Declared before the lock, so the dropped calls and what they capture are destroyed after the
    // lock is released.
    std::deque<std::function<void()>> dropped;
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    dropped.swap(s.queue);
}

void SetEndSessionHandler(std::function<void()> handler) { S().endSessionHandler = std::move(handler); }

}  // namespace zv::os

namespace zv::host {

using detail::S;

// Drains the queue, including calls posted by the calls it runs, and returns how many ran; an
// empty queue gives 0.
int RunPostedCalls() {
    auto& s = S();
    int ran = 0;
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard lock(s.queueMutex);
            if (s.queue.empty()) return ran;
            call = std::move(s.queue.front());
            s.queue.pop_front();
        }
        call();
        ++ran;
    }
}

bool WaitAndRunPostedCalls() {
    auto& s = S();
    {
        std::unique_lock lock(s.queueMutex);
        // Waits at most five seconds for a queued call and returns false on timeout without
        // running anything; a posted quit alone does not end the wait.
        if (!s.queueChanged.wait_for(lock, std::chrono::seconds(5), [&] { return !s.queue.empty(); })) return false;
    }
    RunPostedCalls();
    return true;
}

bool QuitPosted() {
    std::lock_guard lock(S().queueMutex);
    return S().quitPosted;
}

}  // namespace zv::host
