/*
 * Stores timers by id with their due times, and poll() fires those that have come due. It first
 * lists them, then looks each up again before firing, because a callback may change the map.
 */
#include "platform/Timer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessaly::platform {

Timers& Timers::shared() {
    static Timers timers;
    return timers;
}

TimerId Timers::add(int64_t ms, int64_t period, std::function<void()> fn) {
    TimerId id = _nextId++;
    // The unsigned id wraps to 0 after its largest value, and 0 is reserved for "no timer".
    if (_nextId == NO_TIMER) _nextId = 1;
    _timers.emplace(id, Entry{now() + std::max<int64_t>(ms, 0), period, std::move(fn)});
    return id;
}

TimerId Timers::setTimeout(int64_t ms, std::function<void()> fn) {
    return add(ms, 0, std::move(fn));
}

TimerId Timers::setInterval(int64_t ms, std::function<void()> fn) {
    int64_t period = std::max<int64_t>(ms, 1);
    return add(period, period, std::move(fn));
}

void Timers::clear(TimerId id) { _timers.erase(id); }

void Timers::clearAll() { _timers.clear(); }

void Timers::poll() {
    const int64_t t = now();
    std::vector<std::pair<int64_t, TimerId>> due;
    for (const auto& [id, entry] : _timers)
        if (entry.due <= t) due.emplace_back(entry.due, id);
    std::sort(due.begin(), due.end());

    for (const auto& [when, id] : due) {
        auto it = _timers.find(id);
        if (it == _timers.end()) continue;  // cleared by an earlier callback
        // The callback may clear or replace its own entry, so it runs from a copy.
        std::function<void()> fn;
        if (it->second.period == 0) {
            fn = std::move(it->second.fn);
            _timers.erase(it);
        } else {
            Entry& e = it->second;
            // Due at 100 with period 30 and polled at 175: 75 / 30 + 1 = 3 periods, so next due at
            // 190. Polled exactly at 100, it moves to 130.
            e.due += ((t - e.due) / e.period + 1) * e.period;
            fn = e.fn;
        }
        if (fn) fn();
    }
}

}  // namespace tessaly::platform
