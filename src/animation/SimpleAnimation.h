/*
 * Adapts the shared frame clock to the animation interface, running forward only.
 */
#pragma once
#include "animation/FrameClock.h"
#include "animation/IAnimation.h"

namespace tessaly {

// Frames 0..frameCount-1 at a fixed frame time, looping forever.
class SimpleAnimation final : public IAnimation {
public:
    // With both defaults every update reports a wrap and the frame stays 0, so set a count and
    // time for movement.
    explicit SimpleAnimation(int frameRate = 0, int frameCount = 0);

    void setFrameCount(int frameCount) { _clock.frameCount = frameCount; }

    int currentFrame() const override { return _clock.frame; }
    void reset() override { _clock.restart(false); }
    bool update(int elapsedMs) override { return _clock.advance(elapsedMs, false); }

private:
    FrameClock _clock;
};

}  // namespace tessaly
