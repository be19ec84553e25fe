#pragma once

namespace tessaly {

// One cell of the shadow grid: whether its tile has a wall, what shadow-casting block it holds,
// and its eight neighbours (none past the grid's border).
struct BlockShadowInfo final {
    int wall = 0;
    int block = 0;
    BlockShadowInfo* top = nullptr;
    BlockShadowInfo* bottom = nullptr;
    BlockShadowInfo* left = nullptr;
    BlockShadowInfo* right = nullptr;
    BlockShadowInfo* topLeft = nullptr;
    BlockShadowInfo* topRight = nullptr;
    BlockShadowInfo* bottomLeft = nullptr;
    BlockShadowInfo* bottomRight = nullptr;
};

}  // namespace tessaly
