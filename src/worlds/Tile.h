#pragma once

namespace tessaly {

// STAND-IN: the tile's packed cell comes with the world subsystem; only the size exists yet.
struct Tile {
    static constexpr int SIZE = 32;
};

}  // namespace tessaly
