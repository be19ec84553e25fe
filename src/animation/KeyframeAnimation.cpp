/*
 * Plays one list at a time: add stores lists by name, play copies one into _keyframes and rewinds,
 * and update steps it while playing is set.
 */
#include "animation/KeyframeAnimation.h"

#include <utility>

namespace tessaly {

KeyframeAnimation& KeyframeAnimation::add(const std::string& name, std::vector<int> keyframes) {
    _keyframesStorage[name] = std::move(keyframes);
    return *this;
}

KeyframeAnimation& KeyframeAnimation::setKeyframes(std::vector<int> keyframes) {
    _keyframes = std::move(keyframes);
    return *this;
}

KeyframeAnimation& KeyframeAnimation::setFrameRate(int frameRate) {
    _frameRate = frameRate;
    return *this;
}

KeyframeAnimation& KeyframeAnimation::setLoop(bool value) {
    loop = value;
    return *this;
}

// The current list must hold a keyframe, because reset reads its front.
KeyframeAnimation& KeyframeAnimation::play() {
    playing = true;
    reset();
    return *this;
}

KeyframeAnimation& KeyframeAnimation::play(const std::string& name) {
    _keyframes = _keyframesStorage.at(name);
    return play();
}

void KeyframeAnimation::reset() {
    done = false;
    _timer = 0;
    _currentFrameIndex = 0;
    _currentFrame = _keyframes.front();
}

bool KeyframeAnimation::update(int elapsedMs) {
    if (!playing) {
        return false;
    }
    _timer += elapsedMs;
    while (_timer >= _frameRate) {
        _timer -= _frameRate;
        // A looping list wraps without returning true and keeps its leftover time.
        if (++_currentFrameIndex >= static_cast<int>(_keyframes.size())) {
            if (!loop) {
                done = true;
                playing = false;
            }
            _currentFrameIndex = 0;
        }
        _currentFrame = _keyframes[_currentFrameIndex];
        // Leaving here keeps leftover time from stepping a finished list off its first keyframe.
        if (done) {
            return true;
        }
    }
    return false;
}

}  // namespace tessaly
