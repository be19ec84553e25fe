/*
 * Shows each number of a list for an equal share of the pass and starts again from the first at
 * the end, dropping leftover time.
 */
#include "animation/FramesAnimation.h"

#include <utility>

namespace tessaly {

// The list must not be empty. _frames is initialised first, so size() counts the moved-in entries.
FramesAnimation::FramesAnimation(double seconds, std::vector<int> frames)
    : _frames(std::move(frames)),
      _frameRate(static_cast<int>(seconds * 1000.0 / static_cast<double>(_frames.size()))) {
    reset();
}

void FramesAnimation::reset() {
    _timer = 0;
    _currentFrameIndex = 0;
    _currentFrame = _frames.front();
}

bool FramesAnimation::update(int elapsedMs) {
    _timer += elapsedMs;
    while (_timer >= _frameRate) {
        _timer -= _frameRate;
        if (++_currentFrameIndex >= static_cast<int>(_frames.size())) {
            reset();
            return true;
        }
        _currentFrame = _frames[_currentFrameIndex];
    }
    return false;
}

}  // namespace tessaly
