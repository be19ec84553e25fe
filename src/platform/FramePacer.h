#pragma once

namespace tessaly::platform {

// Caps the frame rate at 60 on top of vsync: a 120 or 144 Hz display would otherwise run the
// fixed step faster, since every displayed frame runs at least one. Deadlines advance by whole
// periods, so frames average the target rate even when vsync quantises single frames.
class FramePacer {
public:
    explicit FramePacer(double fps = 60.0) : _periodMs(1000.0 / fps) {}

    // How long to sleep at the end of a frame that ended at nowMs; updates the deadline.
    double delayAfterFrame(double nowMs);
    // Sleeps that long on the real clock.
    void wait();

    double periodMs() const { return _periodMs; }

private:
    double _periodMs;
    double _deadlineMs = -1;
};

}  // namespace tessaly::platform
