#pragma once

namespace tessaly {

// Flip flags of the draw operations, combined with bitwise or; 0 draws unmirrored.
struct SpriteEffect {
    static constexpr int NONE = 0;
    static constexpr int FLIP_VERTICAL = 1;
    static constexpr int FLIP_HORIZONTAL = 2;
};

}  // namespace tessaly
