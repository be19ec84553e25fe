#pragma once
#include "worlds/blocks/Block.h"

namespace tessaly {

// A tile of a tree trunk or root. Its data holds the picture variant in bits 0-1 and the piece
// in bits 2-4: trunk stages 0 to 3, left root 4, right root 5. STAND-IN in part: growth and
// the cell each piece draws come with the living blocks.
class TreeBlock : public Block {
public:
    static constexpr int LEFT_ROOT = 4 << 2;
    static constexpr int RIGHT_ROOT = 5 << 2;

    TreeBlock(int id, int material) : Block(id, material) { usedSpecialTexture = true; }

    static int piece(int data) { return (data >> 2) & 7; }
    static bool isTrunk(int data) { return piece(data) <= 3; }
    static bool isRoot(int data) { return piece(data) == 4 || piece(data) == 5; }
};

}  // namespace tessaly
