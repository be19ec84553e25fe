#pragma once

namespace tessaly {

// The side a placed object, trap or beam faces or hangs from. Creatures face -1 or 1 instead.
struct Direction final {
    Direction() = delete;

    static constexpr int UP = 0;
    static constexpr int DOWN = 1;
    static constexpr int LEFT = 2;
    static constexpr int RIGHT = 3;

    // One tile's step along the facing.
    static constexpr int dx(int direction) { return direction == LEFT ? -1 : direction == RIGHT ? 1 : 0; }
    static constexpr int dy(int direction) { return direction == UP ? -1 : direction == DOWN ? 1 : 0; }
};

}  // namespace tessaly
