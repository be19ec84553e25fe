#pragma once

namespace tessaly {

// The clock both frame animations run on: one frame per frame time, forward or in reverse. Time
// left over when a pass wraps is dropped, so every pass starts clean.
struct FrameClock {
    int frame = 0;
    int timer = 0;
    int frameTime = 0;  // ms per frame
    int frameCount = 0;

    void restart(bool reverse) {
        timer = 0;
        frame = reverse ? frameCount - 1 : 0;
    }
    // True when the pass wrapped; the frame is then the pass's first again.
    bool advance(int elapsedMs, bool reverse) {
        timer += elapsedMs;
        while (timer >= frameTime) {
            timer -= frameTime;
            const bool wrapped = reverse ? --frame < 0 : ++frame >= frameCount;
            if (wrapped) {
                restart(reverse);
                return true;
            }
        }
        return false;
    }
};

}  // namespace tessaly
