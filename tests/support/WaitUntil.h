#pragma once
#include <chrono>
#include <functional>
#include <thread>

namespace tessaly::test {

// How long a test waits at most for work done off its own thread: a worker, a store on a thread
// of its own, files read in the background. Far beyond what any of it needs on a machine with
// every core busy; it only keeps a hang from holding the suite.
inline constexpr std::chrono::seconds WAIT_BOUND{120};

// True once the condition holds; false when the bound passed first. Between two looks it takes
// one step (a frame, a poll), or else sleeps a millisecond, which leaves the core to the thread
// being waited for.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = WAIT_BOUND,
                      const std::function<void()>& step = {}) {
    const auto limit = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= limit) return done();
        if (step)
            step();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tessaly::test
