// The song timer's cadence on the host's clock: each firing is handed to the main thread,
// the next one starts Interval after the start of the last.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "publish/DXBasicTimer.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Thread hand-off: waits (real time, generously bounded) until the worker has gone to sleep
// for the count-th time.
bool WorkerAsleep(size_t count) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (host::SleepRequests().size() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class SongTimerTest : public test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        timer = std::make_unique<TDXBasicTimer>(nullptr);
        timer->SetInterval(30000);
        timer->OnTimer = [this](TComponent* sender) {
            EXPECT_EQ(sender, timer.get());
            firings.push_back(host::Now());
            if (busyFor) host::Advance(busyFor(static_cast<int>(firings.size())));
        };
    }
    void TearDown() override {
        timer.reset();
        HostTest::TearDown();
    }
    // Lets the worker fire: the clock moves to the end of its sleep when one is pending.
    void NextFiring(bool sleepFirst) {
        if (sleepFirst) host::AdvanceToNextWake();
        ASSERT_TRUE(host::WaitAndRunPostedCalls());
    }

    std::unique_ptr<TDXBasicTimer> timer;
    std::vector<std::int64_t> firings;
    std::function<std::int64_t(int firing)> busyFor;  // how long each firing's handler takes
};

TEST_F(SongTimerTest, Cadence) {
    struct Case {
        const char* what;
        bool sleepBeforeFire;
        std::function<std::int64_t(int)> busyFor;
        std::vector<std::int64_t> firings;
        std::vector<std::int64_t> sleeps;
    } cases[] = {
        {"start to start", false, nullptr, {0, 30000, 60000}, {30000, 30000}},
        {"a slow handler shortens the wait", false, [](int) { return 1000; }, {0, 30000, 60000}, {29000, 29000}},
        {"an overlong handler is followed after 10 ms", false, [](int n) { return n == 1 ? 31000 : 0; },
         {0, 31010, 61010}, {10, 30000}},
        {"SleepBeforeFire skips the first firing", true, nullptr, {30000, 60000, 90000}, {30000, 30000, 30000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh world and timer for each case
        SetUp();
        firings.clear();
        busyFor = c.busyFor;
        timer->SleepBeforeFire = c.sleepBeforeFire;
        timer->SetEnabled(true);
        for (size_t i = 0; i < c.firings.size(); ++i) NextFiring(i > 0 || c.sleepBeforeFire);
        EXPECT_EQ(firings, c.firings);
        host::AdvanceToNextWake();  // the worker is asleep again: its sleeps are all recorded
        auto sleeps = host::SleepRequests();
        sleeps.pop_back();  // the sleep after the last firing
        EXPECT_EQ(sleeps, c.sleeps);
    }
}

TEST_F(SongTimerTest, IntervalHasAFloorOf5000) {
    struct Case {
        std::uint32_t written, stored;
    } cases[] = {{0, 5000}, {1000, 5000}, {4999, 5000}, {5000, 5000}, {5001, 5001}, {30000, 30000}};
    for (const auto& c : cases) {
        timer->SetInterval(c.written);
        EXPECT_EQ(timer->Interval(), c.stored) << c.written;
    }
}

TEST_F(SongTimerTest, EnablingTwiceStartsOneWorker) {
    EXPECT_FALSE(timer->Enabled());
    timer->SetEnabled(true);
    timer->SetEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    NextFiring(false);
    NextFiring(true);
    host::AdvanceToNextWake();
    EXPECT_EQ(firings, (std::vector<std::int64_t>{0, 30000}));
    EXPECT_EQ(host::SleepRequests().size(), 2u);
}

TEST_F(SongTimerTest, DisabledTimerStopsFiring) {
    timer->SetEnabled(true);
    NextFiring(false);
    ASSERT_TRUE(WorkerAsleep(1));
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->Enabled());
    host::AdvanceToNextWake();  // the old worker wakes, sees the stop and ends
    // Enabling again waits for the old worker (running what it may have queued) and starts
    // a new one, which fires at once.
    timer->SetEnabled(true);
    NextFiring(false);
    EXPECT_EQ(firings, (std::vector<std::int64_t>{0, 30000}));
}

TEST_F(SongTimerTest, FailingHandlerSkipsOnlyItsPass) {
    timer->OnTimer = [this](TComponent*) {
        firings.push_back(host::Now());
        if (firings.size() == 1) throw std::runtime_error("reader failed");
    };
    timer->SetEnabled(true);
    NextFiring(false);
    NextFiring(true);
    NextFiring(true);
    EXPECT_EQ(firings, (std::vector<std::int64_t>{0, 30000, 60000}));
    EXPECT_TRUE(host::ShownBoxes().empty());
}

TEST_F(SongTimerTest, DestroyingASleepingTimerWakesAndJoinsItsWorker) {
    timer->SetEnabled(true);
    NextFiring(false);
    ASSERT_TRUE(WorkerAsleep(1));  // for 30 s; the clock is never moved again
    timer.reset();  // would hang here if the sleep were not cut short
    EXPECT_EQ(host::RunPostedCalls(), 0);
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(SongTimerTest, DestroyingWithAFiringQueuedRunsNoHandler) {
    // The worker queues its first firing at once and waits for the main thread; the timer
    // goes before anyone runs the queue.
    timer->SetEnabled(true);
    timer.reset();
    host::RunPostedCalls();
    EXPECT_TRUE(firings.empty());
}

}  // namespace
}  // namespace zv
