#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/IAnimation.h"

namespace tessaly {

// Named lists of frame numbers played at a fixed keyframe time. Starts stopped with no
// current list: configure with the chained setters, then `play`. A list that does not loop
// reports its end once and comes to rest on its first keyframe with `done` set.
class KeyframeAnimation final : public IAnimation {
public:
    bool done = false;
    bool loop = false;
    bool playing = false;

    KeyframeAnimation& add(const std::string& name, std::vector<int> keyframes);
    KeyframeAnimation& setKeyframes(std::vector<int> keyframes);
    KeyframeAnimation& setFrameRate(int frameRate);
    KeyframeAnimation& setLoop(bool value);
    KeyframeAnimation& play();
    // The name must have been added before.
    KeyframeAnimation& play(const std::string& name);

    int currentFrame() const override { return _currentFrame; }
    void reset() override;
    bool update(int elapsedMs) override;

private:
    int _currentFrame = 0;
    int _timer = 0;
    int _frameRate = 0;  // ms per keyframe
    int _currentFrameIndex = 0;
    std::vector<int> _keyframes;
    std::unordered_map<std::string, std::vector<int>> _keyframesStorage;
};

}  // namespace tessaly
