/*
 * Drives timers with a clock set by hand, so due times are exact and no test sleeps. Callbacks run
 * only inside poll, and most tests move the clock and poll in one step, then compare the names
 * recorded so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Timer.h"

namespace tessaly::platform {
namespace {

struct TimerTest : ::testing::Test {
    ManualClock clock;
    Timers timers{&clock};
    std::vector<std::string> fired;

    // The name is captured by value because the callback outlives this call.
    auto record(std::string name) {
        return [this, name] { fired.push_back(name); };
    }
    void at(int64_t ms) {
        clock.set(ms);
        timers.poll();
    }
};

TEST_F(TimerTest, TimeoutFiresOnceWhenDue) {
    timers.setTimeout(100, record("t"));
    at(99);
    EXPECT_TRUE(fired.empty());
    at(100);
    at(500);
    EXPECT_EQ(fired, std::vector<std::string>{"t"});
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimerTest, ClearedTimersNeverFire) {
    TimerId a = timers.setTimeout(10, record("a"));
    TimerId b = timers.setInterval(10, record("b"));
    timers.clear(a);
    timers.clear(b);
    timers.clear(Timers::NO_TIMER);
    // Clearing the null id or an id that was never handed out has no effect.
    timers.clear(9999);
    at(100);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, IntervalFiresOncePerPollAndKeepsItsPhaseAfterAStall) {
    // Firings fall due at 100, 200 and so on. The poll at 730 fires once and the next due time is
    // 800, not 830.
    timers.setInterval(100, record("i"));
    at(100);
    at(150);
    EXPECT_EQ(fired.size(), 1u);
    at(730);  // six periods missed: one firing, not a burst
    EXPECT_EQ(fired.size(), 2u);
    at(799);
    EXPECT_EQ(fired.size(), 2u);
    at(800);  // still on the 100 ms grid
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TimerTest, DueTimersFireInDueOrderThenCreationOrder) {
    timers.setTimeout(30, record("late"));
    timers.setTimeout(10, record("early"));
    timers.setTimeout(10, record("early2"));
    timers.setTimeout(0, record("now"));
    at(50);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "early", "early2", "late"}));
}

TEST_F(TimerTest, CallbacksMayClearAndSetTimersDuringAPoll) {
    // The callback captures both ids by reference, since they get their values only after it has
    // been created.
    TimerId self = 0;
    TimerId victim = 0;
    self = timers.setInterval(10, [&] {
        fired.push_back("self");
        timers.clear(self);
        timers.clear(victim);
        // A timer added during a poll waits for a later one even with a delay of 0: it is set at
        // 10 and fires at 11.
        timers.setTimeout(0, record("added"));
    });
    victim = timers.setTimeout(10, record("victim"));
    at(10);
    EXPECT_EQ(fired, std::vector<std::string>{"self"});
    at(11);
    EXPECT_EQ(fired, (std::vector<std::string>{"self", "added"}));
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimerTest, ZeroIntervalRunsEveryMillisecond) {
    // An interval of 0 behaves as 1 ms, so the first firing is due at 1 and not at 0.
    timers.setInterval(0, record("z"));
    at(0);
    EXPECT_TRUE(fired.empty());
    at(1);
    at(2);
    EXPECT_EQ(fired.size(), 2u);
}

TEST(TimersDefaultClock, ReadsTheProcessClock) {
    ManualClock clock(500);
    Clock::use(&clock);
    // Built without a clock, the timers follow the one installed by Clock::use: the timeout is due
    // at 500 + 20 = 520, and the first poll happens at 519.
    Timers timers;
    int count = 0;
    timers.setTimeout(20, [&] { ++count; });
    clock.advance(19);
    timers.poll();
    clock.advance(1);
    timers.poll();
    // The installed clock is a local of this test, so it must be uninstalled before it goes out of
    // scope.
    Clock::use(nullptr);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace tessaly::platform
