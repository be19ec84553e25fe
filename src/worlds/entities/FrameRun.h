#pragma once
#include <vector>

namespace tessaly {

// The frame indices from `from` to `to`, both included, counting down where `to` is the lower.
inline std::vector<int> frameRun(int from, int to) {
    std::vector<int> out;
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step) out.push_back(i);
    return out;
}

}  // namespace tessaly
