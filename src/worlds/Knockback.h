#pragma once

namespace tessaly {

// How hard a hit pushes its victim, and the push as a horizontal speed.
class Knockback final {
public:
    Knockback() = delete;

    static constexpr int NONE = 0;
    static constexpr int VERY_WEAK = 1;
    static constexpr int WEAK = 2;
    static constexpr int AVERAGE = 3;
    static constexpr int HEAVY = 4;
    static constexpr int VERY_HEAVY = 5;

    // Pixels per fixed step; any level is accepted, the game uses 0 to 5.
    static constexpr double toVelocity(int level) { return level * 5.5; }
};

}  // namespace tessaly
