/*
 * Supplies the process with replaceable millisecond time and with the local calendar date.
 * Clock::current() follows an atomic pointer that Clock::use() swaps; date() ignores that pointer
 * and asks the system directly, so a ManualClock does not affect it.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace tessaly::platform {

namespace {

// Taken during static initialisation, which is as close to program start as we can get.
const auto PROGRAM_START = std::chrono::steady_clock::now();

const SystemClock SYSTEM_CLOCK;
std::atomic<const IClock*> currentClock{&SYSTEM_CLOCK};

}  // namespace

int64_t SystemClock::milliseconds() const {
    auto elapsed = std::chrono::steady_clock::now() - PROGRAM_START;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

int64_t ManualClock::milliseconds() const {
    return _now.load(std::memory_order_relaxed);
}

void ManualClock::set(int64_t ms) {
    _now.store(ms, std::memory_order_relaxed);
}

void ManualClock::advance(int64_t ms) {
    _now.fetch_add(ms, std::memory_order_relaxed);
}

const IClock& Clock::current() {
    return *currentClock.load(std::memory_order_acquire);
}

void Clock::use(const IClock* clock) {
    // The release store pairs with the acquire load in current(), so a thread that sees the new
    // pointer also sees the clock set up before it was installed.
    currentClock.store(clock ? clock : &SYSTEM_CLOCK, std::memory_order_release);
}

Date Clock::date() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min,         local.tm_sec,     local.tm_wday};
}

}  // namespace tessaly::platform
