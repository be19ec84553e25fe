#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "platform/Clock.h"

namespace tessaly::platform {

using TimerId = uint32_t;

// One-shot and repeating timers, fired from poll() on the thread that polls (the main loop,
// once per frame). A timer is due once its delay has passed on the clock; due timers fire in
// order of due time, then of creation.
//
// A repeating timer fires at most once per poll. When polls come slower than its period the
// missed periods are dropped rather than fired in a burst; it keeps its phase, so its next due
// time is the first multiple of the period after the present.
//
// Callbacks may set and clear timers, their own included. A timer set during a poll is first
// considered by the next poll.
class Timers {
public:
    static constexpr TimerId NO_TIMER = 0;

    // Null reads Clock::current() at every use.
    explicit Timers(const IClock* clock = nullptr) : _clock(clock) {}

    // The application's timers, polled by the main loop.
    static Timers& shared();

    TimerId setTimeout(int64_t ms, std::function<void()> fn);
    // Periods below 1 ms count as 1 ms.
    TimerId setInterval(int64_t ms, std::function<void()> fn);
    // Unknown and already fired ids are ignored.
    void clear(TimerId id);
    void clearAll();

    void poll();
    size_t pending() const { return _timers.size(); }

private:
    struct Entry {
        int64_t due;
        int64_t period;  // 0 for a one-shot
        std::function<void()> fn;
    };

    int64_t now() const { return _clock ? _clock->milliseconds() : Clock::now(); }
    TimerId add(int64_t ms, int64_t period, std::function<void()> fn);

    const IClock* _clock;
    TimerId _nextId = 1;
    std::map<TimerId, Entry> _timers;
};

}  // namespace tessaly::platform
