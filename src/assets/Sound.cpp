/*
 * Builds the resource name from which binding, first play and ahead-of-time decoding derive a
 * sound's file path, and picks random variants.
 */
#include "assets/Sound.h"

#include "utils/Random.h"

namespace tessaly {

std::string Sound::resource() const {
    std::string name(_stem);
    // Slot 0 gets its number too, so only an index of -1 leaves the stem bare: BUTTON_CLICK gives
    // BUTTON_CLICK_CLASS, while slot 0 of ANVIL gives ANVIL_0_CLASS.
    if (_index >= 0) name += "_" + std::to_string(_index);
    return name + "_CLASS";
}

// Both bounds can be drawn, hence the - 1: a vector of three slots yields index 0, 1 or 2.
const Sound& SoundVector::random() const { return _slots[Random::nextInt(0, _length - 1)]; }

}  // namespace tessaly
