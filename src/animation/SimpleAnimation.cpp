#include "animation/SimpleAnimation.h"

namespace tessaly {

SimpleAnimation::SimpleAnimation(int frameRate, int frameCount)
    : _frameRate(frameRate), _frameCount(frameCount) {}

void SimpleAnimation::reset() {
    _currentFrame = 0;
    _timer = 0;
}

bool SimpleAnimation::update(int elapsedMs) {
    _timer += elapsedMs;
    while (_timer >= _frameRate) {
        _timer -= _frameRate;
        if (++_currentFrame >= _frameCount) {
            // Time left over at the wrap is dropped, so every pass starts clean.
            reset();
            return true;
        }
    }
    return false;
}

}  // namespace tessaly
