#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <limits>
#include <thread>
#include <vector>

namespace tessaly {

// Calls each(i) for every i below count, spread over the machine's threads, or at most
// maxThreads of them (the calling one among them), and returns when all are done. Indices are handed out in rising order; each(i)
// must not throw, so callers keep their results and errors by index.
template <class Each>
void parallelEach(size_t count, const Each& each, unsigned maxThreads = std::numeric_limits<unsigned>::max()) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) each(i);
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(1u, maxThreads));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();
}

}  // namespace tessaly
