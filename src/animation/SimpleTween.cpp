/*
 * Turns elapsed milliseconds into an eased value between two ends, then decides at the end of a
 * pass whether to stop, go back or repeat.
 */
#include "animation/SimpleTween.h"

#include <utility>

#include "utils/Random.h"

namespace tessaly {

SimpleTween& SimpleTween::setDuration(double seconds) {
    _duration = static_cast<int>(seconds * 1000.0);
    return *this;
}

SimpleTween& SimpleTween::setValueRange(double from, double to) {
    _fromValue = from;
    _toValue = to;
    value = from;
    return *this;
}

SimpleTween& SimpleTween::setEasyCallback(EaseFn callback) {
    _easyCallback = callback;
    return *this;
}

SimpleTween& SimpleTween::setYoyo(bool enabled) {
    yoyo = enabled;
    return *this;
}

SimpleTween& SimpleTween::setLoop(bool enabled) {
    loop = enabled;
    return *this;
}

// Call after setDuration, whose result bounds the draw; value follows at the next update.
void SimpleTween::setRandomTimer() { _timer = Random::nextInt(0, _duration); }

void SimpleTween::update(int elapsedMs) {
    _timer += elapsedMs;
    if (_timer >= _duration) {
        // The overshoot is dropped, so each pass ends exactly on its end value.
        done = true;
        _timer = _duration;
    }
    // A pass of 0 ms is over as soon as it starts: show its end rather than 0/0.
    const double fraction = _duration > 0 ? static_cast<double>(_timer) / _duration : 1.0;
    progress = _easyCallback(fraction);
    value = _fromValue + (_toValue - _fromValue) * progress;
    if (!done) {
        return;
    }
    // The way back is an ordinary pass with its ends swapped; _yoyoEnd keeps it from being
    // followed by another.
    if (yoyo && !_yoyoEnd) {
        _timer = 0;
        done = false;
        _yoyoEnd = true;
        swapEnds();
    }
    // With yoyo this runs in the same call as the swap, so clearing _yoyoEnd lets the next pass
    // swap again: 0 to 10, 10 to 0, 0 to 10.
    if (loop) {
        _timer = 0;
        done = false;
        _yoyoEnd = false;
    }
}

void SimpleTween::reset() {
    if (_yoyoEnd) {
        swapEnds();
    }
    done = false;
    _timer = 0;
    _yoyoEnd = false;
    progress = 0.0;
    value = _fromValue;
}

void SimpleTween::swapEnds() { std::swap(_fromValue, _toValue); }

}  // namespace tessaly
