#pragma once

namespace tessaly {

// The kinds of planet; the game process builds an Earth world for EARTH, the only one.
struct PlanetType {
    static constexpr int EARTH = 0;
};

}  // namespace tessaly
