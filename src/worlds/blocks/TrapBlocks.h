#pragma once
#include "worlds/blocks/KeptDataBlock.h"

namespace tessaly {

// Trap casings: bits 0-1 the facing (Direction), the cell column.
class TrapBlock : public SpecialTextureBlock {
public:
    TrapBlock(int id, int material = Material::IRON);
    void setTexturePosition(int data, TextureCell& cell) const override;

protected:
    // Facing across, bit 2 (firing) down.
    static void firingCell(int data, TextureCell& cell);
};

// Bit 2 set while the trap burns: cell row 1.
class FireTrapBlock : public TrapBlock {
public:
    using TrapBlock::TrapBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// Bit 2 set from a shot until the trap's next tick: cell row 1.
class FireballTrapBlock : public TrapBlock {
public:
    using TrapBlock::TrapBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

// Three tiles in a line: bits 2-3 the part 0-2 from the left or top end.
class SawTrapBlock : public TrapBlock {
public:
    using TrapBlock::TrapBlock;
    void setTexturePosition(int data, TextureCell& cell) const override;
};

}  // namespace tessaly
