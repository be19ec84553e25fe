/*
 * Passes the frame time and count to the clock.
 */
#include "animation/SimpleAnimation.h"

namespace tessaly {

SimpleAnimation::SimpleAnimation(int frameRate, int frameCount) {
    _clock.frameTime = frameRate;
    _clock.frameCount = frameCount;
}

}  // namespace tessaly
