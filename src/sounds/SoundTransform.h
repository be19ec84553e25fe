#pragma once

namespace tessaly {

// A volume record: what a sound takes when it starts, or when the record is assigned to its
// channel again. Volume 0 is silent and 1 full; pan runs from -1 (left) to 1 (right).
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

}  // namespace tessaly
