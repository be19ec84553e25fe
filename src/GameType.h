#pragma once

namespace tessaly {

// The kinds of game; every game is made as SURVIVAL. Traps, liquids and the controller's attack
// rule test the running game's kind against these.
struct GameType {
    static constexpr int SURVIVAL = 0;
    static constexpr int CHALLENGE = 1;
    static constexpr int BUILD_CHALLENGE = 2;
};

}  // namespace tessaly
