#pragma once
#include "worlds/blocks/Block.h"

namespace tessaly {

// A storage block of smelted ore or gems: an ordinary block whose class alone tells the step
// sounds that the metal ones ring as metal.
class OreStorageBlock : public Block {
public:
    using Block::Block;
};

}  // namespace tessaly
