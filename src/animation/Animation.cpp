#include "animation/Animation.h"

namespace tessaly {

namespace {

// Owners may set the pass time before the frame count; a count of 0 leaves a frame time
// of 0 instead of dividing by zero.
int frameTime(double passTime, int frameCount) {
    return frameCount > 0 ? static_cast<int>(passTime / frameCount) : 0;
}

}  // namespace

Animation::Animation(int time, int frameCount, bool playing, bool reverse)
    : playing(playing), loop(playing), reverse(reverse), _frameCount(frameCount) {
    if (time > 0) {
        this->time = time;
        _frameRate = frameTime(time, frameCount);
    }
    reset();
}

void Animation::setTime(int value) {
    time = value;
    _frameRate = frameTime(time, _frameCount);
}

void Animation::setFrameCount(int frameCount) {
    _frameCount = frameCount;
    _frameRate = frameTime(time, _frameCount);
}

void Animation::setFrameRateProcent(double factor) {
    _frameRate = frameTime(time * factor, _frameCount);
}

void Animation::reset() {
    _timer = 0;
    _currentFrame = reverse ? _frameCount - 1 : 0;
}

bool Animation::update(int elapsedMs) {
    if (!playing) {
        return false;
    }
    _timer += elapsedMs;
    while (_timer >= _frameRate) {
        _timer -= _frameRate;
        bool wrapped;
        if (reverse) {
            wrapped = --_currentFrame < 0;
            if (wrapped) {
                _currentFrame = _frameCount - 1;
            }
        } else {
            wrapped = ++_currentFrame >= _frameCount;
            if (wrapped) {
                _currentFrame = 0;
            }
        }
        if (wrapped) {
            _timer = 0;
            if (!loop) {
                playing = false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace tessaly
