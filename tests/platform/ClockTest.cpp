/*
 * Checks that Clock reads whichever clock is installed, falls back to its own steady one, and
 * gives the date in local time.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Clock.h"

namespace tessaly::platform {
namespace {

TEST(ClockTest, ManualClockReplacesTheProcessClockUntilReset) {
    ManualClock manual(1000);
    Clock::use(&manual);
    EXPECT_EQ(Clock::now(), 1000);
    manual.advance(16);
    EXPECT_EQ(Clock::now(), 1016);
    manual.set(5);
    EXPECT_EQ(Clock::now(), 5);

    // Clock holds a pointer to the local manual clock, so it must be taken out before the test
    // returns.
    Clock::use(nullptr);
    EXPECT_EQ(&Clock::current(), &Clock::current());
    int64_t a = Clock::now();
    int64_t b = Clock::now();
    EXPECT_GE(a, 0);
    EXPECT_LE(a, b);
}

TEST(ClockTest, DateIsLocalTime) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    Date d = Clock::date();
    // tm counts years from 1900 and months from 0.
    EXPECT_EQ(d.year, local.tm_year + 1900);
    EXPECT_EQ(d.month, local.tm_mon + 1);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);
    EXPECT_GE(d.weekday, 0);
    EXPECT_LE(d.weekday, 6);
}

}  // namespace
}  // namespace tessaly::platform
