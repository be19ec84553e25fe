/*
 * Turns uneven frame times into whole one-second ticks and carries the remainder over.
 */
#include "worlds/BuffEffect.h"

namespace tessaly {

void BuffEffect::update(int ms) {
    _timerUpdate += ms;
    while (_timerUpdate >= TICK_MS) {
        _timerUpdate -= TICK_MS;
        if (time != ENDLESS) --time;
        updateTick();
    }
}

}  // namespace tessaly
