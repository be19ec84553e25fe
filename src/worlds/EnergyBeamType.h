#pragma once

namespace tessaly {

// The colour of an energy beam; stored in block data and in the beam's tile-entity record.
struct EnergyBeamType final {
    EnergyBeamType() = delete;

    static constexpr int BLUE = 0;
    static constexpr int GREEN = 1;
    static constexpr int RED = 2;
    static constexpr int ORANGE = 3;
    static constexpr int PURPLE = 4;
};

}  // namespace tessaly
