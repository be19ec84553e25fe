#pragma once
#include "animation/IAnimation.h"

namespace tessaly {

// Frames 0..frameCount-1 at a fixed frame time, looping forever.
class SimpleAnimation final : public IAnimation {
public:
    explicit SimpleAnimation(int frameRate = 0, int frameCount = 0);

    void setFrameCount(int frameCount) { _frameCount = frameCount; }

    int currentFrame() const override { return _currentFrame; }
    void reset() override;
    bool update(int elapsedMs) override;

private:
    int _currentFrame = 0;
    int _frameRate = 0;  // ms per frame
    int _frameCount = 0;
    int _timer = 0;
};

}  // namespace tessaly
