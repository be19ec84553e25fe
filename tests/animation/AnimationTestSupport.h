#pragma once
#include "animation/IAnimation.h"

namespace tessaly::testing {

// The fixed step most owners advance their animations with.
constexpr int STEP_MS = 16;

// Runs `count` fixed steps and returns the step (1-based) on which `update` first reported
// true, or 0 when it never did.
inline int firstWrap(IAnimation& animation, int count) {
    for (int step = 1; step <= count; ++step) {
        if (animation.update(STEP_MS)) {
            return step;
        }
    }
    return 0;
}

}  // namespace tessaly::testing
