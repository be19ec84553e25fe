#include "platform/FramePacer.h"

#include <chrono>
#include <thread>

namespace tessaly::platform {

double FramePacer::delayAfterFrame(double nowMs) {
    if (_deadlineMs < 0) _deadlineMs = nowMs;
    _deadlineMs += _periodMs;
    // After a stall of more than a frame, start afresh instead of racing to catch up.
    if (nowMs > _deadlineMs + _periodMs) _deadlineMs = nowMs;
    double delay = _deadlineMs - nowMs;
    return delay > 0 ? delay : 0;
}

void FramePacer::wait() {
    using namespace std::chrono;
    double now = duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    double delay = delayAfterFrame(now);
    if (delay > 0) std::this_thread::sleep_for(duration<double, std::milli>(delay));
}

}  // namespace tessaly::platform
