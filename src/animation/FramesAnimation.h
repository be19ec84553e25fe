#pragma once
#include <vector>

#include "animation/IAnimation.h"

namespace tessaly {

// One list of frame numbers spread evenly over a pass given in seconds, looping forever.
class FramesAnimation final : public IAnimation {
public:
    FramesAnimation(double seconds, std::vector<int> frames);

    int currentFrame() const override { return _currentFrame; }
    void reset() override;
    bool update(int elapsedMs) override;

private:
    std::vector<int> _frames;
    int _currentFrame = 0;
    int _frameRate = 0;  // ms per entry
    int _currentFrameIndex = 0;
    int _timer = 0;
};

}  // namespace tessaly
