#pragma once
// Seam: the clock and an interruptible sleep. Any thread.
#include <cstdint>
#include <memory>

namespace zv::os {

// The local date and time in whole milliseconds.
std::int64_t NowMs();

// A sleep that another thread can cut short (used only at shutdown, so that a worker is
// never left sleeping on a destroyed object).
class Sleeper {
public:
    Sleeper();
    ~Sleeper();
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;

    // Sleeps ms milliseconds in one piece; returns early only after Wake().
    void Sleep(std::int64_t ms);
    // Ends the current and every later Sleep at once.
    void Wake();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace zv::os
