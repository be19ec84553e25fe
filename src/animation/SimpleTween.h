#pragma once
#include "animation/Easing.h"

namespace tessaly {

// Moves `value` from a start to an end value over a duration in whole milliseconds, shaped
// by an easing function. `yoyo` adds one pass back; `loop` repeats (with `yoyo`: ping-pong).
// The easing function must be set before the first update.
class SimpleTween final {
public:
    bool done = false;
    bool yoyo = false;
    bool loop = false;
    double value = 0.0;
    double progress = 0.0;  // eased fraction of the current pass

    SimpleTween& setDuration(double seconds);
    SimpleTween& setValueRange(double from, double to);
    SimpleTween& setEasyCallback(EaseFn callback);
    SimpleTween& setYoyo(bool enabled);
    SimpleTween& setLoop(bool enabled);

    // Starts somewhere in the pass so that tweens of one kind do not run in step.
    void setRandomTimer();
    void update(int elapsedMs);
    void reset();

private:
    void swapEnds();

    double _fromValue = 0.0;
    double _toValue = 1.0;
    int _timer = 0;     // ms into the current pass
    int _duration = 0;  // ms of one pass
    bool _yoyoEnd = false;
    EaseFn _easyCallback = nullptr;
};

}  // namespace tessaly
