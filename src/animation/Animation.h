#pragma once
#include "animation/FrameClock.h"
#include "animation/IAnimation.h"

namespace tessaly {

// A pass of `time` ms over frameCount frames, forward or in reverse, that can stop after
// one pass. A finished pass leaves the start frame showing, ready for the next `play`.
class Animation final : public IAnimation {
public:
    explicit Animation(int time = 0, int frameCount = 0, bool playing = true, bool reverse = false);

    bool playing;
    bool loop;
    bool reverse;
    int time = 0;  // ms of one whole pass

    void play() { playing = true; }
    void setTime(int value);
    void setFrameCount(int frameCount);
    // Stretches the pass by `factor` (creatures slow down under liquid or when slowed).
    void setFrameRateProcent(double factor);

    int currentFrame() const override { return _clock.frame; }
    void reset() override;
    bool update(int elapsedMs) override;

private:
    FrameClock _clock;
};

}  // namespace tessaly
