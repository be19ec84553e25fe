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
    : playing(playing), loop(playing), reverse(reverse) {
    _clock.frameCount = frameCount;
    if (time > 0) {
        this->time = time;
        _clock.frameTime = frameTime(time, frameCount);
    }
    reset();
}

void Animation::setTime(int value) {
    time = value;
    _clock.frameTime = frameTime(time, _clock.frameCount);
}

void Animation::setFrameCount(int frameCount) {
    _clock.frameCount = frameCount;
    _clock.frameTime = frameTime(time, _clock.frameCount);
}

void Animation::setFrameRateProcent(double factor) { _clock.frameTime = frameTime(time * factor, _clock.frameCount); }

void Animation::reset() { _clock.restart(reverse); }

bool Animation::update(int elapsedMs) {
    if (!playing || !_clock.advance(elapsedMs, reverse)) return false;
    if (!loop) playing = false;
    return true;
}

}  // namespace tessaly
