#pragma once
#include <cstdint>

namespace tessaly {

// An inclusive integer interval; length is 0 or less when end lies before beg.
struct Range final {
    Range(int32_t beg, int32_t end) : beg(beg), end(end), length(end - beg + 1) {}

    int32_t beg;
    int32_t end;
    int32_t length;
};

}  // namespace tessaly
